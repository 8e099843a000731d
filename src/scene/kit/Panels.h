// The two frames that screens come in: a sheet that rises from the bar, and a prompt on a dimmed backdrop.
#pragma once

#include "scene/kit/Controls.h"

namespace ff {
class ModalScreen;
}

namespace ff::scene {

struct Panel {
    /// Show and hide this to open and close the panel. It starts shown.
    SceneObject& group;
    SceneObject& frame;
    SceneObject& header;
    Label& title;
    /// The red button in the header. Hide its object if the panel has other ways out.
    Button& close;
    /// What is left for the content, inside the margins.
    SceneObject& body;
};

enum class ESheetHeight {
    /// From the bar up to the balances. The body is `kRowWidth` wide and at least 1380 units tall.
    Full,
    /// The same, but no taller on a tall display: for content of one size, which scrolls on a short one.
    Fixed,
    /// Up to the middle of the display, leaving the shop in view. The body is at least 650 units tall.
    Half,
};

/// Dims the shop, and whatever else lies beneath it, for as long as a sheet of more than half height is open.
void AddSheetCurtain(SceneObject& parent);

Panel AddSheet(SceneObject& parent, Text title, ESheetHeight height = ESheetHeight::Full, std::string name = "Sheet");
/// `bodySize` is at most about 960 by 1500 units.
Panel AddPrompt(SceneObject& parent, Text title, Vec2 bodySize, std::string name = "Prompt");

/// A sheet of fixed height or a prompt, on a display too short for it, is cut to fit, and its body scrolls behind
/// the header. This keeps the body within the cut frame instead, for content that scrolls by itself. A full sheet
/// whose body would be shorter than `leastBody` reaches over the balances for it.
void KeepBodyInFrame(const Panel& panel, float leastBody = 0);

// These also make the panel the screen's group, and bind its close button.
Panel AddSheet(ModalScreen& screen, Text title, ESheetHeight height = ESheetHeight::Full);
Panel AddPrompt(ModalScreen& screen, Text title, Vec2 bodySize);

} // namespace ff::scene
