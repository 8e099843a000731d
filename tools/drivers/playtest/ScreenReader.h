// Reads the scene as a player sees it: which texts show, and what a finger can reach. It needs no OpenGL.
#pragma once

#include "host/text/TextShaper.h"
#include "platform/Math.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace ff {

class Button;
class SceneObject;

class PlaytestError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Points and rectangles are pixels from the top left.
struct UiSnapshot {
    struct ShownText {
        std::string path;
        std::string text;
        Rect rect;
        bool overflows = false;
        bool hasMissingGlyphs = false;
    };
    struct Control {
        std::string path;
        std::string label;
        Vec2 at{};
        /// What a finger may press, whether or not all of it is in view. None for what stands in the shop.
        Vec2 size{};
    };

    std::vector<ShownText> texts;
    std::vector<Control> controls;
    std::optional<Vec2> hint;
    bool isKeyboardOpen = false;
};

/// Apart from the snapshot, points are the engine's: pixels from the lower left.
class ScreenReader {
public:
    explicit ScreenReader(host::TextShaper& shaper) : m_Shaper(shaper) {}

    UiSnapshot Read();
    /// The snapshot's hint by itself.
    static std::optional<Vec2> Hint();

    /// Turns the engine's points into points from the top left, and back.
    static Vec2 Flipped(Vec2 point);
    /// The shown object with that path, or with a path that ends so. Throws if several have.
    static SceneObject* TryFind(std::string_view path);
    static SceneObject& Find(std::string_view path);

    /// The part of an object that is inside the screen and every clip above it; none if it is faded out.
    static std::optional<Rect> VisibleBounds(const SceneObject& object);
    /// A whole pixel at which a press reaches the button, as near to its middle as can be.
    static std::optional<Vec2> PointThatHits(const Button& button);
    static std::string TextBelow(const SceneObject& object);
    static std::vector<const Label*> VisibleLabels();

private:
    host::TextShaper& m_Shaper;
};

} // namespace ff
