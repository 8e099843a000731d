/*
 * Shapes short texts through a real Label and checks the glyphs, font size and flags that
 * TextShaper returns. The tests share one label per fixture, set its box, text and language, and
 * shape it again for each case.
 */
#include "host/text/TextShaper.h"

#include "platform/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Label.h"

#include <gtest/gtest.h>
#include <set>

namespace ff::host {
namespace {

class TextShaperTest : public testing::Test {
protected:
    // The default box is wide enough that tests about glyphs aren't disturbed by shrinking or
    // wrapping.
    ShapedText Shape(const std::string& text, Vec2 box = {2000, 100}) {
        m_Label.Object().SetSize(box);
        m_Label.SetText(text);
        return m_Shaper.Shape(m_Label);
    }

    Engine m_Engine;
    // Members are built in the order they are declared, so the engine exists before the scene and
    // label are made.
    Label& m_Label = Scene::Create("Root").AddChild("Label", Place::Size(1, 1)).Add<Label>();
    TextShaper m_Shaper;
};

// Lines are told apart by the exact y of their glyphs, so a glyph raised off its baseline would
// count as a line more.
std::size_t CountLines(const ShapedText& text) {
    std::set<float> baselines;
    for (const Glyph& glyph : text.glyphs)
        baselines.insert(glyph.position.y);
    return baselines.size();
}

TEST_F(TextShaperTest, ShrinksThenWrapsThenReportsOverflow) {
    struct Case {
        Vec2 box;
        bool isParagraph;
        bool isShrunk;
        std::size_t lines;
        bool overflows;
    };
    // At a width of 320 the text shrinks to stay on one line, but a paragraph wraps at full size
    // instead. At 220 shrinking isn't enough and it wraps, and a height of 70 makes it shrink as
    // well. At 150 by 40 nothing fits and overflow is reported.
    for (const Case& row : {Case{{600, 50}, false, false, 1, false}, Case{{320, 200}, false, true, 1, false},
                            Case{{320, 200}, true, false, 2, false}, Case{{220, 200}, false, false, 2, false},
                            Case{{220, 70}, false, true, 2, false}, Case{{150, 40}, false, true, 1, true}}) {
        SCOPED_TRACE(fmt::format("{} x {}", row.box.x, row.box.y));
        m_Label.m_IsParagraph = row.isParagraph;
        const ShapedText text = Shape("Legendary card packs", row.box);
        EXPECT_EQ(text.fontSize < m_Label.m_Size, row.isShrunk);
        EXPECT_GE(text.fontSize, m_Label.m_Size * m_Label.m_SmallestScale);
        EXPECT_EQ(CountLines(text), row.lines);
        EXPECT_EQ(text.overflows, row.overflows);
    }
}

TEST_F(TextShaperTest, HasGlyphsForEveryScriptAndReportsThoseItLacks) {
    for (const char* text : {"Größe ñ œ", "Магазин", "متجر", "दुकान", "ร้านค้า", "お店", "商店", "상점", "😀"})
        EXPECT_FALSE(Shape(text).hasMissingGlyphs) << text;
    EXPECT_TRUE(Shape("😀").glyphs.at(0).isColored);
    // The last private-use code point, which has no standard character.
    EXPECT_TRUE(Shape("\U0010FFFD").hasMissingGlyphs);
}

TEST_F(TextShaperTest, ArabicIsJoinedAndRunsFromTheRight) {
    const unsigned alef = Shape("ا").glyphs.at(0).id;
    // Glyphs come in order from left to right, so the first letter of the Arabic text is the last
    // glyph. Alef doesn't join the letter after it and keeps its lone form.
    EXPECT_EQ(Shape("الم").glyphs.back().id, alef);
    const unsigned loneMeem = Shape("م").glyphs.at(0).id;
    for (const Glyph& glyph : Shape("ممم").glyphs)
        EXPECT_NE(glyph.id, loneMeem);
}

TEST_F(TextShaperTest, EachLanguageHasItsOwnFormOfAHanCharacter) {
    // The text is the same code point each time, so three different glyphs can come only from the
    // language.
    std::set<unsigned> forms;
    for (const char* language : {"ja", "zh-CN", "zh-TW"}) {
        m_Label.m_Language = language;
        forms.insert(Shape("骨").glyphs.at(0).id);
    }
    EXPECT_EQ(forms.size(), 3u);
}

} // namespace
} // namespace ff::host
