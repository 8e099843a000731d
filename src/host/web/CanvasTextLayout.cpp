// Text on the web: the page's Canvas 2D shapes and paints it (page/text.js), with the phone's own fonts.

#include "host/text/TextShaper.h"
#include "host/web/Page.h"
#include "host/web/PageContract.h"

#include <vector>

namespace ff::host {
namespace {

// Passes text, glyph ids and styles to the page's `ff_text_` functions and turns the numbers they
// give into glyphs. Those calls name no layout, so the text, language and width they set are the
// page's own state, and `SetText` has to come before lines are counted or listed.
class CanvasTextLayout final : public TextLayout {
public:
    void SetLanguage(const std::string& language) override {
        if (language == m_Language)
            return;
        m_Language = language;
        ff_text_set_language(language.c_str());
    }
    void SetText(const std::string& text) override {
        ff_text_set_text(text.c_str());
        m_Width = -1;
    }
    void SetWidth(float ems) override {
        m_Width = ems;
        ff_text_set_width(ems);
    }
    // The width last asked for, not a measured one; `BalanceLines` starts its halving from it.
    float Width() const override { return m_Width; }
    void SetWrap(EWrap wrap) override { ff_text_set_breaks_words(wrap == EWrap::WordOrCharacter); }
    int LineCount() override { return ff_text_line_count(); }
    float LineWidth(int line) override { return ff_text_line_width(line); }
    bool HasMissingGlyphs() override { return ff_text_has_missing_glyphs(); }

    void AddGlyphs(int line, Vec2 start, float scale, std::vector<Glyph>& glyphs) override {
        // Four floats a glyph: id, x in ems, coloured or not, thickening. The buffer is sized
        // before the page writes into it. At 32 units an em, an x of 1.5 puts the glyph 48 units
        // right of `start`.
        m_Floats.resize(static_cast<std::size_t>(ff_text_glyph_count(line)) * 4);
        ff_text_glyphs(line, m_Floats.data());
        for (std::size_t at = 0; at < m_Floats.size(); at += 4) {
            const auto id = static_cast<unsigned>(m_Floats[at]);
            // The font is the same for every glyph, so the id alone has to tell them apart;
            // `InkOf` and `Paint` pass nothing else to identify one.
            glyphs.push_back({.font = 1,
                              .id = id,
                              .isColored = m_Floats[at + 2] != 0,
                              .thickening = m_Floats[at + 3],
                              .position = start + Vec2(m_Floats[at + 1] * scale, 0)});
        }
    }

    Rect InkOf(const Glyph& glyph) override {
        float box[4];
        ff_text_ink(static_cast<int>(glyph.id), box);
        return {{box[0], box[1]}, {box[2], box[3]}};
    }

    /// The glyph stays on the page, which copies it into the atlas itself. Its margin round the ink is clear.
    Bitmap Paint(const Glyph& glyph, GlyphStyle style, const Rect& box) override {
        const int width = static_cast<int>(box.Size().x);
        const int height = static_cast<int>(box.Size().y);
        // An empty box skips the painting but still returns a bitmap. The page is given the box's
        // left and top edges, the top being `max.y` as y points up.
        if (width > 0 && height > 0)
            ff_text_paint(static_cast<int>(glyph.id), style.size, style.outline, style.phase, box.min.x, box.max.y,
                          width, height);
        return page::Painted(width, height, true);
    }

private:
    std::string m_Language;
    float m_Width = -1;
    std::vector<float> m_Floats;
};

} // namespace

std::unique_ptr<TextLayout> MakeTextLayout() {
    return std::make_unique<CanvasTextLayout>();
}

} // namespace ff::host
