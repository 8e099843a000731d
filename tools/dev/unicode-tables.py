#!/usr/bin/env python3
"""Writes src/server/rules/UnicodeTables.cpp, the few facts of Unicode that a player's name is put in its normal form
by: each character's canonical decomposition and combining class, the pairs that compose, and the characters that
stand for a space or for nothing visible. They come from this Python's own Unicode data.

usage: unicode-tables.py [OUTPUT]
"""
import subprocess
import sys
import unicodedata

OUTPUT = sys.argv[1] if len(sys.argv) > 1 else "src/server/rules/UnicodeTables.cpp"
HANGUL_FIRST, HANGUL_LAST = 0xAC00, 0xD7A3
TYPES = {
    "kCombiningClasses": "CombiningClass",
    "kDecompositions": "Decomposition",
    "kCompositions": "Composition",
    "kBlanks": "CodeRange",
    "kHidden": "CodeRange",
}


def characters():
    for code in range(0x110000):
        if 0xD800 <= code <= 0xDFFF:
            continue
        yield code, chr(code)


def ranges(codes):
    """Runs of consecutive code points, as (first, last)."""
    runs = []
    for code in sorted(codes):
        if runs and runs[-1][1] == code - 1:
            runs[-1][1] = code
        else:
            runs.append([code, code])
    return runs


classes, decompositions, compositions, blanks, hidden = [], [], [], [], []
for code, char in characters():
    if HANGUL_FIRST <= code <= HANGUL_LAST:
        continue  # Hangul syllables are decomposed and composed by their own arithmetic.
    combining = unicodedata.combining(char)
    if combining:
        classes.append((code, combining))
    mapping = unicodedata.decomposition(char)
    if mapping and not mapping.startswith("<"):
        parts = [int(part, 16) for part in mapping.split()]
        decompositions.append((code, parts))
        if len(parts) == 2 and unicodedata.normalize("NFC", chr(parts[0]) + chr(parts[1])) == char:
            compositions.append((parts[0], parts[1], code))
    category = unicodedata.category(char)
    if category in ("Zs", "Zl", "Zp") or char in "\t\n\v\f\r\x85":
        blanks.append(code)
    elif category in ("Cc", "Cf"):
        hidden.append(code)

with open(OUTPUT, "w") as out:
    out.write(
        "// Made by tools/dev/unicode-tables.py from Unicode {}: don't edit.\n".format(unicodedata.unidata_version)
    )
    out.write('#include "server/rules/UnicodeTables.h"\n\nnamespace ff::server::unicode {\n\n')
    out.write("constexpr CombiningClass kCombiningClassesList[] = {\n")
    for code, combining in classes:
        out.write("    {{0x{:X}, {}}},\n".format(code, combining))
    out.write("};\n\nconstexpr Decomposition kDecompositionsList[] = {\n")
    for code, parts in decompositions:
        second = parts[1] if len(parts) > 1 else 0
        out.write("    {{0x{:X}, 0x{:X}, 0x{:X}}},\n".format(code, parts[0], second))
    out.write("};\n\nconstexpr Composition kCompositionsList[] = {\n")
    for first, second, code in sorted(compositions):
        out.write("    {{0x{:X}, 0x{:X}, 0x{:X}}},\n".format(first, second, code))
    out.write("};\n\nconstexpr CodeRange kBlanksList[] = {\n")
    for first, last in ranges(blanks):
        out.write("    {{0x{:X}, 0x{:X}}},\n".format(first, last))
    out.write("};\n\nconstexpr CodeRange kHiddenList[] = {\n")
    for first, last in ranges(hidden):
        out.write("    {{0x{:X}, 0x{:X}}},\n".format(first, last))
    out.write("};\n\n")
    for name in ("kCombiningClasses", "kDecompositions", "kCompositions", "kBlanks", "kHidden"):
        out.write("const std::span<const {}> {} = {}List;\n".format(TYPES[name], name, name))
    out.write("\n} // namespace ff::server::unicode\n")

# Laid out as every other source file is.
subprocess.run(["clang-format", "-i", OUTPUT], check=True)
