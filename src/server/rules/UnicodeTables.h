// The facts of Unicode that a name's normal form needs, made by tools/dev/unicode-tables.py. Each list is sorted by its
// first column.
#pragma once

#include <cstdint>
#include <span>

namespace ff::server::unicode {

struct CombiningClass {
    char32_t code;
    std::uint8_t combining;
};

/// The canonical decomposition of one character: one or two others, `second` 0 when one.
struct Decomposition {
    char32_t code;
    char32_t first;
    char32_t second;
};

/// Two characters that compose into a third, sorted by the pair.
struct Composition {
    char32_t first;
    char32_t second;
    char32_t code;
};

struct CodeRange {
    char32_t first;
    char32_t last;
};

extern const std::span<const CombiningClass> kCombiningClasses;
extern const std::span<const Decomposition> kDecompositions;
extern const std::span<const Composition> kCompositions;
/// Spaces of every width, and the breaks of lines and paragraphs.
extern const std::span<const CodeRange> kBlanks;
/// Controls and format characters, which show nothing or change the direction of what follows.
extern const std::span<const CodeRange> kHidden;

} // namespace ff::server::unicode
