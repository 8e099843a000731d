/*
 * Works out a label's text in the current language once, and again after SetText or a new
 * localisation revision.
 */
#include "platform/ui/Label.h"

#include "platform/text/Localisation.h"

namespace ff {

void Label::SetText(Text text) {
    m_Text = std::move(text);
    m_ShownRevision = -1;
}

const std::string& Label::Shown() const {
    if (m_ShownRevision != Localisation::Revision()) {
        m_Shown = m_Text.Str();
        m_ShownRevision = Localisation::Revision();
    }
    return m_Shown;
}

} // namespace ff
