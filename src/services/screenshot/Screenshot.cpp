/*
 * Captures the screen, crops it and hands the result to the gallery service. The coroutine spreads
 * this over frames: it waits, captures and crops, waits again, then saves through
 * SaveImageToGallery and logs the outcome. A missing capture service ends it without a picture or
 * a log line.
 */
#include "services/screenshot/Screenshot.h"

#include "platform/Log.h"
#include "platform/Service.h"

#include <algorithm>

namespace ff {

namespace {

Picture LowerLeftCorner(const Picture& whole, int width, int height) {
    constexpr std::ptrdiff_t kBytesPerPixel = 4;
    // Clamping keeps the row and column arithmetic inside the source; a zero or negative size
    // gives an empty picture.
    Picture corner{std::clamp(width, 0, whole.width), std::clamp(height, 0, whole.height), {}};
    // Rows are stored from the top down, so the lower ones come last: 200 rows out of 1080 are
    // rows 880 to 1079.
    for (int row = whole.height - corner.height; row < whole.height; ++row) {
        const auto start = whole.rgba.begin() + kBytesPerPixel * row * whole.width;
        corner.rgba.insert(corner.rgba.end(), start, start + kBytesPerPixel * corner.width);
    }
    return corner;
}

} // namespace

Routine Screenshot::CaptureScreenshotCoroutine(int width, int height) {
    // The frame in which it was asked for is finished first.
    co_await Wait(0);
    ScreenCapture* screen = Service<ScreenCapture>::Find();
    if (!screen)
        co_return;
    const Picture picture = LowerLeftCorner(screen->Capture(1), width, height);
    // Capturing and encoding are both slow, so they get a frame each.
    co_await Wait(0);
    if (const auto address = SaveImageToGallery(picture, "Name", "Description"))
        Log::Info("Picture has been saved at:\n{}", *address);
    else
        Log::Warning("The picture could not be saved");
}

std::optional<std::string> Screenshot::SaveImageToGallery(const Picture& picture, const std::string& title,
                                                          const std::string& description) {
    return Service<Gallery>::Get().InsertImage(picture, title, description);
}

} // namespace ff
