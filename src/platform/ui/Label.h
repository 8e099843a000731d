// Plain text inside its object's rectangle. Text that would overflow shrinks, then wraps.
#pragma once

#include <string>

#include "platform/Math.h"
#include "platform/scene/Component.h"
#include "platform/text/Text.h"

namespace ff {

enum class EAlign { Left, Center, Right };
enum class EVerticalAlign { Top, Middle, Bottom };

class Label : public Component {
public:
    void SetText(Text text);
    const Text& GetText() const { return m_Text; }
    /// The text in the current language.
    const std::string& Shown() const;

    /// The font's size in the object's units.
    float m_Size = 40;
    /// The share of `m_Size` that the text may shrink to.
    float m_SmallestScale = 0.6f;
    /// Running text wraps first, and shrinks only if it is then too tall.
    bool m_IsParagraph = false;
    Color m_Color;
    float m_OutlineWidth = 0;
    Color m_OutlineColor = kClear;
    EAlign m_Align = EAlign::Center;
    EVerticalAlign m_VerticalAlign = EVerticalAlign::Middle;
    /// Chooses the letter forms of a text that is not in the display language.
    std::string m_Language;

private:
    Text m_Text;
    mutable std::string m_Shown;
    mutable int m_ShownRevision = -1;
};

} // namespace ff
