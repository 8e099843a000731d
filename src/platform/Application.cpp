/*
 * Keeps the display's measures above zero, for code that divides by them.
 */
#include "platform/Application.h"

#include <algorithm>

namespace ff {

std::string Application::Version() {
    return FF_VERSION;
}

void Display::Resize(int width, int height) {
    m_Width = std::max(width, 1);
    m_Height = std::max(height, 1);
}

void Display::SetPixelsPerPoint(float pixels) {
    // NaN fails the comparison too and becomes 1.
    m_PixelsPerPoint = pixels > 0 ? pixels : 1;
}

} // namespace ff
