// The reveal of card packs: the four cards that flip, the same four side by side, and the grid of ten packs.
#include <fmt/format.h>

#include "cards/packs/OpenPackCardScreen.h"
#include "cards/packs/PackRules.h"
#include "core/tables/MonsterData_Datatome.h"
#include "platform/animation/Easing.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/ui/Canvas.h"
#include "scene/Builders.h"
#include "scene/cards/RevealParts.h"

namespace ff::scene {

using namespace theme;

namespace {

/// The rays behind the stack of cards that flip.
constexpr float kStackRays = 1900;

/// The four cards side by side, two over two, with a mark at each one's upper right that it is new.
constexpr float kSpreadX = 232;
constexpr float kSpreadUpperY = 540;
constexpr float kSpreadLowerY = -100;
constexpr float kSpreadCardWidth = 420;
const Place kSpreadNewMark = Place::TopRight(-22, -34, 140, 60);
constexpr float kNewMarkDelay = 0.15f;

/// Over a grid cell's upper edge, from its middle.
constexpr Vec2 kGridMarkOffset{6, 96};
constexpr Vec2 kGridMarkSize{104, 44};
/// Takes the taps on the grid, with the hint over it.
const Place kGridTaps = Place::Center(0, 155, 1080, 1110);
const Place kGridHint = Place::Top(0, -130, 960, 80);

/// The fame under the cards: its total over the buttons that collect it, drawn larger.
const Place kFame = Place::Center(0, -600, 900, 320);
const Place kFameTotal = Place::Top(0, 0, 340, 110);
constexpr float kRewardBottom = 90;
constexpr float kRewardScale = 1.4f;
constexpr Vec2 kRewardButton{340, 136};

/// The kind of the card under it, and the word for a destiny card above it.
const Place kCardType = Place::Center(0, -620, 1000, 110);
const Place kDestinyCaption = Place::Center(0, 660, 900, 120);

/// The arrows at the ends of the card view's row of buttons.
constexpr Vec2 kViewArrow{160, 130};

/// The light around a card that is worth a second look; clear for any other.
Color ShineOf(const CardUI& card) {
    if (card.m_AncientArtifactGrp->IsActive())
        return kCoin;
    if (card.m_MonsterData->Rarity != ERarity::Common)
        return kRarity.at(static_cast<std::size_t>(card.m_MonsterData->Rarity));
    return card.m_IsFoil || card.m_CardBorderType >= ECardBorderType::Silver ? kWhite : kClear;
}

/// Where a card lies in the stack, by its turn.
Vec2 StackOffset(int index) {
    return Vec2(12, -12) * static_cast<float>(index);
}

/// Rays and stars behind the stack, for the card that is face up.
struct Fanfare {
    SceneObject& rays;
    SceneObject& stars;

    void Show(Color shine) const {
        if (shine.a == 0 || rays.IsActive())
            return;
        for (const auto& image : rays.GetAllBelow<Image>())
            image->m_Color = shine.WithAlpha(image->m_Color.a);
        stars.Get<ParticleSystem>()->m_Settings.colors = {shine, shine.Lighter(0.6f), kWhite};
        SetAllActive({rays, stars}, true);
    }
};

Animation& AddFlipClips(CardUI& card, int index, Fanfare fanfare) {
    constexpr float kEdgeOn = 0.17f;
    constexpr float kFlipSeconds = 0.65f;
    constexpr float kExitSeconds = 0.3f;
    Image& aura = AddAura(card);
    const auto rest = [&card, &aura, index](SceneObject& object, float) {
        card.SetIsUnlocked(false);
        aura.m_Color = kClear;
        PoseCard(object, StackOffset(index), Vec2(1), -1.2f * static_cast<float>(index));
    };
    const auto flip = [&card, &aura, index, fanfare](SceneObject& object, float t) {
        const float width = Keyed(t, {{0, 1}, {kEdgeOn, 0, EEase::InQuad}, {0.4f, 1, EEase::OutBack}});
        const float lift = Keyed(t, {{0, 1}, {0.32f, 1.2f, EEase::OutQuad}, {kFlipSeconds, 1.06f, EEase::OutBack}});
        PoseCard(object, StackOffset(index) * Keyed(t, {{0, 1}, {kEdgeOn, 0}}), {width * lift, lift},
                 Keyed(t, {{0, 0}, {kEdgeOn, 7}, {0.4f, -3}, {kFlipSeconds, 0}}));
        card.SetIsUnlocked(t >= kEdgeOn);
        if (t >= kEdgeOn)
            fanfare.Show(aura.m_Color = ShineOf(card));
    };
    const auto exit = [&card](SceneObject& object, float t) {
        card.SetIsUnlocked(true);
        const float gone = Ease(EEase::InQuad, t / kExitSeconds);
        PoseCard(object, Vec2(-1500, 350) * gone, Vec2(gone < 1 ? 1.06f : 0), 35 * gone);
    };
    return card.Object()
        .Add<Animation>()
        .AddClip({"CardDefaultAnim", 0, rest})
        .AddClip({"CardFlipAnim", kFlipSeconds, flip})
        .AddClip({"CardExitAnim", kExitSeconds, exit});
}

void BuildFlipCards(OpenPackCardScreen& screen, SceneObject& stack) {
    SceneObject& rays = AddCardGlow(stack, "Rays", Place::Size(kStackRays, kStackRays), kWhite);
    const Fanfare fanfare{rays, AddStarBurst(stack, "Stars", {kWhite})};
    screen.m_VFXList = {fanfare.rays, fanfare.stars};
    for (int index = 0; index < kCardsPerPack; ++index) {
        CardUI& card = AddCardFace(stack, fmt::format("Card{}", index), Place::Fill());
        card.Object().SetSiblingIndex(2);
        // The mark that the card is new goes with its face, and no card lies face down with it.
        card.m_CardFront->Get<DrawnWhole>()->m_Companions.push_back(screen.m_NewCardGrp);
        screen.m_CardList.push_back(card);
        screen.m_CardAnimList.push_back(AddFlipClips(card, index, fanfare));
    }
}

/// A card that springs up face first whenever it is shown.
CardUI& AddDealtCard(SceneObject& parent, int index, Vec2 position, float width) {
    constexpr float kSeconds = 0.3f;
    CardUI& card = AddCardFace(parent, fmt::format("Card{}", index),
                               Place::Center(position.x, position.y, width, CardHeight(width)));
    const auto pose = [&card, &aura = AddAura(card), position](SceneObject& object, float t) {
        aura.m_Color = ShineOf(card);
        const float entry = Ease(EEase::OutBack, t / kSeconds);
        PoseCard(object, position, {entry, Lerp(0.7f, 1.f, entry)}, 0);
    };
    card.Object().Add<Animation>().AddClip({"Deal", kSeconds, pose}).m_PlaysWhenShown = true;
    card.Object().SetActive(false);
    return card;
}

void BuildFinalCards(OpenPackCardScreen& screen, SceneObject& group) {
    SceneObject& spread = group.AddChild("Spread", Place::Fill());
    for (int index = 0; index < kCardsPerPack; ++index) {
        CardUI& card =
            AddDealtCard(spread, index, {index % 2 ? kSpreadX : -kSpreadX, index < 2 ? kSpreadUpperY : kSpreadLowerY},
                         kSpreadCardWidth);
        MakeTappable(card.Object(), true).m_OnClick.Add(screen, &OpenPackCardScreen::OnPressViewCardIndexButton, index);
        screen.m_AllEnterCardList.push_back(card);
        SceneObject& mark = AddNewMark(card.Object(), "New", kSpreadNewMark, kNewMarkDelay);
        card.m_CardFront->Get<DrawnWhole>()->m_Companions.push_back(mark);
        screen.m_AllEnterNewCardGrpList.push_back(mark);
    }
}

// The cells are placed in the hit test's own units, so that all of each card answers as that card.
void BuildGrid(OpenPackCardScreen& screen, SceneObject& group) {
    constexpr Vec2 kOrigin{-421, 600};
    constexpr Vec2 kUnit{946, -900};
    constexpr float kCardWidth = 113;
    const auto cellCenter = [&](int index) {
        const int column = index % kGridColumns;
        const float u = (static_cast<float>(column) + 0.5f) / kGridColumns - (column < kCardsPerPack ? 0.11f : 0);
        return kOrigin + kUnit * Vec2(u, -0.015f + 0.255f * static_cast<float>(index / kGridColumns));
    };
    const auto addPoint = [&](std::string name, Vec2 share) -> SceneObject& {
        const Vec2 point = kOrigin + kUnit * share;
        return group.AddChild(std::move(name), Place::Center(point.x, point.y, 0, 0));
    };
    screen.m_TestPos = addPoint("GridOrigin", {0, 0});
    screen.m_TestPos2 = addPoint("GridRight", {1, 0});
    screen.m_TestPosBtm = addPoint("GridBottom", {0, 1});

    SceneObject& cells = group.AddChild("Grid", Place::Fill());
    SceneObject& marks = group.AddChild("GridMarks", Place::Fill());
    for (int index = 0; index < kGridColumns * kGridRows; ++index) {
        const Vec2 center = cellCenter(index);
        CardUI& card = AddDealtCard(cells, index, center, kCardWidth);
        const Vec2 mark = center + kGridMarkOffset;
        card.m_CardFront->Get<DrawnWhole>()->m_Companions.push_back(
            AddNewMark(marks, fmt::format("New{}", index),
                       Place::Center(mark.x, mark.y, kGridMarkSize.x, kGridMarkSize.y), kNewMarkDelay));
    }
    SceneObject& blocker = group.AddChild("GridTaps", kGridTaps);
    MakeTappable(blocker, true).m_OnClick.Add(screen, &OpenPackCardScreen::OnPressViewCardButton);
    AddLabel(blocker, "Hint", kGridHint, Tr("Tap a card to see it up close"), kLight);
    screen.m_MultiOpenAllCardGrp = cells;
    screen.m_MultiOpenNewCardGrp = marks;
    screen.m_MultiPackViewCardBlocker = blocker;
}

void BuildFame(OpenPackCardScreen& screen, SceneObject& group) {
    SceneObject& fame = group.AddChild("Fame", kFame);
    AddPopIn(fame);
    fame.Add<DrawnWhole>().m_IsHeldAtFirstOnly = true;
    screen.m_WatchAdGrp = fame;
    screen.m_FameTotalText = AddPill(fame, "Total", kFameTotal, "icons/fame").label;

    SceneObject& holder = fame.AddChild("Reward", Place::Bottom(0, kRewardBottom, 0, 0));
    holder.SetLocalScale(kRewardScale);
    // Shrunk with the stage, the button still takes a fingertip.
    KeepFullSize(holder, kTouch / kRewardButton.y);
    const Place place = Place::Size(kRewardButton.x, kRewardButton.y);
    const PriceButton twice = AddPriceButton(holder, "Collect", place, Tr("Collect x2"), "icons/fame");
    twice.button.m_OnClick.Add(screen, &OpenPackCardScreen::OnPressWatchAd);
    screen.m_FameTotalDoubleText = twice.price.label;
    screen.m_WatchAdLoadingBtnGrp = twice.muted;
    // A beginner's press on the same button is an ordinary tap.
    SceneObject& cover = holder.AddChild("Continue", place);
    MakeTappable(cover).m_OnClick.Add(screen, &OpenPackCardScreen::OnPressButton);
    screen.m_CannotWatchAdBtnGrp = cover;
}

void BuildCaptions(OpenPackCardScreen& screen, SceneObject& group) {
    screen.m_CardTypeText = AddLabel(group, "Type", kCardType, "", kTitle.Sized(66));
    screen.m_CardTypeTextEnterAnim = AddCaptionEntry(screen.m_CardTypeText->Object());
    screen.m_DimensionCardTextEnterAnim = AddCaptionEntry(
        AddLabel(group, "Destiny", kDestinyCaption, Tr("Destiny Card"), kTitle.Sized(84).In(kDestiny.Lighter(0.55f)))
            .Object());
    // The words under a card come with its face, as its mark does.
    for (const auto& card : screen.m_CardList) {
        auto& companions = card->m_CardFront->Get<DrawnWhole>()->m_Companions;
        companions.push_back(screen.m_CardTypeTextEnterAnim->Object());
        companions.push_back(screen.m_DimensionCardTextEnterAnim->Object());
    }
}

void BuildView(OpenPackCardScreen& screen) {
    const CardView view = AddRevealCardView(screen);
    screen.m_ViewCardTypeText = view.typeText;
    screen.m_FoilTextAnim = AddFoilTextClips(screen.Object(), {view.typeText, screen.m_CardTypeText});
    SceneObject& arrows = *screen.m_ViewCardArrowGroup;
    AddIconButton(arrows, "Previous", Place::Left(0, 0, kViewArrow.x, kViewArrow.y), "icons/arrow_left")
        .button.m_OnClick.Add(screen, &OpenPackCardScreen::OnPressViewNextCard, true);
    AddIconButton(arrows, "Next", Place::Right(0, 0, kViewArrow.x, kViewArrow.y), "icons/arrow_right")
        .button.m_OnClick.Add(screen, &OpenPackCardScreen::OnPressViewNextCard, false);
}

void SetWrappers(OpenPackCardScreen& screen) {
    for (const char* edition : {"", "_foil"}) {
        for (const char* tier : kPackTierNames) {
            const std::string name = fmt::format("packs/{}{}", tier, edition);
            screen.m_PackFullSpriteList.push_back(Sprite(name));
            screen.m_PackTopSpriteList.push_back(Sprite(name + "_top"));
            screen.m_PackSpriteList.push_back(Sprite(name + "_bottom"));
        }
    }
    // Every wrapper has the same outline.
    screen.m_FoilList = {AddFoilSheen(screen.m_PackImageFull->Object(), "packs/basic"),
                         AddFoilSheen(screen.m_PackImageBtm->Object(), "packs/basic_bottom")};
}

} // namespace

void BuildPackReveal(Stage& stage) {
    auto& screen = stage.AddScreen<OpenPackCardScreen>(ELayer::Reveals, "PackReveal");
    const RevealStage reveal = AddRevealStage(screen, kDestiny.Lighter(0.3f));
    reveal.tap.m_OnClick.Add(screen, &OpenPackCardScreen::OnPressButton);
    reveal.skip.m_OnClick.Add(screen, &OpenPackCardScreen::OnPressSkipAllButton);
    screen.m_TapToContinueText = reveal.hint;
    SetWrappers(screen);
    BuildFlipCards(screen, reveal.stack);
    BuildCaptions(screen, reveal.group);
    BuildFinalCards(screen, reveal.group);
    BuildGrid(screen, reveal.group);
    BuildFame(screen, reveal.group);
    BuildView(screen);
}

} // namespace ff::scene
