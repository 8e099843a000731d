// Fingers, mouse and keys, as they stand in the current frame. Positions are pixels from the lower left.
#pragma once

#include <string>
#include <string_view>

#include "platform/List.h"
#include "platform/Math.h"

namespace ff {

enum class ETouchPhase { Began, Moved, Stationary, Ended };
enum class EKey { Back, Left, Right, Up, Down, Space };

struct Touch {
    int fingerId = 0;
    Vec2 position{};
    /// The movement in this frame.
    Vec2 delta{};
    ETouchPhase phase = ETouchPhase::Began;
    float pressure = 1;
};

class Input {
public:
    // ---- The pointer is the first finger of a gesture. The mouse is a finger.

    static Vec2 PointerPosition();
    static bool PointerWentDown();
    static bool PointerWentUp();
    static bool IsPointerDown();

    /// A finger is still listed in the frame in which it lifts.
    static const List<Touch>& Touches();
    /// Whether the player uses a touch screen rather than a mouse, going by the last input.
    static bool IsTouchSupported();
    /// This frame's turn of the wheel: 0.1 a notch, positive towards the player.
    static float Wheel();

    static bool KeyWentDown(EKey key);
    static bool KeyWentUp(EKey key);
    static bool IsKeyDown(EKey key);
    /// The UTF-8 characters typed in this frame, with '\b' for backspace and '\n' for return.
    static const std::string& TypedText();

    // ---- For the host. What it feeds shows from the next frame on, and a press always lasts a frame at least.

    static void FeedTouchDown(int fingerId, Vec2 position, float pressure = 1);
    static void FeedTouchMove(int fingerId, Vec2 position, float pressure = 1);
    static void FeedTouchUp(int fingerId, Vec2 position);
    static void FeedWheel(float amount);
    static void FeedKey(EKey key, bool isDown);
    /// While the on-screen keyboard is open, this types into it, and the back key cancels it.
    static void FeedText(std::string_view text);
    static void SetTouchSupported(bool isSupported);
    /// Whether what was fed waits for another frame, as a finger that went down and up again since the last one.
    static bool HasWaitingReports();

private:
    friend class Engine;
    static void BeginFrame();
    static void Reset();
};

} // namespace ff
