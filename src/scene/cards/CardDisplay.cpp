#include "scene/cards/CardDisplay.h"

#include <cmath>

#include "cards/display/CardDisplayScreen.h"
#include "cards/display/CardPlaceSelector.h"
#include "platform/ui/Canvas.h"
#include "scene/cards/CardFace.h"
#include "scene/hud/Hud.h"

namespace ff::scene {

using namespace theme;

namespace {

constexpr float kSheetCardWidth = 360;
/// World units for one unit of a card's picture.
constexpr float kFloorScale = kFloorCardSize.y / kCardSize.y;

/// The sheet's title between the arrows to the neighbours.
const Place kSheetTitle = Place::Center(0, 0, 500, 110);
constexpr float kArrowX = 316;
constexpr float kArrowTop = 20;
constexpr Vec2 kArrowSize{110, 100};
/// The card stands a little in from the sheet's left edge; the details reach to its right edge.
constexpr float kCardLeft = 10;
constexpr float kDetailsWidth = 600;

/// The ring: a frame a little larger than the card, and an arrow bobbing over it.
constexpr float kRingMargin = 110;
constexpr float kRingCorner = 90;
constexpr float kRingOutline = 30;
const Place kRingArrow = Place::Top(0, -170, 230, 230);
constexpr float kArrowBob = 26;

SceneObject& AddWorldCanvas(SceneObject& parent, std::string name, Vec2 size) {
    SceneObject& canvas = parent.AddChild(std::move(name), Place::Size(size.x, size.y));
    canvas.SetLocalScale(kFloorScale);
    canvas.Add<Canvas>(ECanvasSpace::World);
    return canvas;
}

Animation& AddSway(SceneObject& card, float hover) {
    constexpr float kSeconds = 3.2f;
    const auto pose = [hover](SceneObject& target, float t) {
        const float phase = 2 * kPi * t / kSeconds;
        target.SetAnchoredPosition({0, hover * kCardSize.y * std::sin(phase)});
        target.SetLocalRotation(Euler(0, 0, 1.5f * std::cos(phase)));
    };
    Animation& sway = card.Add<Animation>().AddClip({"Sway", kSeconds, pose, true});
    sway.m_PlaysWhenShown = true;
    return sway;
}

/// A glowing frame round the card, and an arrow over it.
SceneObject& AddRing(SceneObject& parent, const Quat& facing) {
    SceneObject& ring = AddWorldCanvas(parent, "Ring", kCardSize + kRingMargin);
    ring.SetRotation(facing);
    Image& frame = AddBox(ring, "Frame", Place::Fill(), kClear, kRingCorner);
    frame.m_OutlineWidth = kRingOutline;
    frame.m_OutlineColor = kWhite;
    AddPulse(frame.Object(), 0.025f);
    AddBob(AddIcon(ring, "Arrow", kRingArrow, "icons/pointer").Object(), kArrowBob);
    ring.SetActive(false);
    return ring;
}

} // namespace

DisplaySheet AddDisplaySheet(CardDisplayScreen& screen) {
    const Panel sheet = AddSheet(screen, "", ESheetHeight::Half);
    screen.m_NameText = sheet.title;
    sheet.title.Object().SetPlace(kSheetTitle);
    AddIconButton(sheet.frame, "Previous", Place::Top(-kArrowX, kArrowTop, kArrowSize.x, kArrowSize.y),
                  "icons/arrow_left")
        .button.m_OnClick.Add(screen, &CardDisplayScreen::OnPressPreviousDisplay);
    AddIconButton(sheet.frame, "Next", Place::Top(kArrowX, kArrowTop, kArrowSize.x, kArrowSize.y), "icons/arrow_right")
        .button.m_OnClick.Add(screen, &CardDisplayScreen::OnPressNextDisplay);
    screen.m_TopCanvasFadeAnim = Stage::Get<Hud>().m_EdgeFade;

    const float height = CardHeight(kSheetCardWidth);
    // On a display held sideways the sheet is short, and the card and its details are drawn smaller to stay clear of
    // the title and the buttons.
    SceneObject& upper = sheet.body.AddChild("Selected", Place::Fill(0, 0, 0, kDisplayButtonHeight + kGap))
                             .AddChild("Stage", Place::Fill());
    FitToHeight(upper, height);
    SceneObject& card = upper.AddChild("Card", Place::Left(kCardLeft, 0, kSheetCardWidth, height));
    screen.m_CardUIDisplay = AddCardFace(card, "Face", Place::Fill());
    screen.m_CardUIDisplay->m_CardBack->Get<Image>()->m_Color.a = 0.4f; // An empty place.
    return {card, AddCard(upper, "Details", Place::Right(0, 0, kDetailsWidth, height)),
            AddRowLayout(sheet.body, "Buttons", Place::BottomBand(0, kDisplayButtonHeight))};
}

void AddCardsOnDisplay(CardDisplayScreen& screen, CardPlaceSelector& selector, const List<CardPlace>& places,
                       float hover) {
    for (const CardPlace& place : places) {
        CardUI& card = AddCardFace(AddWorldCanvas(*place.card, "Canvas", kCardSize), "Face", Place::Fill());
        screen.m_3dCardUIDisplayList.push_back(card);
        screen.m_3dCardAnimList.push_back(AddSway(card.Object(), hover));
        // A hair in front of the card, so that the two never flicker.
        SceneObject& ringPlace = place.card->AddChild("RingPlace");
        ringPlace.SetLocalPosition(-kForward * 0.004f);
        selector.m_RingDisplayTransformList.push_back(ringPlace);
    }
    selector.m_RingDisplayUI = AddRing(selector.Object(), places.front().card->Rotation());
}

} // namespace ff::scene
