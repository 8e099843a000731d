#include "lifecycle/tutorial/TutorialGuide.h"

#include "lifecycle/tutorial/TutorialSubGroup.h"
#include "platform/Time.h"
#include "platform/animation/Animation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Pointer.h"
#include "shell/input/TouchManager.h"
#include "shell/screens/GenericSliderScreen.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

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
/// The balances above and the bar below, which she never stands on when she can help it.
constexpr float kBarsClearance = 200;
/// The side of a cell of the survey of controls, and the steps in which she looks for a place to stand.
constexpr float kSurveyCell = 60;
constexpr float kHeightStep = 40;
/// She looks again at what lies where this often, and at once for a new cue.
constexpr int kFramesBetweenSurveys = 12;
/// Of the display's area.
constexpr float kLargestControl = 0.25f;

// What each place costs her, per unit of area that she would cover, or as much as so many units.
constexpr float kOnSubject = 12;
constexpr float kOnControl = 3;
constexpr float kOnBars = 1;
constexpr float kOnPanel = 1;
constexpr float kOffDisplay = 20;
/// The bubble alone, with no room for her, is worth covering a little of what she speaks of.
constexpr float kBubbleAlone = 80'000;
/// A step in height, so that she doesn't wander between places that are as good.
constexpr float kMoving = 20;
/// A hand from above or from aside, where it could come from below, or reaching in from the far side.
constexpr float kHandFromAbove = 2500;
constexpr float kHandFromAside = 4000;
constexpr float kHandFromOutside = 1000;

/// Points on the outline of the hand's picture, which fills a square of 128 with the finger tip on top.
constexpr std::array<Vec2, 16> kHandOutline{{{63.5f, 6},
                                             {53, 17},
                                             {74, 17},
                                             {53, 53},
                                             {90, 50},
                                             {104, 55},
                                             {118, 62},
                                             {118, 82},
                                             {105, 106},
                                             {110, 119},
                                             {57, 119},
                                             {62, 106},
                                             {28, 78},
                                             {19, 68},
                                             {41, 62},
                                             {74, 53}}};
constexpr float kHandPicture = 128;

float Area(const Rect& rect) {
    return rect.IsEmpty() ? 0 : rect.Size().x * rect.Size().y;
}

float Overlap(const Rect& a, const Rect& b) {
    return Area(a.Intersect(b));
}

Vec2 Turned(Vec2 point, float degrees) {
    const float cos = std::cos(glm::radians(degrees)), sin = std::sin(glm::radians(degrees));
    return {point.x * cos - point.y * sin, point.x * sin + point.y * cos};
}

/// Around the hand whose finger tip is at the origin, at either end of its tap.
Rect HandOutlineBounds(float turn, float mirror) {
    Rect bounds{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const float lift : {0.0f, TutorialGuide::kHandLift})
        for (const Vec2 point : kHandOutline) {
            const float size = TutorialGuide::kHandSize;
            const Vec2 local{(point.x / kHandPicture - 0.5f) * size,
                             (0.5f - point.y / kHandPicture) * size - size / 2 - TutorialGuide::kFingerGap - lift};
            const Vec2 tilted = Turned(local, TutorialGuide::kHandTilt);
            const Vec2 placed = Turned({tilted.x * mirror, tilted.y}, turn);
            bounds = {glm::min(bounds.min, placed), glm::max(bounds.max, placed)};
        }
    return bounds;
}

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
    if (cue && (std::exchange(m_SurveyedFor, cue) != cue || --m_FramesToNextSurvey <= 0)) {
        SurveyControls();
        m_FramesToNextSurvey = kFramesBetweenSurveys;
        m_HasNewSurvey = true;
    }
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
    m_Marker->SetActive(cue.kind != ECueKind::Watch);
    m_Hand->SetActive(cue.showsHand);
    // The hand points at what she speaks of, and the ring asks for a tap on it, or on her button to go on.
    const SceneObject* subject = cue.target && cue.target->IsShown() ? cue.target.Get() : nullptr;
    std::optional<HandPose> hand;
    if (m_Marker->IsActive() && subject)
        hand = HandBeside(BoundsOf(*subject), *subject, false);
    if (cue.speech) {
        const SceneObject* panel = subject ? PanelAround(*subject) : nullptr;
        std::vector<Rect> inSight{area};
        if (hand && cue.showsHand)
            inSight.push_back(hand->bounds);
        if (cue.inSight && cue.inSight->IsShown())
            inSight.push_back(BoundsOf(*cue.inSight));
        Say(*cue.speech, inSight, panel ? BoundsOf(*panel) : Rect{}, cue.kind == ECueKind::Read);
    }
    if (!m_Marker->IsActive())
        return;
    const SceneObject& tapped = cue.kind == ECueKind::Read ? *m_NextButton : *cue.target;
    if (!hand)
        hand = HandBeside(BoundsOf(tapped), tapped, true, cue.speech.has_value());
    PointAt(tapped, subject ? *subject : tapped, *hand);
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
        PointAt(*wayOut->target, *wayOut->target, HandBeside(BoundsOf(*wayOut->target), *wayOut->target, false));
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

TutorialGuide::HandPose TutorialGuide::HandBeside(const Rect& subject, const SceneObject& object, bool prefersAbove,
                                                  bool avoidsSpeaker) {
    struct Way {
        float turn;
        Vec2 tip;
        float cost;
    };
    const Vec2 middle = subject.Center();
    const std::array<Way, 4> ways{{{0, {middle.x, subject.min.y}, prefersAbove ? kHandFromAbove : 0},
                                   {180, {middle.x, subject.max.y}, prefersAbove ? 0 : kHandFromAbove},
                                   {-90, {subject.min.x, middle.y}, kHandFromAside},
                                   {90, {subject.max.x, middle.y}, kHandFromAside}}};
    const Rect display = Object().LocalRect();
    // Where she stands already, the hand keeps off her words and her picture.
    const std::vector<Rect> speaker =
        avoidsSpeaker ? SpeakerRects(m_Height, m_IsBubbleAlone, false) : std::vector<Rect>();
    HandPose best;
    float lowest = std::numeric_limits<float>::max();
    for (const Way& way : ways)
        for (const float mirror : {1.0f, -1.0f}) {
            const Rect outline = HandOutlineBounds(way.turn, mirror);
            const Rect bounds{way.tip + outline.min, way.tip + outline.max};
            const Rect shown = bounds.Intersect(display);
            // Reaching in from the display's middle keeps the hand on it.
            const bool isFromOutside = (bounds.Center().x - way.tip.x) * way.tip.x > 0;
            float cost = way.cost + (isFromOutside ? kHandFromOutside : 0) +
                         kOffDisplay * (Area(bounds) - Area(shown)) + kOnControl * OnControls(shown, &object);
            for (const Rect& rect : speaker)
                cost += kOnControl * Overlap(shown, rect);
            if (cost < lowest) {
                lowest = cost;
                best = {way.tip, way.turn, mirror, bounds};
            }
        }
    return best;
}

void TutorialGuide::PointAt(const SceneObject& tapped, const SceneObject& subject, const HandPose& hand) {
    m_TappedAt = tapped;
    m_PointedAt = subject;
    const Vec2 middle = BoundsOf(tapped).Center();
    m_Marker->SetAnchoredPosition(middle);
    m_Marker->SetLocalRotation(Euler(0, 0, hand.turn));
    m_Marker->SetLocalScale({hand.mirror, 1, 1});
    // The ring is round, so the marker's turn and mirroring are the hand's alone.
    const Vec2 tip = Turned(hand.tip - middle, -hand.turn);
    m_Hand->SetAnchoredPosition({tip.x * hand.mirror, tip.y});
}

void TutorialGuide::SurveyControls() {
    const Rect display = Object().LocalRect();
    const Vec2 origin(Object().Position());
    m_Survey.origin = display.min;
    m_Survey.columns = std::max(1, static_cast<int>(std::ceil(display.Size().x / kSurveyCell)));
    const int rows = std::max(1, static_cast<int>(std::ceil(display.Size().y / kSurveyCell)));
    m_Survey.controls.assign(static_cast<std::size_t>(m_Survey.columns) * static_cast<std::size_t>(rows), nullptr);
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < m_Survey.columns; ++column) {
            const Vec2 at = display.min + (Vec2(column, row) + 0.5f) * kSurveyCell;
            const Button* button = Pointer::ButtonAt(origin + at * Canvas::PixelsPerUnit());
            // A backdrop that takes taps anywhere around a prompt is no control to keep clear of.
            if (button && Area(BoundsOf(button->Object())) < kLargestControl * Area(display))
                m_Survey.controls[m_Survey.Index(row, column)] = &button->Object();
        }
}

float TutorialGuide::OnControls(const Rect& area, const SceneObject* except) const {
    if (area.IsEmpty() || m_Survey.columns == 0)
        return 0;
    const int rows = static_cast<int>(m_Survey.controls.size()) / m_Survey.columns;
    const glm::ivec2 first = glm::max(glm::ivec2(glm::ceil((area.min - m_Survey.origin) / kSurveyCell - 0.5f)), 0);
    const glm::ivec2 last = glm::min(glm::ivec2(glm::floor((area.max - m_Survey.origin) / kSurveyCell - 0.5f)),
                                     glm::ivec2(m_Survey.columns - 1, rows - 1));
    int covered = 0;
    for (int row = first.y; row <= last.y; ++row)
        for (int column = first.x; column <= last.x; ++column) {
            const SceneObject* control = m_Survey.controls[m_Survey.Index(row, column)];
            covered += control && !(except && (control->IsInside(*except) || except->IsInside(*control)));
        }
    return static_cast<float>(covered) * kSurveyCell * kSurveyCell;
}

std::vector<Rect> TutorialGuide::SpeakerRects(float height, bool isBubbleAlone, bool hasNextButton) const {
    const Vec2 size = m_Speaker->Size();
    const float bottom = height - size.y / 2;
    std::vector<Rect> rects{{{-kBubble.x / 2, bottom}, {kBubble.x / 2, bottom + kBubble.y}}};
    if (!isBubbleAlone)
        rects.push_back({{-size.x / 2 + kPortraitInset, bottom + size.y - kPortraitSize},
                         {-size.x / 2 + kPortraitInset + kPortraitSize, bottom + size.y}});
    if (hasNextButton)
        rects.push_back({{size.x / 2 - kNextInset - kNextSize.x, bottom + kBubble.y + kNextRise},
                         {size.x / 2 - kNextInset, bottom + kBubble.y + kNextRise + kNextSize.y}});
    return rects;
}

/// She stands where she covers the least of what she speaks of and of other controls, out of the panel that holds
/// her subject where there is room, and off the bars. Where all of her would cover her subject, the bubble stands
/// alone.
void TutorialGuide::Say(const Text& speech, const std::vector<Rect>& inSight, const Rect& panel, bool hasNextButton) {
    const bool isNew = m_Speech->Shown() != speech.Str();
    if (std::exchange(m_HasNewSurvey, false) || isNew) {
        const Rect display = Object().LocalRect();
        const std::array<Rect, 2> bars{Rect{display.min, {display.max.x, display.min.y + kBarsClearance}},
                                       Rect{{display.min.x, display.max.y - kBarsClearance}, display.max}};
        const float half = m_Speaker->Size().y / 2;
        float lowest = std::numeric_limits<float>::max();
        for (const bool isBubbleAlone : {false, true}) {
            const float top = isBubbleAlone ? kBubble.y + (hasNextButton ? kNextRise + kNextSize.y : 0) : 2 * half;
            for (float height = display.min.y + half; height - half + top <= display.max.y; height += kHeightStep) {
                float cost = (isBubbleAlone ? kBubbleAlone : 0) + kMoving * std::abs(height - m_Height);
                const std::vector<Rect> rects = SpeakerRects(height, isBubbleAlone, hasNextButton);
                // Her bust may lean into the panel, as long as it covers nothing there.
                cost += kOnPanel * Overlap(rects.front(), panel);
                for (const Rect& rect : rects) {
                    for (const Rect& seen : inSight)
                        cost += kOnSubject * Overlap(rect, seen);
                    for (const Rect& bar : bars)
                        cost += kOnBars * Overlap(rect, bar);
                    cost += kOnControl * OnControls(rect);
                }
                if (cost < lowest) {
                    lowest = cost;
                    m_Height = height;
                    m_IsBubbleAlone = isBubbleAlone;
                }
            }
        }
    }
    if (isNew) {
        m_Speech->SetText(speech);
        m_SpeechAnim->Restart();
    }
    m_Portrait->SetActive(!m_IsBubbleAlone);
    m_Speaker->SetAnchoredPosition(
        {0, isNew ? m_Height : Lerp(m_Speaker->AnchoredPosition().y, m_Height, EasingStep())});
}

Rect TutorialGuide::BoundsOf(const SceneObject& object) const {
    const Rect pixels = Pointer::ScreenBounds(object);
    const Vec2 origin(Object().Position());
    return {(pixels.min - origin) / Canvas::PixelsPerUnit(), (pixels.max - origin) / Canvas::PixelsPerUnit()};
}

} // namespace ff
