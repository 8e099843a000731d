#include "shell/tutorial/TutorialGuide.h"

#include "platform/Time.h"
#include "platform/animation/Animation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Pointer.h"
#include "shell/input/TouchManager.h"
#include "shell/screens/GenericSliderScreen.h"
#include "shell/tutorial/TutorialSubGroup.h"

#include <algorithm>

namespace ff {
namespace {

// Seconds without a cue. The first outlasts a sheet's rise and a list's glide, which are no obstacles.
constexpr float kSecondsBeforeClosing = 1;
constexpr float kSecondsBeforeReopening = 2;
constexpr float kSecondsBeforeGivingUp = 8;

/// Per second.
constexpr float kEasing = 14;
// Interface units.
constexpr float kSpotlightMargin = 12;
constexpr float kHandLength = 190;
constexpr float kSpeakerGap = 64;
/// Of the target's size, and at most, from its edges to where the finger touches it.
constexpr float kFingerInset = 0.22f;
constexpr float kLargestFingerInset = 40;
/// The balances above and the bar below, which she never stands on when she can help it.
constexpr float kBarsClearance = 200;

bool Applies(const TutorialCue& cue) {
    if (cue.applies && !cue.applies())
        return false;
    if (!cue.WantsTargetTapped())
        return cue.kind == ECueKind::Read || !cue.target || cue.target->IsShown();
    if (!cue.target || !cue.target->IsShown())
        return false;
    const Button* button = Pointer::ButtonAt(Pointer::ScreenBounds(*cue.target).Center());
    return button && cue.target->IsInside(button->Object());
}

const TutorialCue* FirstThatApplies(const List<TutorialCue>& cues) {
    const auto found = std::ranges::find_if(cues, Applies);
    return found == cues.end() ? nullptr : &*found;
}

/// A list follows a finger wherever that comes down, so the blockers alone don't hold it still.
void KeepInView(const TutorialSubGroup& step) {
    constexpr float kHeightInList = 200;
    GenericSliderScreen* screen = step.m_OpenScreen;
    if (!screen || !screen->m_IsScreenOpen || TouchManager::Instance()->m_IsPressed)
        return;
    for (const TutorialCue& cue : step.m_Cues)
        if (cue.target && cue.target->IsShown() && cue.target->IsInside(*screen->m_SliderGrp))
            return screen->ScrollToUI(cue.target, false, kHeightInList);
}

/// The outermost panel that holds the target and takes the pointer: the sheet or prompt that it is read in.
const SceneObject* PanelAround(const SceneObject& target) {
    const SceneObject* panel = nullptr;
    for (const SceneObject* above = target.Parent(); above; above = above->Parent())
        if (const Image* image = above->Get<Image>(); image && image->IsEnabled() && image->m_BlocksPointer)
            panel = above;
    return panel;
}

void Cover(SceneObject& object, const Rect& rect) {
    object.SetPlace(Place::Center(rect.Center().x, rect.Center().y, rect.Size().x, rect.Size().y));
}

float EasingStep() {
    return std::min(Time::Delta() * kEasing, 1.0f);
}

} // namespace

void TutorialGuide::OnPressNext() {
    if (TutorialSubGroup* step = TutorialSubGroup::Showing())
        step->OnPressGoNextButton(true);
}

void TutorialGuide::OnLayout() {
    TutorialSubGroup* step = TutorialSubGroup::Showing();
    m_Group->Object().SetActive(step != nullptr);
    if (!step)
        return;
    if (std::exchange(m_Step, step) != step) {
        m_CoveredTime = m_LostTime = 0;
        m_HasReopened = false;
    }
    if (step->IsOnHold())
        return StandAside();
    if (std::exchange(m_StoodAside, false))
        step->OpenScreens();
    KeepInView(*step);

    // What a finger could reach is judged as if she weren't there.
    m_Group->m_TakesInput = false;
    const TutorialCue* cue = ChooseCue(*step);
    const SceneObject* middle = Pointer::ObjectAt(Vec2(Object().Position()));
    m_SettingsButton->SetActive(Applies({.target = m_BarSettingsButton}));
    m_SettingsButton->SetAnchoredPosition(BoundsOf(*m_BarSettingsButton).Center());
    m_Group->m_TakesInput = true;

    const bool isCovered = middle && middle->IsInside(*m_LayerAbove);
    if (cue && (!isCovered || cue->WantsTargetTapped())) {
        m_LostTime = 0;
        Present(*cue);
        return;
    }
    PresentNothing();
    if (!isCovered)
        Recover(*step);
}

const TutorialCue* TutorialGuide::ChooseCue(TutorialSubGroup& step) {
    const TutorialCue* cue = FirstThatApplies(m_Interruptions);
    if (!cue)
        cue = FirstThatApplies(step.m_Cues);
    m_CoveredTime = cue ? 0 : m_CoveredTime + Time::Delta();
    return m_CoveredTime < kSecondsBeforeClosing ? cue : FirstThatApplies(m_WaysOut);
}

/// With nothing to point at, the step's screens are opened again, and failing that the step is passed over.
void TutorialGuide::Recover(TutorialSubGroup& step) {
    m_LostTime += Time::Delta();
    if (m_LostTime >= kSecondsBeforeGivingUp)
        step.OnPressGoNextButton(false);
    else if (m_LostTime >= kSecondsBeforeReopening && !std::exchange(m_HasReopened, true))
        step.OpenScreens();
}

void TutorialGuide::Present(const TutorialCue& cue) {
    const SceneObject* lit = cue.lit ? cue.lit : cue.target;
    const Rect area = lit && lit->IsShown() ? BoundsOf(*lit).Grown(kSpotlightMargin) : Rect{};
    const bool dims = cue.kind == ECueKind::Tap || (!cue.WantsTargetTapped() && !area.IsEmpty());
    MoveSpotlight(area, dims ? 1 : 0);

    m_Gate->SetActive(cue.kind != ECueKind::Suggest);
    Cover(*m_Gate, cue.WantsTargetTapped() ? BoundsOf(*cue.target) : Rect{});

    m_Speaker->SetActive(cue.speech.has_value());
    m_NextButton->SetActive(cue.kind == ECueKind::Read);
    if (cue.speech) {
        const SceneObject* panel = cue.target && cue.target->IsShown() ? PanelAround(*cue.target) : nullptr;
        Say(*cue.speech, area, panel ? BoundsOf(*panel) : Rect{});
    }

    m_Marker->SetActive(cue.kind != ECueKind::Watch);
    m_Hand->SetActive(cue.showsHand);
    if (cue.kind == ECueKind::Read)
        PointAt(*m_NextButton, true);
    else if (cue.WantsTargetTapped())
        PointAt(*cue.target, false);
}

/// Between two cues the picture stays as it was, so that it doesn't flicker.
void TutorialGuide::PresentNothing() {
    m_Marker->SetActive(false);
    m_NextButton->SetActive(false);
    m_Gate->SetActive(true);
    Cover(*m_Gate, {});
}

/// The settings are the player's own business. Only the way out of them is marked, without the hand.
void TutorialGuide::StandAside() {
    m_StoodAside = true;
    SetAllActive({m_Speaker, m_Hand, m_SettingsButton}, false);
    MoveSpotlight({}, 0);
    m_Gate->SetActive(true);
    Cover(*m_Gate, BoundsOf(*m_SettingsArea));

    const TutorialCue* wayOut = FirstThatApplies(m_Interruptions);
    if (!wayOut)
        wayOut = FirstThatApplies(m_WaysOut);
    m_Marker->SetActive(wayOut != nullptr);
    if (wayOut)
        PointAt(*wayOut->target, false);
}

void TutorialGuide::MoveSpotlight(const Rect& area, float dimming) {
    m_Spotlight->m_Alpha = Lerp(m_Spotlight->m_Alpha, dimming, EasingStep());
    if (area.IsEmpty())
        return;
    SceneObject& light = m_Spotlight->Object();
    const Vec2 center = glm::mix(light.AnchoredPosition(), area.Center(), EasingStep());
    const Vec2 size = glm::mix(light.Size(), area.Size(), EasingStep());
    Cover(light, {center - size / 2.0f, center + size / 2.0f});
}

void TutorialGuide::PointAt(const SceneObject& target, bool keepsBelowFree) {
    m_PointedAt = target;
    const Rect bounds = BoundsOf(target);
    const Vec2 middle = bounds.Center();
    // The hand comes from below and from the display's middle, or from above where there is no room below.
    const bool isFromAbove = keepsBelowFree || middle.y - kHandLength < Object().LocalRect().min.y;
    const Vec2 side{middle.x > kHandLength ? -1 : 1, isFromAbove ? -1 : 1};
    // The finger touches the corner that the hand comes from, so that it leaves the button's words and price in sight.
    const Vec2 inset = glm::min(bounds.Size() * kFingerInset, Vec2(kLargestFingerInset));
    const Vec2 corner{side.x > 0 ? bounds.max.x - inset.x : bounds.min.x + inset.x,
                      side.y > 0 ? bounds.min.y + inset.y : bounds.max.y - inset.y};
    m_Marker->SetAnchoredPosition(corner);
    m_Marker->SetLocalScale({side.x, side.y, 1});
}

/// She stands over or under her subject, on whichever side has more room, and leaves space for the hand. Where the
/// subject lies in a panel she stands clear of all of it, or failing room for that, at the display's far end from
/// the subject, so that what the panel says about it stays in sight.
void TutorialGuide::Say(const Text& speech, const Rect& subject, const Rect& panel) {
    const Rect display = Object().LocalRect();
    const float half = m_Speaker->Size().y / 2;
    const Rect room{display.min + Vec2(0, kBarsClearance), display.max - Vec2(0, kBarsClearance)};
    float height = display.min.y / 4;
    if (!panel.IsEmpty() && room.max.y - panel.max.y >= 2 * half + kSpeakerGap)
        height = panel.max.y + kSpeakerGap + half;
    else if (!panel.IsEmpty() && panel.min.y - room.min.y >= 2 * half + kSpeakerGap)
        height = panel.min.y - kSpeakerGap - half;
    else if (!panel.IsEmpty() && !subject.IsEmpty())
        height = subject.Center().y > 0 ? room.min.y + half : room.max.y - half;
    else if (!subject.IsEmpty() && subject.Center().y > 0)
        height = std::min(subject.min.y - kSpeakerGap, subject.Center().y - kHandLength) - half;
    else if (!subject.IsEmpty())
        height = std::max(subject.max.y + kSpeakerGap, display.min.y + 2 * kHandLength) + half;
    height = Clamp(height, display.min.y + half, display.max.y - half);

    const bool isNew = m_Speech->Shown() != speech.Str();
    if (isNew) {
        m_Speech->SetText(speech);
        m_SpeechAnim->Restart();
    }
    m_Speaker->SetAnchoredPosition({0, isNew ? height : Lerp(m_Speaker->AnchoredPosition().y, height, EasingStep())});
}

Rect TutorialGuide::BoundsOf(const SceneObject& object) const {
    const Rect pixels = Pointer::ScreenBounds(object);
    const Vec2 origin(Object().Position());
    return {(pixels.min - origin) / Canvas::PixelsPerUnit(), (pixels.max - origin) / Canvas::PixelsPerUnit()};
}

} // namespace ff
