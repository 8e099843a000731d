// Saves a picture of the screen to the device's gallery. The game offers no button for it yet.
#pragma once

#include "platform/device/Gallery.h"
#include "platform/scene/Component.h"

namespace ff {

class Screenshot final : public Component {
public:
    /// Switched off.
    void CaptureScreenshot() {}
    /// Takes so many pixels from the screen's lower left corner.
    Routine CaptureScreenshotCoroutine(int width, int height);
    /// Returns the stored picture's address.
    static std::optional<std::string> SaveImageToGallery(const Picture& picture, const std::string& title,
                                                         const std::string& description);
};

} // namespace ff
