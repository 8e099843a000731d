#include "scene/kit/Panels.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Pointer.h"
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

/// A frame of one height, made for an upright display, that a short one can't hold: it is cut to the room that there
/// is, and its body, which keeps its height, is dragged up and down in the window that is left below the header.
class ShortFrame : public Component {
public:
    ShortFrame(SceneObject& frame, float reserved, SceneObject& window, SceneObject& body)
        : m_Height(frame.GetPlace().size.y), m_Reserved(reserved), m_Window(window), m_Body(body),
          m_FramePlace(frame.GetPlace()), m_BodyPlace(body.GetPlace()) {}

    /// For a body whose content scrolls by itself: it keeps to the frame.
    bool m_IsBodyScrolled = true;

private:
    /// Units for a whole turn of the wheel.
    static constexpr float kWheelUnits = 1000;

    void OnActivated() override {
        m_Scrolled = 0;
        m_Finger.reset();
    }

    float Cut() const {
        const SceneObject* parent = Object().Parent();
        return parent ? std::max(m_Height - std::max(parent->Size().y - m_Reserved, 0.0f), 0.0f) : 0;
    }

    bool IsOver(Vec2 pixel) const {
        if (!m_Window->WorldRect().Contains(pixel))
            return false;
        for (const SceneObject* object = Pointer::ObjectAt(pixel); object; object = object->Parent())
            if (object == &Object())
                return true;
        return false;
    }

    void OnFrame() override {
        const float cut = Cut();
        if (cut <= 0 || !m_IsBodyScrolled) {
            m_Finger.reset();
            return;
        }
        const Vec2 pointer = Input::PointerPosition();
        const float pixelsPerUnit = Object().WorldRect().Size().y / std::max(Object().Size().y, 1.0f);
        if (Input::PointerWentDown())
            m_Finger = IsOver(pointer) ? std::optional(pointer) : std::nullopt;
        else if (m_Finger && Input::IsPointerDown())
            m_Scrolled += (pointer.y - std::exchange(*m_Finger, pointer).y) / pixelsPerUnit;
        if (!Input::IsPointerDown())
            m_Finger.reset();
        if (Input::Wheel() != 0 && IsOver(pointer))
            m_Scrolled += Input::Wheel() * kWheelUnits;
        m_Scrolled = Clamp(m_Scrolled, 0.0f, cut);
    }

    void OnLayout() override {
        const float cut = Cut();
        // The edge at its anchor stays.
        Place frame = m_FramePlace;
        frame.size.y -= cut;
        frame.position.y += cut * (frame.anchorMin.y - 0.5f);
        if (frame.size != Object().GetPlace().size)
            Object().SetPlace(frame);
        const bool isScrolled = cut > 0 && m_IsBodyScrolled;
        m_Body->Get<Clip>()->SetEnabled(isScrolled);
        Place body = m_BodyPlace;
        if (isScrolled) {
            const float top = m_BodyPlace.position.y + m_BodyPlace.size.y / 2;
            const float height = m_Height + m_BodyPlace.size.y;
            body = {.anchorMin = {0, 1},
                    .anchorMax = {1, 1},
                    .pivot = {0.5f, 1},
                    .position = {m_BodyPlace.position.x, top + std::min(m_Scrolled, cut)},
                    .size = {m_BodyPlace.size.x, height}};
        }
        if (body.position != m_Body->GetPlace().position || body.size != m_Body->GetPlace().size ||
            body.anchorMin != m_Body->GetPlace().anchorMin)
            m_Body->SetPlace(body);
    }

    const float m_Height;
    const float m_Reserved;
    Handle<SceneObject> m_Window;
    Handle<SceneObject> m_Body;
    const Place m_FramePlace;
    const Place m_BodyPlace;
    float m_Scrolled = 0;
    std::optional<Vec2> m_Finger;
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

/// A sheet on a short display rises higher, up to the balances or over them, rather than leave its body less than
/// the least.
class ReachesOverBalances : public Component {
public:
    /// `highest` is how far below its parent's top the frame may reach.
    ReachesOverBalances(SceneObject& frame, SceneObject& body, float leastBody, float highest)
        : m_LeastBody(leastBody), m_Highest(highest), m_FramePlace(frame.GetPlace()),
          m_BodyInsets(body.GetPlace().size.y) {}

    float m_LeastBody;

private:
    void OnLayout() override {
        const SceneObject* parent = Object().Parent();
        if (!parent)
            return;
        const float height = parent->Size().y;
        const float frame = height * (m_FramePlace.anchorMax.y - m_FramePlace.anchorMin.y) + m_FramePlace.size.y;
        const float top = height * m_FramePlace.anchorMax.y + m_FramePlace.position.y + m_FramePlace.size.y / 2;
        const float rise = Clamp(m_LeastBody - frame - m_BodyInsets, 0.0f, std::max(height - m_Highest - top, 0.0f));
        Place place = m_FramePlace;
        place.size.y += rise;
        place.position.y += rise / 2;
        if (place.size != Object().GetPlace().size)
            Object().SetPlace(place);
    }

    const float m_Highest;
    const Place m_FramePlace;
    const float m_BodyInsets;
};

/// `reserved` is the height of the frame's parent that the frame leaves free.
void MakeShortable(const Panel& panel, float reserved, float hiddenFoot) {
    SceneObject& window = panel.frame.AddChild(
        "Window", Place::Fill(kFrameOutline, kHeaderHeight, kFrameOutline, kFrameOutline + hiddenFoot));
    panel.body.Add<Clip>().m_Area = window;
    panel.frame.Add<ShortFrame>(panel.frame, reserved, window, panel.body);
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
    constexpr float kLeastHalfBody = 640;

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
    if (height != ESheetHeight::Fixed) {
        const Panel panel = AddFrame(group, riser, place, std::move(title), kFoot - kMargin / 2);
        // A half sheet keeps the balances in view, and the least that its body is made for.
        if (isFull)
            panel.frame.Add<ReachesOverBalances>(panel.frame, panel.body, 0, kGap);
        else
            panel.frame.Add<ReachesOverBalances>(panel.frame, panel.body, kLeastHalfBody, kTopBarHeight);
        return panel;
    }
    const float reserved = -place.size.y;
    place = Place::Bottom(0, kBottomBarHeight - kFoot, kSheetWidth, Canvas::kReferenceSize.y - reserved);
    const Panel panel = AddFrame(group, riser, place, std::move(title), kFoot - kMargin / 2);
    MakeShortable(panel, reserved, kFoot - kMargin / 2);
    return panel;
}

Panel AddPrompt(SceneObject& parent, Text title, Vec2 bodySize, std::string name) {
    SceneObject& group = parent.AddChild(std::move(name), Place::Fill());
    AddBackdrop(group);
    const Place place = Place::Size(bodySize.x + 2 * kMargin, bodySize.y + kHeaderHeight + 2 * kMargin);
    const Panel panel = AddFrame(group, group, place, std::move(title), 0);
    MakeShortable(panel, 2 * kMargin, 0);
    AddPopIn(panel.frame);
    return panel;
}

void KeepBodyInFrame(const Panel& panel, float leastBody) {
    if (auto* frame = panel.frame.Get<ShortFrame>())
        frame->m_IsBodyScrolled = false;
    if (auto* frame = panel.frame.Get<ReachesOverBalances>())
        frame->m_LeastBody = std::max(frame->m_LeastBody, leastBody);
}

Panel AddSheet(ModalScreen& screen, Text title, ESheetHeight height) {
    return BoundTo(screen, AddSheet(screen.Object(), std::move(title), height));
}

Panel AddPrompt(ModalScreen& screen, Text title, Vec2 bodySize) {
    return BoundTo(screen, AddPrompt(screen.Object(), std::move(title), bodySize));
}

} // namespace ff::scene
