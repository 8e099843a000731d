// Taking a picture of the screen, and keeping pictures where the player finds them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ff {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba; ///< Opaque, four bytes a pixel, top row first.
};

/// Absent where nothing can be drawn: use `Service<ScreenCapture>::Find()`.
class ScreenCapture {
public:
    virtual ~ScreenCapture() = default;

    /// The current frame, at `scale` times the screen's size.
    virtual Picture Capture(int scale) = 0;
};

/// Both operations return the stored picture's address, or nothing if it could not be stored.
class Gallery {
public:
    virtual ~Gallery() = default;

    virtual std::optional<std::string> InsertImage(const Picture& picture, const std::string& title,
                                                   const std::string& description) = 0;
    /// Goes to "Screenshots" in the user's documents, named for the local time.
    virtual std::optional<std::string> SaveScreenshot(const Picture& picture) = 0;
};

} // namespace ff
