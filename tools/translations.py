#!/usr/bin/env python3
"""Keeps the catalogues in assets/translations in step with the terms that the game asks for.

    translations.py update [CODE...]   rewrites every catalogue, and starts one for each new CODE:
                                       new terms get an empty translation, and unused ones go
    translations.py check              fails on a term that is missing or unused, or that lost a placeholder
"""
import json
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
FOLDER = ROOT / "assets" / "translations"

LITERAL = r'"(?:[^"\\\n]|\\.)*"'
CALL = re.compile(rf"\b(?:Tr|Term)\(\s*((?:{LITERAL}\s*)+)\)")
ENTRY = re.compile(rf"^msgid ((?:{LITERAL}\s*)+)^msgstr ((?:{LITERAL}\s*)+)", re.MULTILINE)
COMMENT_LINE = re.compile(r"^\s*//.*", re.MULTILINE)
PLACEHOLDER = re.compile(r"XXX|YYY|ZZZ")

# The fields of each table that a player reads. Monsters keep their names in every language.
TABLE_FIELDS = {
    "customers.json": {"name"},
    "ghost_cards.json": {"description"},
    "items.json": {"name"},
    "quests.json": {"name", "description"},
    "shelves.json": {"name"},
    "upgrades.json": {"name", "description"},
}


def unquote(literals):
    return "".join(json.loads(literal) for literal in re.findall(LITERAL, literals))


def quote(text):
    return json.dumps(text, ensure_ascii=False)


def texts_in(node, fields):
    children = node.items() if isinstance(node, dict) else enumerate(node) if isinstance(node, list) else ()
    for key, child in children:
        if key in fields and isinstance(child, str):
            yield child
        else:
            yield from texts_in(child, fields)


def find_terms():
    """Each term with the first file that uses it."""
    terms = {}
    for table, fields in TABLE_FIELDS.items():
        for term in texts_in(json.loads((ROOT / "data" / table).read_text("utf-8")), fields):
            terms.setdefault(term, table)
    for source in sorted(path for path in (ROOT / "src").rglob("*") if path.suffix in (".h", ".cpp")):
        for literals in CALL.findall(COMMENT_LINE.sub("", source.read_text("utf-8"))):
            terms.setdefault(unquote(literals), source.name)
    terms.pop("", None)
    return terms


def read_catalogue(path):
    entries = ENTRY.findall(path.read_text("utf-8")) if path.exists() else []
    return {unquote(term): unquote(translation) for term, translation in entries if unquote(term)}


def write_catalogue(path, terms, translations):
    header = f"Language: {path.stem}\nContent-Type: text/plain; charset=UTF-8\n"
    entries = [f'msgid ""\nmsgstr {quote(header)}\n']
    last_file = None
    for term, file in terms.items():
        place = f"#: {file}\n" if file != last_file else ""
        entries.append(f"{place}msgid {quote(term)}\nmsgstr {quote(translations.get(term, ''))}\n")
        last_file = file
    path.write_text("\n".join(entries), "utf-8")


def problems_of(terms, translations):
    for term in terms:
        if not translations.get(term):
            yield f"no translation of {quote(term)}"
        elif sorted(PLACEHOLDER.findall(term)) != sorted(PLACEHOLDER.findall(translations[term])):
            yield f"the placeholders differ in {quote(term)}"
    for term in translations.keys() - terms.keys():
        yield f"nothing asks for {quote(term)}"


def main(command="", *new_codes):
    terms = find_terms()
    paths = sorted({*FOLDER.glob("*.po"), *(FOLDER / f"{code}.po" for code in new_codes)})
    if command == "update":
        FOLDER.mkdir(exist_ok=True)
        for path in paths:
            own_wording = {term: term for term in terms} if path.stem == "en" else {}
            write_catalogue(path, terms, own_wording | read_catalogue(path))
    elif command != "check":
        return __doc__
    problems = [f"{path.name}: {problem}" for path in paths for problem in problems_of(terms, read_catalogue(path))]
    print(*problems, f"{len(terms)} terms, {len(paths)} catalogues, {len(problems)} problems", sep="\n")
    return 1 if command == "check" and (problems or not paths) else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
