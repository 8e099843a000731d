#!/usr/bin/env python3
"""Keeps the catalogues in assets/translations in step with the terms that the game asks for.

    translations.py update [CODE...]   rewrites every catalogue, and starts one for each new CODE:
                                       new terms get an empty translation, and unused ones go
    translations.py check              fails on a term that is missing or unused, or that lost a placeholder

A counted term (`TrN`, `TermN`, or a table row with a "plural") is a gettext plural entry, with one form for each
plural form of its language.
"""
import json
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
FOLDER = ROOT / "assets" / "translations"

LITERAL = r'"(?:[^"\\\n]|\\.)*"'
CALL = re.compile(rf"\b(?:Tr|Term)\(\s*((?:{LITERAL}\s*)+)\)")
COUNTED_CALL = re.compile(rf"\b(?:TrN|TermN)\(\s*((?:{LITERAL}\s*)+),\s*((?:{LITERAL}\s*)+)[,)]")
COMMENT_LINE = re.compile(r"^\s*//.*", re.MULTILINE)
PLACEHOLDER = re.compile(r"XXX|YYY|ZZZ")

# How each language counts, as gettext writes it.
PLURAL_FORMS = {
    "ar": "nplurals=6; plural=(n==0 ? 0 : n==1 ? 1 : n==2 ? 2 : n%100>=3 && n%100<=10 ? 3 : n%100>=11 ? 4 : 5);",
    "de": "nplurals=2; plural=(n != 1);",
    "en": "nplurals=2; plural=(n != 1);",
    "es": "nplurals=2; plural=(n != 1);",
    "fr": "nplurals=2; plural=(n > 1);",
    "hi": "nplurals=2; plural=(n > 1);",
    "it": "nplurals=2; plural=(n != 1);",
    "ja": "nplurals=1; plural=0;",
    "ko": "nplurals=1; plural=0;",
    "nl": "nplurals=2; plural=(n != 1);",
    "pt": "nplurals=2; plural=(n > 1);",
    "ru": "nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);",
    "th": "nplurals=1; plural=0;",
    "zh-CN": "nplurals=1; plural=0;",
    "zh-TW": "nplurals=1; plural=0;",
}

# The fields of each table that a player reads. Monsters keep their names in every language.
TABLE_FIELDS = {
    "customers.json": {"name"},
    "ghost_cards.json": {"description"},
    "items.json": {"name"},  # with its "plural" beside it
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


def plural_count(code):
    return int(re.search(r"nplurals=(\d+)", PLURAL_FORMS.get(code, PLURAL_FORMS["en"])).group(1))


def counted_rows(node):
    """(singular, plural) of each table row that has both."""
    if isinstance(node, dict):
        if isinstance(node.get("name"), str) and isinstance(node.get("plural"), str):
            yield node["name"], node["plural"]
        for child in node.values():
            yield from counted_rows(child)
    elif isinstance(node, list):
        for child in node:
            yield from counted_rows(child)


def find_terms():
    """Each term with the first file that uses it, and its plural when it is counted."""
    terms = {}
    for table, fields in TABLE_FIELDS.items():
        rows = json.loads((ROOT / "data" / table).read_text("utf-8"))
        plurals = dict(counted_rows(rows))
        for term in texts_in(rows, fields):
            terms.setdefault(term, (table, plurals.get(term)))
    for source in sorted(path for path in (ROOT / "src").rglob("*") if path.suffix in (".h", ".cpp", ".js")):
        code = COMMENT_LINE.sub("", source.read_text("utf-8"))
        for literals in CALL.findall(code):
            terms.setdefault(unquote(literals), (source.name, None))
        for singular, plural in COUNTED_CALL.findall(code):
            terms[unquote(singular)] = (terms.get(unquote(singular), (source.name,))[0], unquote(plural))
    terms.pop("", None)
    return terms


def read_catalogue(path):
    """Term to its translation, or to the list of its forms when it is counted."""
    entries = {}
    if not path.exists():
        return entries
    for block in re.split(r"\n\s*\n", path.read_text("utf-8")):
        fields = {}
        key = None
        for line in block.splitlines():
            found = re.match(r"^(msgid_plural|msgid|msgstr(?:\[\d+\])?) (.*)$", line)
            if found:
                key = found.group(1)
                fields[key] = unquote(found.group(2))
            elif line.startswith('"') and key:
                fields[key] += unquote(line)
        term = fields.get("msgid")
        if not term:
            continue
        if "msgid_plural" in fields:
            forms = sorted((int(k[7:-1]), v) for k, v in fields.items() if k.startswith("msgstr["))
            entries[term] = [v for _, v in forms]
        elif "msgstr" in fields:
            entries[term] = fields["msgstr"]
    return entries


def write_catalogue(path, terms, translations):
    header = (
        f"Language: {path.stem}\nContent-Type: text/plain; charset=UTF-8\n"
        f"Plural-Forms: {PLURAL_FORMS.get(path.stem, PLURAL_FORMS['en'])}\n"
    )
    entries = [f'msgid ""\nmsgstr {quote(header)}\n']
    last_file = None
    for term, (file, plural) in terms.items():
        place = f"#: {file}\n" if file != last_file else ""
        translation = translations.get(term, "")
        if plural is None:
            text = translation if isinstance(translation, str) else (translation or [""])[0]
            entries.append(f"{place}msgid {quote(term)}\nmsgstr {quote(text)}\n")
        else:
            count = plural_count(path.stem)
            forms = translation if isinstance(translation, list) else []
            forms = (forms + [""] * count)[:count]
            lines = "".join(f"msgstr[{i}] {quote(form)}\n" for i, form in enumerate(forms))
            entries.append(f"{place}msgid {quote(term)}\nmsgid_plural {quote(plural)}\n{lines}")
        last_file = file
    path.write_text("\n".join(entries), "utf-8")


def problems_of(terms, translations, code):
    for term, (_, plural) in terms.items():
        translation = translations.get(term)
        if plural is None:
            if not translation or not isinstance(translation, str):
                yield f"no translation of {quote(term)}"
            elif sorted(PLACEHOLDER.findall(term)) != sorted(PLACEHOLDER.findall(translation)):
                yield f"the placeholders differ in {quote(term)}"
        elif not isinstance(translation, list) or len(translation) != plural_count(code) or not all(translation):
            yield f"not every form of {quote(term)} is translated"
        else:
            # A form may leave the count out ("once"), but never a name.
            wanted = set(PLACEHOLDER.findall(term)) - {"XXX"}
            for form in translation:
                if not wanted <= set(PLACEHOLDER.findall(form)) or not set(PLACEHOLDER.findall(form)) <= set(
                    PLACEHOLDER.findall(term)
                ):
                    yield f"the placeholders differ in a form of {quote(term)}"
    for term in translations.keys() - terms.keys():
        yield f"nothing asks for {quote(term)}"


def main(command="", *new_codes):
    terms = find_terms()
    paths = sorted({*FOLDER.glob("*.po"), *(FOLDER / f"{code}.po" for code in new_codes)})
    if command == "update":
        FOLDER.mkdir(exist_ok=True)
        for path in paths:
            own_wording = {term: term if plural is None else [term, plural] for term, (_, plural) in terms.items()}
            merged = (own_wording if path.stem == "en" else {}) | read_catalogue(path)
            if path.stem == "en":
                merged |= {
                    term: own_wording[term]
                    for term, (_, plural) in terms.items()
                    if plural is not None and not isinstance(merged.get(term), list)
                }
            write_catalogue(path, terms, merged)
    elif command != "check":
        return __doc__
    problems = [
        f"{path.name}: {problem}" for path in paths for problem in problems_of(terms, read_catalogue(path), path.stem)
    ]
    print(*problems, f"{len(terms)} terms, {len(paths)} catalogues, {len(problems)} problems", sep="\n")
    return 1 if command == "check" and (problems or not paths) else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
