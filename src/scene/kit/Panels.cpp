#include "scene/kit/Panels.h"

#include "platform/Time.h"
#include "platform/ui/Canvas.h"
#include "scene/kit/Motion.h"
#include "shell/screens/ModalScreen.h"

namespace ff::scene {

using namespace theme;

namespace {

constexpr float kFrameCorner = 44;
constexpr float kFrameOutline = 6;
/// The header: a gold trim along its foot, the title between the buttons, and the close button at its right.
const Place kHeaderTrim = Place::BottomBand(-6, 8);
const Place kHeaderTitle = Place::Fill(136, 8, 136, 8);
const Place kCloseButton = Place::TopRight(24, 20, 100, 100);

class FullSheet : public ListedComponent<FullSheet> {};

class Curtain : public Component {
    void OnLayout() override {
        constexpr float kFadeSeconds = 0.15f;
        constexpr float kOpacity = 0.86f;
        Image& image = *Object().Get<Image>();
        const float step = Time::Delta() / kFadeSeconds;
        image.m_Color.a = Clamp(image.m_Color.a + (FullSheet::AllAwake().empty() ? -step : step), 0.0f, kOpacity);
        image.SetEnabled(image.m_Color.a > 0);
    }
};

/// `hiddenFoot` is how much of the frame's lower end lies out of sight.
Panel AddFrame(SceneObject& group, SceneObject& parent, const Place& place, Text title, float hiddenFoot) {
    Image& ground = AddPanel(parent, "Frame", place, kSheet, kFrameCorner);
    ground.m_OutlineWidth = kFrameOutline;
    ground.m_BlocksPointer = true;
    SceneObject& frame = ground.Object();
    // It opens with its words, or a frame later.
    frame.Add<DrawnWhole>().m_IsHeldAtFirstOnly = true;

    SceneObject& header =
        frame.AddChild("Header", Place::TopBand(kFrameOutline, kHeaderHeight - kFrameOutline, kFrameOutline));
    AddBox(header, "Cap", Place::Fill(), kHeader.Lighter(0.14f), kFrameCorner - kFrameOutline).m_BottomColor =
        kHeader.Darker(0.1f);
    AddBox(header, "Foot", Place::BottomBand(0, header.Size().y / 2), kHeader.Lighter(0.03f), 0).m_BottomColor =
        kHeader.Darker(0.1f);
    AddBox(header, "Trim", kHeaderTrim, kCoin, 0);
    Label& label = AddLabel(header, "Title", kHeaderTitle, std::move(title), kTitle);

    SceneObject& body =
        frame.AddChild("Body", Place::Fill(kMargin, kHeaderHeight + kMargin, kMargin, kMargin + hiddenFoot));
    const IconButton close = AddIconButton(frame, "Close", kCloseButton, "icons/close", kRefuse);
    return {group, frame, header, label, close.button, body};
}

Panel BoundTo(ModalScreen& screen, const Panel& panel) {
    screen.m_ScreenGroup = panel.group;
    panel.close.m_OnClick.Add(screen, &ModalScreen::CloseScreen);
    return panel;
}

} // namespace

void AddSheetCurtain(SceneObject& parent) {
    Image& curtain = AddBox(parent, "Curtain", WholeDisplay(), kBackdrop.WithAlpha(0), 0);
    curtain.Object().Add<Curtain>();
}

Panel AddSheet(SceneObject& parent, Text title, ESheetHeight height, std::string name) {
    constexpr float kRiseDistance = 420;
    // The frame's rounded foot, and with it the lower margin, is tucked away behind the bar.
    constexpr float kFoot = kFrameCorner + kMargin;
    // A half sheet's edge stands a little above the middle: the upper half still shows the focused piece whole.
    constexpr float kAboveMiddle = 50;

    // The group ends at the bar and clips, so a rising sheet comes out from behind it.
    SceneObject& group = parent.AddChild(std::move(name), Place::Fill(0, 0, 0, kBottomBarHeight));
    group.Add<Clip>();
    const bool isFull = height != ESheetHeight::Half;
    if (isFull) {
        group.Add<FullSheet>();
        AddBox(group, "Blocker", Place::Fill(0, kTopBarHeight, 0, 0), kClear).m_BlocksPointer = true;
    }
    SceneObject& riser = group.AddChild("Riser", Place::Fill(0, 0, 0, -kBottomBarHeight));
    AddRise(riser, kRiseDistance);

    Place place = Place::Fill(0, isFull ? kTopBarHeight : -kAboveMiddle, 0, kBottomBarHeight - kFoot);
    place.anchorMin.x = 0.5f;
    place.anchorMax = {0.5f, isFull ? 1 : 0.5f};
    place.size.x = kSheetWidth;
    if (height == ESheetHeight::Fixed)
        place = Place::Bottom(0, kBottomBarHeight - kFoot, kSheetWidth, Canvas::kReferenceSize.y + place.size.y);
    return AddFrame(group, riser, place, std::move(title), kFoot - kMargin / 2);
}

Panel AddPrompt(SceneObject& parent, Text title, Vec2 bodySize, std::string name) {
    SceneObject& group = parent.AddChild(std::move(name), Place::Fill());
    AddBackdrop(group);
    const Place place = Place::Size(bodySize.x + 2 * kMargin, bodySize.y + kHeaderHeight + 2 * kMargin);
    const Panel panel = AddFrame(group, group, place, std::move(title), 0);
    AddPopIn(panel.frame);
    return panel;
}

Panel AddSheet(ModalScreen& screen, Text title, ESheetHeight height) {
    return BoundTo(screen, AddSheet(screen.Object(), std::move(title), height));
}

Panel AddPrompt(ModalScreen& screen, Text title, Vec2 bodySize) {
    return BoundTo(screen, AddPrompt(screen.Object(), std::move(title), bodySize));
}

} // namespace ff::scene
