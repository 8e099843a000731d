/*
 * Builds the kit's buttons, tabs, toggles and sliders out of panels, labels and icons. Every press
 * goes through AddPressable, which adds the button, its click sound and, if given, a callback that
 * shows the press. Coloured buttons and tabs start from AddBlankButton and put their contents on
 * its sinking face, while toggles and sliders become pressable through MakeTappable. The results
 * are references into the scene, and switching a toggle, choosing a tab or moving a slider's knob
 * is left to the caller.
 */
#include "scene/kit/Controls.h"

#include "core/sound/SoundManager.h"
#include "platform/animation/Animator.h"

namespace ff::scene {

using namespace theme;

namespace {

/// A button's text or icon keeps clear of its face's edge.
const Place kButtonText = Place::Fill(16, 2, 16, 2);
const Place kTabText = Place::Fill(10, 2, 10, 2);
/// A price button: the caption over the price, each on its own side of the face's middle.
constexpr float kPriceInset = 24;
constexpr float kPriceWidest = 230;
constexpr float kPriceCaptionY = 30;
constexpr float kPriceCaptionHeight = 46;
constexpr float kPriceY = -22;
constexpr float kPriceHeight = 54;
/// A switch: a capsule with a knob at its left while off, and at its right with a tick while on.
constexpr Vec2 kToggle{160, 84};
constexpr float kToggleKnob = 84;
const Place kToggleCheck = Place::Left(20, 0, 50, 50);
/// A slider's track reaches a little past its knob's middle at either end.
constexpr float kSliderKnob = 76;
constexpr float kSliderTrackReach = 20;
constexpr float kSliderTrackHeight = 40;

/// Calls `show` with true when the finger comes down on the button, and with false when it lifts or leaves.
Button& AddPressable(SceneObject& object, const std::function<void(bool)>& show) {
    constexpr float kClickVolume = 0.4f;
    auto& button = object.Add<Button>();
    button.m_OnDown.Add([] { SoundManager::PlayAudio("SFX_ButtonLightTap", kClickVolume); });
    // An empty function means a click sound and no visible reaction.
    if (show) {
        button.m_OnDown.Add([show] { show(true); });
        button.m_OnUp.Add([show] { show(false); });
        // A finger that leaves and then lifts can bring false twice in a row, so `show` must bear
        // repeats. The three handlers also hold separate copies of it, so any state it keeps has
        // to be shared between them.
        button.m_OnExit.Add([show] { show(false); });
    }
    return button;
}

void Gloss(Image& image, Color color) {
    image.m_Color = color.Lighter(0.16f);
    image.m_BottomColor = color;
}

/// Greys a button's lip and face for as long as its own object is shown.
class MutedLook : public Component {
public:
    // Painting here gives the lip and face their normal look, so a button is coloured even if its
    // muted object is never shown.
    MutedLook(Image& lip, Image& face, Color color) : m_Lip(lip), m_Face(face), m_Color(color) { Paint(color); }

private:
    void OnActivated() override { Paint(kMuted); }
    void OnDeactivated() override { Paint(m_Color); }
    void Paint(Color color) {
        // The lip takes the same colour with some ink mixed in, so the two change together when
        // the button is muted or restored.
        m_Lip->m_Color = color.Mixed(kInk, 0.38f);
        Gloss(*m_Face, color);
    }

    Handle<Image> m_Lip;
    Handle<Image> m_Face;
    Color m_Color;
};

SceneObject& AddToggleSide(SceneObject& parent, std::string name, Color color, const Place& knob) {
    SceneObject& side = AddPanel(parent, std::move(name), Place::Size(kToggle.x, kToggle.y), color, kRound).Object();
    AddPanel(side, "Knob", knob, kWhite, kRound);
    return side;
}

} // namespace

KitButton AddBlankButton(SceneObject& parent, std::string name, const Place& place, Color color, float corner) {
    SceneObject& object = parent.AddChild(std::move(name), place);
    // What the place lacks of a fingertip, halved for each side. If it is 40 units too low, the
    // slack is 20 above and 20 below; an axis that is already large enough gets 0.
    const Vec2 slack = glm::max(kTouch - object.Size(), 0.0f) / 2.0f;
    object.SetSize(object.Size() + slack * 2.0f);

    // A tenth of the drawn height at most, so that a low button is not mostly lip: one drawn 60
    // high gets 6 units or less. The slack is taken off again because the object has just grown by
    // it.
    const float lipHeight = std::min(kLip, (object.Size().y - slack.y * 2) / 10);
    // Inset by the slack, so the button is drawn at the size asked for while the object around it
    // takes the touches.
    Image& lip = AddPanel(object, "Lip", Place::Fill(slack.x, slack.y, slack.x, slack.y), color, corner);
    Image& face = AddBox(lip.Object(), "Face", Place::Fill(kOutline, kOutline, kOutline, kOutline + lipHeight), color,
                         corner - kOutline);
    SceneObject& muted = object.AddChild("Muted");
    // Hidden before MutedLook is added, so the button starts in its own colour and greys only once
    // this is shown.
    muted.SetActive(false);
    muted.Add<MutedLook>(lip, face, color);

    Button& button = AddPressable(
        object, [&sinking = face.Object(), rest = face.Object().AnchoredPosition(), lipHeight](bool isDown) {
            // Set from the resting position, not moved by a step, so a repeated release changes
            // nothing. A lip of 10 units lets the face sink 8 and leaves 2 in sight. The rest is
            // taken at build time, so a face moved later would jump back at the next press.
            sinking.SetAnchoredPosition(rest - Vec2(0, isDown ? lipHeight * 0.8f : 0));
        });
    return {object, button, face.Object(), muted};
}

TextButton AddButton(SceneObject& parent, std::string name, const Place& place, Text text, Color color) {
    const KitButton blank = AddBlankButton(parent, std::move(name), place, color);
    return {blank, AddLabel(blank.face, "Label", kButtonText, std::move(text), kLight)};
}

IconButton AddIconButton(SceneObject& parent, std::string name, const Place& place, std::string_view icon,
                         Color color) {
    const KitButton blank = AddBlankButton(parent, std::move(name), place, color);
    return {blank, AddIcon(blank.face, "Icon", Place::Fill(blank.face.Size().y * 0.1f), icon)};
}

PriceButton AddPriceButton(SceneObject& parent, std::string name, const Place& place, Text caption,
                           std::string_view currencyIcon, Color color) {
    const KitButton blank = AddBlankButton(parent, std::move(name), place, color);
    // The price stops widening at 230 units, though the caption does not: a face 280 wide gives
    // 230, one 200 wide gives 176.
    const float width = std::min(blank.face.Size().x - kPriceInset, kPriceWidest);
    Label& title = AddLabel(blank.face, "Caption",
                            Place::Center(0, kPriceCaptionY, blank.face.Size().x - kPriceInset, kPriceCaptionHeight),
                            std::move(caption), kLight.Sized(32));
    const Amount price =
        AddAmount(blank.face, "Price", Place::Center(0, kPriceY, width, kPriceHeight), currencyIcon, kLight);
    price.label.m_Align = EAlign::Center;
    return {blank, title, price};
}

Button& MakeTappable(SceneObject& object, bool keepsStill) {
    if (keepsStill)
        return AddPressable(object, {});
    // The children shrink, not the object: its hit area must not draw back from under the finger.
    return AddPressable(object, [&object, wasDown = std::make_shared<bool>()](bool isDown) {
        constexpr float kPressedScale = 0.94f;
        // Repeats must be dropped because the scaling below is relative. A second release would
        // divide by 0.94 again and leave the children about 6 percent too large.
        if (std::exchange(*wasDown, isDown) == isDown)
            return;
        for (SceneObject* child : object.Children())
            child->SetLocalScale(child->LocalScale() * (isDown ? kPressedScale : 1 / kPressedScale));
    });
}

std::vector<Tab> AddTabs(SceneObject& parent, const Place& place, const std::vector<TabTitle>& titles) {
    constexpr float kSpacing = 10;
    SceneObject& strip = AddRowLayout(parent, "Tabs", place, kSpacing);
    // The gaps number one fewer than the tabs, so one gap is added before dividing and taken off
    // each share. For three tabs in 620 units: 630 / 3 - 10 = 200, and 3 * 200 + 2 * 10 = 620.
    const Vec2 size{(strip.Size().x + kSpacing) / static_cast<float>(titles.size()) - kSpacing, strip.Size().y};
    std::vector<Tab> tabs;
    for (const TabTitle& title : titles) {
        const KitButton blank = AddBlankButton(strip, title.name, Place::Size(size.x, size.y), kHeader.Lighter(0.3f));
        // Added before the label, so that the text is drawn over the highlight.
        Image& selected = AddBox(blank.face, "Selected", Place::Fill(), kCoin, kCorner - kOutline);
        Gloss(selected, kCoin.Mixed(kStorePoint, 0.35f));
        // True for the first title only, since a tab is pushed at the end of each round.
        selected.Object().SetActive(tabs.empty());
        AddLabel(blank.face, "Label", kTabText, title.text, kLight.Sized(36));
        tabs.push_back({blank.button, selected.Object()});
    }
    return tabs;
}

// Both sides are built shown and equal in size, so the toggle looks on until the caller hides
// `on`.
Toggle AddToggle(SceneObject& parent, std::string name, const Place& place) {
    SceneObject& object = parent.AddChild(std::move(name), place);
    SceneObject& off = AddToggleSide(object, "Off", kMuted, Place::Left(0, 0, kToggleKnob, kToggleKnob));
    SceneObject& on = AddToggleSide(object, "On", kBuy, Place::Right(0, 0, kToggleKnob, kToggleKnob));
    AddIcon(on, "Check", kToggleCheck, "icons/check");
    return {MakeTappable(object), on, off};
}

Slider AddSlider(SceneObject& parent, std::string name, const Place& place) {
    SceneObject& object = parent.AddChild(std::move(name), place);
    // The knob's middle can travel the object's width less 76, and the track is 20 longer than
    // that: 544 for a slider 600 wide. The object must be wider than 56 units for the track to
    // have any length.
    const Bar track = AddBar(object, "Track",
                             Place::Size(object.Size().x - kSliderKnob + kSliderTrackReach, kSliderTrackHeight), kGo);
    // Start and End have no size. They mark where the knob's middle stands at either end, half a
    // knob in from the edge.
    SceneObject& start = object.AddChild("Start", Place::Left(kSliderKnob / 2, 0, 0, 0));
    SceneObject& end = object.AddChild("End", Place::Right(kSliderKnob / 2, 0, 0, 0));
    SceneObject& knob = AddPanel(object, "Knob", Place::Right(0, 0, kSliderKnob, kSliderKnob), kWhite, kRound).Object();
    object.Add<Animator>([&fill = track.fill, &knob](const Animator&, float, float) {
        // Worked out anew from the knob on every update, so a fill amount set elsewhere does not
        // last. The knob's x counts from the middle: on a fill 500 wide, 125 gives 0.75, and -300
        // is clamped to 0.
        fill.m_FillAmount = Clamp01(0.5f + knob.LocalPosition().x / fill.Object().Size().x);
    });
    // Keeping still leaves the knob, track and end marks unscaled during a drag.
    return {object, MakeTappable(object, true), knob, start, end};
}

} // namespace ff::scene
