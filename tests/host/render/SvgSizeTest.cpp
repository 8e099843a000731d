/*
 * Runs SvgSizeOf over a table of whole, odd and broken SVG texts and compares the size it reads
 * with the expected one.
 */
#include "host/render/SvgLibrary.h"

#include <gtest/gtest.h>

namespace ff::host {
namespace {

TEST(SvgSize, IsTheViewBoxsOrElseTheWidthAndHeight) {
    constexpr glm::vec2 kStandIn(kStandInSize);
    // A usable viewBox wins over width and height, and kStandIn is expected when neither gives a
    // size. A number is read as far as it makes sense, so "1.5.5" gives 1.5 and "2e" gives 2.
    // Attribute names are matched whole in stroke-width, which doesn't count as a width, yet
    // data-viewBox is taken when the viewBox before it has just three numbers.
    const struct {
        std::string_view text;
        glm::vec2 size;
    } kCases[] = {
        {R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 64 32">)", {64, 32}},
        {R"(<svg viewBox = ' -8,-4.5 , 1.5e2	20 '>)", {150, 20}},
        {R"(<svg width="40" height="20" viewBox="0 0 64 32">)", {64, 32}},
        {R"(<svg stroke-width="3" width = "40px" height='2E1'>)", {40, 20}},
        // A view box whose size has a sign doesn't read, and the width and height stand instead.
        {R"(<svg viewBox="0 0 -64 32" width="40" height="20">)", {40, 20}},
        {R"(<svg viewBox="0 0 64" data-viewBox="0 0 8 4">)", {8, 4}},
        {R"(<svg viewBox="0 0 64 32"-x>)", {64, 32}},
        {R"(<svg viewBox="0 0 64-32">)", kStandIn},
        {R"(<svg viewBox="0 0 0 32">)", kStandIn},
        {R"(<svg viewBox="0 0 e 32">)", kStandIn},
        {R"(<svg viewBox="0 0 64 1e99">)", kStandIn},
        {R"(<svg viewBox=0 0 64 32>)", kStandIn},
        {R"(<svg stroke-width="3" height="20">)", kStandIn},
        {R"(<svg width="+40" height="20">)", kStandIn},
        {R"(<svg><rect width="40" height="20"/></svg>)", kStandIn},
        {R"(<?xml version="1.0"?><svg width="1.5.5" height="2e">)", {1.5F, 2}},
        {R"(<rect width="40" height="20"/>)", kStandIn},
        {"", kStandIn},
    };
    for (const auto& [text, size] : kCases)
        EXPECT_EQ(SvgSizeOf(text), size) << text;
}

} // namespace
} // namespace ff::host
