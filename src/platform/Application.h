// The running program and the device it runs on.
#pragma once

#include <string>

#include "platform/Math.h"

namespace ff {

enum class EDeviceKind { Android, Ios, Desktop };

class Application {
public:
    static bool IsMobile() { return m_DeviceKind != EDeviceKind::Desktop; }
    static std::string Version();

    /// Asks the host to quit when the frame is over.
    static void Quit() { m_IsQuitRequested = true; }
    static bool IsQuitRequested() { return m_IsQuitRequested; }

    /// Set by the host before the engine starts.
    static inline EDeviceKind m_DeviceKind = EDeviceKind::Android;
    /// The game runs in a browser's page, which reports itself as a phone but waits for its server as a desktop does.
    static inline bool m_IsPage = false;
    /// Wishes of the game that the host follows.
    static inline int m_TargetFrameRate = 60;
    static inline bool m_KeepScreenAwake = false;

private:
    static inline bool m_IsQuitRequested = false;
};

/// The drawing surface, in pixels. The origin is at the lower left.
class Display {
public:
    static int Width() { return m_Width; }
    static int Height() { return m_Height; }
    static Vec2 Size() { return {m_Width, m_Height}; }
    static void Resize(int width, int height);
    /// How many pixels make a point: a page's CSS pixel, or a desktop's unscaled pixel.
    static float PixelsPerPoint() { return m_PixelsPerPoint; }
    static void SetPixelsPerPoint(float pixels);

private:
    static inline int m_Width = 540;
    static inline int m_Height = 960;
    static inline float m_PixelsPerPoint = 1;
};

} // namespace ff
