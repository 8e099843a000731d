// The magic circle, the spirit who lives in it, and the prompts that lead to a reborn.
#include <cmath>
#include <fmt/format.h>

#include "cards/reborn/MagicCircleScreen.h"
#include "management/inventory/NotEnoughGoldGemScreen.h"
#include "scene/Builders.h"
#include "scene/cards/CardView.h"
#include "scene/cards/MagicCircleParts.h"
#include "scene/hud/Hud.h"
#include "scene/kit/DialogBox.h"

namespace ff::scene {

using namespace theme;

namespace {

using Screen = MagicCircleScreen;

/// An artifact's slot: a glow behind the card, and while it is missing a cover with its shape over a lock.
constexpr float kSlotGlow = 620;
constexpr float kCoverCorner = 18;
// Raised 40 above the middle, which puts the shape's lower edge 60 below it and leaves the foot of
// the cover to the lock.
const Place kShape = Place::Center(0, 40, 200, 200);
const Place kSlotLock = Place::Bottom(0, 26, 76, 76);
/// The slots' middles, from the circle's.
constexpr Vec2 kSlotOffset{185, 215};

/// Under the circle: a hint over the reborn button, which has a lock at its left while it is refused.
const Place kFoot = Place::Center(0, -585, 980, 300);
const Place kFootHint = Place::TopBand(0, 110);
// In the foot's 300 units the button reaches up to 170 and the hint comes down to 190, so 20 stay
// free between them.
const Place kRebornButton = Place::Bottom(0, 10, 560, 160);
const Place kButtonLock = Place::Left(34, 0, 84, 84);

/// The circle's heart with the seal over it, the title above the circle, and the round buttons at its sides.
constexpr float kHeart = 140;
// A little wider than the heart's 140, so that the seal hides it; the pulse of the heart plays
// underneath.
constexpr float kSeal = 156;
constexpr float kSealInset = 30;
const Place kCircleTitle = Place::Top(0, 90, 740, 120);
constexpr float kCornerInset = 36;
constexpr float kCornerTop = 96;
constexpr float kCornerButton = 110;

/// A card of points: a heading over lines a step apart.
const Place kPointsHeading = Place::TopBand(18, 64, 16);
// The heading ends at 18 + 64 = 82, so the first line starts 12 below it.
constexpr float kFirstLineTop = 94;
// Eight lines are the most that fit a column of the confirmation: the eighth ends at 94 + 7 * 80 +
// 76 = 730 of 740, and a ninth would run out at 810.
constexpr float kLineStep = 80;
constexpr float kLineHeight = 76;
constexpr float kLineInset = 16;

/// The information: a text over the points that pay most.
constexpr Vec2 kInfoSize{880, 840};
const Place kInfoText = Place::TopBand(0, 260, 20);
const Place kSources = Place::BottomBand(0, 550);

/// The confirmation: the prize in a band, over what is kept beside what is given up.
constexpr Vec2 kConfirmationSize{1000, 1190};
constexpr float kPrizeHeight = 270;
const Place kPrizeCaption = Place::TopBand(22, 60);
const Place kPrizePoints = Place::Bottom(20, 30, 600, 140);
// The prize band's 270 and a gap of 24.
constexpr float kUnderPrize = 294;
constexpr Vec2 kColumn{490, 740};

// Hands the screen its conversation box and three sets of lines. The lines are stored as terms,
// while the speaker's name goes through Tr right away.
void AddSpirit(Screen& screen, SceneObject& group) {
    screen.m_Conversation = AddDialogBox(group, "portraits/spirit", Tr("Spirit of the Circle")).conversation;
    screen.m_FirstArtifactText = {
        Term("Ahh... fresh air! Nine hundred years in a card pack, and not one of you shuffled gently."),
        Term("I am the spirit of this circle. I kept the very first card shop. We sold them on stone tablets."),
        Term("My four artifacts were packed by mistake. You have found one. Three are still sealed in."),
        Term("Bring all four here, and I will show you how a shopkeeper gets a second life."),
    };
    screen.m_CollectedAllArtifactText = {
        Term("Sun, moon, star and hourglass. All four! I would weep, if I still had the plumbing."),
        Term("The circle can now turn time back to your opening day. Coins, shelves and album: all gone."),
        Term("But nothing you did is wasted. It returns as destiny points, which buy powers that last forever."),
        Term("The greater your shop, the more points. Take your time. I am very good at waiting."),
    };
    screen.m_CollectedAllArtifactSecondText = {
        Term("You again! I never forget a face, even when it hasn't happened yet."),
        Term("The circle is ready, and it grows more generous each time. Shall we go round once more?"),
    };
}

// Builds one slot and adds one entry to each of three lists: the glow, the card and the cover. The
// entries share an index, so the slots must be added in order from 0.
void AddSlot(Screen& screen, SceneObject& circle, int slot) {
    const Vec2 at = ArtifactSlotPosition(slot);
    SceneObject& object = circle.AddChild(
        fmt::format("Slot{}", slot), Place::Center(at.x, at.y, kArtifactCardWidth, CardHeight(kArtifactCardWidth)));
    // The glow is a child of the circle and not of the slot; inside the slot it could lie over a
    // neighbour's card.
    SceneObject& glow =
        AddCardGlow(circle, fmt::format("Glow{}", slot), Place::Center(at.x, at.y, kSlotGlow, kSlotGlow), kCoin);
    glow.SetSiblingIndex(1); // Over the runes, behind every card.
    screen.m_UnlockedLockList.push_back(glow);
    screen.m_CardList.push_back(AddCardFace(object, "Card", Place::Fill()));
    // Added after the card, so it covers the whole face for as long as it is active.
    Image& cover = AddPanel(object, "Lock", Place::Fill(), kInk.Mixed(kHeader, 0.3f), kCoverCorner);
    cover.m_OutlineColor = kDestiny;
    SceneObject& lock = cover.Object();
    // The pictures are numbered from 1, so slot 0 shows artifacts/1 and slot 3 shows artifacts/4.
    Image& shape = AddIcon(lock, "Shape", kShape, fmt::format("artifacts/{}", slot + 1));
    shape.m_IsGreyed = true;
    shape.m_Color = kDestiny.Lighter(0.5f).WithAlpha(0.7f);
    AddIcon(lock, "Icon", kSlotLock, "icons/lock");
    screen.m_LockList.push_back(lock);
}

// A sideways shake that starts at up to 26 units and dies away to exactly 0 at 0.45 seconds. It
// sets the position outright instead of adding to it, so it suits only an object that rests at
// zero, as the filled Locked group does.
Animation& AddRefusal(SceneObject& object) {
    constexpr float kSeconds = 0.45f;
    return object.Add<Animation>().AddClip(
        {"Shake", kSeconds, [](SceneObject& target, float t) {
             target.SetAnchoredPosition({26 * (1 - t / kSeconds) * std::sin(t * 45), 0});
         }});
}

// Two groups fill the same foot, one for the refused and one for the ready circle, with their
// buttons in the same place. Both are handed to the screen and neither is hidden here, so showing
// just one of them is up to the screen.
void AddRebornButtons(Screen& screen, SceneObject& group) {
    SceneObject& foot = group.AddChild("Foot", kFoot);
    const TextStyle hintStyle = kParagraph.In(kWhite);

    SceneObject& locked = foot.AddChild("Locked", Place::Fill());
    AddLabel(locked, "Hint", kFootHint, Tr("Find all four artifacts in card packs."), hintStyle);
    const TextButton refused = AddButton(locked, "LockedReborn", kRebornButton, Tr("Reborn"), kMuted);
    AddIcon(refused.face, "Lock", kButtonLock, "icons/lock");
    // The refused button is muted in colour only. It still takes presses, so that a press can be
    // answered.
    refused.button.m_OnClick.Add(screen, &Screen::OnPressLockedBtn);
    screen.m_LockedBtnGrp = locked;
    // The shake is on the whole group, so the hint moves together with the button.
    screen.m_LockedBtnAnim = AddRefusal(locked);

    SceneObject& ready = foot.AddChild("Ready", Place::Fill());
    AddLabel(ready, "Hint", kFootHint, Tr("The circle is awake. A new life is waiting."), hintStyle);
    const TextButton reborn = AddButton(ready, "Reborn", kRebornButton, Tr("Reborn"), kDestiny);
    AddPulse(reborn.object, 0.03f);
    reborn.button.m_OnClick.Add(screen, &Screen::OnPressRebornBtn);
    screen.m_RebornBtnGrp = ready;
    // Both labels get the same size, so the word does not change when one group takes the other's
    // place.
    refused.label.m_Size = reborn.label.m_Size = kTitle.size;
}

// Children are added from back to front: the sky, the circle with its runes, slots, heart and
// seal, and then the title and buttons, which stay outside the circle and so do not pop in with
// it.
void AddCircle(Screen& screen, SceneObject& group) {
    AddNightSky(group);
    SceneObject& circle = group.AddChild("Circle", Place::Center(0, kCircleLift, kCircleSize, kCircleSize));
    AddPopIn(circle);
    // The runes have to be the circle's first child, because AddSlot inserts each glow at index 1,
    // directly over them.
    AddSpin(AddIcon(circle, "Runes", Place::Fill(), "artifacts/circle").Object(), 5);
    for (int slot = 0; slot < Screen::kArtifactCount; ++slot)
        AddSlot(screen, circle, slot);
    AddPulse(AddIcon(circle, "Heart", Place::Size(kHeart, kHeart), "icons/destiny").Object());
    // Comes after the heart so that it lies over it. The screen gets the seal as its lock group,
    // with the icon inside, so both go together.
    screen.m_LockGrp = AddPanel(circle, "Seal", Place::Size(kSeal, kSeal), kHeader, kRound).Object();
    AddIcon(*screen.m_LockGrp, "Icon", Place::Fill(kSealInset), "icons/lock");

    AddLabel(group, "Title", kCircleTitle, Tr("Magic Circle"), kTitle.Sized(80));
    AddIconButton(group, "Info", Place::TopLeft(kCornerInset, kCornerTop, kCornerButton, kCornerButton), "icons/info")
        .button.m_OnClick.Add(screen, &Screen::OnPressInfoPointButton);
    AddIconButton(group, "Close", Place::TopRight(kCornerInset, kCornerTop, kCornerButton, kCornerButton),
                  "icons/close", kRefuse)
        .button.m_OnClick.Add(screen, &ModalScreen::CloseScreen);
    AddRebornButtons(screen, group);
}

// A line of a points card: the name of its icon, and a term that AddPoints translates.
struct Point {
    const char* icon;
    const char* term;
};

/// A card with a heading over lines that each have an icon.
void AddPoints(SceneObject& parent, std::string name, const Place& place, Text heading, Color color,
               const List<Point>& points) {
    SceneObject& card = AddCard(parent, std::move(name), place);
    AddLabel(card, "Heading", kPointsHeading, std::move(heading), kHeading.In(color.Darker(0.15f)));
    for (int line = 0; line < points.Count(); ++line) {
        const Place band =
            Place::TopBand(kFirstLineTop + kLineStep * static_cast<float>(line), kLineHeight, kLineInset);
        Label& label = AddAmount(card, fmt::format("Line{}", line), band, points[line].icon, kBody.Sized(34)).label;
        label.SetText(Tr(points[line].term));
        // A long line takes two rows before it shrinks.
        label.m_IsParagraph = true;
    }
}

// Hides a finished prompt and returns its group, so that a builder can store it in the same
// statement. All three prompts of this screen start hidden this way.
SceneObject& Hidden(const Panel& prompt) {
    prompt.group.SetActive(false);
    return prompt.group;
}

void AddInfo(Screen& screen, SceneObject& group) {
    const Panel prompt = AddPrompt(group, Tr("Destiny Points"), kInfoSize, "Information");
    // The prompt is a group within this screen and not a screen of its own, so its close button
    // needs a handler of its own; the circle's close button uses CloseScreen.
    prompt.close.m_OnClick.Add(screen, &Screen::OnPressCloseInfoPointScreen);
    AddLabel(prompt.body, "Text", kInfoText,
             Tr("Being reborn starts your shop again and pays destiny points for all you achieved. They buy powers "
                "that last forever."),
             kParagraph);
    AddPoints(prompt.body, "Sources", kSources, Tr("More points for"), kDestiny,
              {{"icons/albums", Term("Different cards in your album")},
               {"icons/card", Term("Every copy of a card")},
               {"icons/upgrades", Term("Upgrade and shelf levels")},
               {"icons/coin", Term("Your highest coin balance")},
               {"icons/magic_circle", Term("Every earlier life")}});
    screen.m_InfoScreen = Hidden(prompt);
}

void AddConfirmation(Screen& screen, SceneObject& group) {
    const Panel prompt = AddPrompt(group, Tr("Reborn"), kConfirmationSize, "Confirmation");
    prompt.close.m_OnClick.Add(screen, &Screen::OnPressCloseRebornScreen);
    Image& prize = AddPanel(prompt.body, "Prize", Place::TopBand(0, kPrizeHeight), kDestiny);
    prize.m_BottomColor = kHeader;
    AddLabel(prize.Object(), "Caption", kPrizeCaption, Tr("You will receive"), kLight);
    // The label gets no text here; the screen keeps it to fill in the points.
    screen.m_DPGetAmountText =
        AddAmount(prize.Object(), "Points", kPrizePoints, "icons/destiny", kTitle.Sized(100)).label;

    // Every line holds for the reborn itself: the gem-bought storage stays, and a stand keeps only a destiny card.
    AddPoints(prompt.body, "Kept", Place::TopLeft(0, kUnderPrize, kColumn.x, kColumn.y), Tr("You keep"), kBuy,
              {{"icons/gem", Term("Gems")},
               {"icons/store_point", Term("Store points")},
               {"icons/destiny", Term("Destiny Powers")},
               {"upgrades/storage_basic", Term("Storage bought with gems")},
               {"icons/magic_circle", Term("Destiny Album")},
               {"shelves/stand", Term("Destiny cards on stands")},
               {"packs/ghost", Term("Ghost Cards")},
               {"icons/crown", Term("Champion Album")}});
    // Stands are listed in both columns on purpose: destiny cards on them are kept, normal cards
    // are given up. A change to what a reborn clears has to be matched in these two lists by hand.
    AddPoints(prompt.body, "Lost", Place::TopRight(0, kUnderPrize, kColumn.x, kColumn.y), Tr("You give up"), kRefuse,
              {{"icons/coin", Term("Coins and fame")},
               {"icons/door", Term("Rooms and shelves")},
               {"icons/upgrades", Term("Other upgrades")},
               {"icons/packs", Term("Stock and packs")},
               {"icons/albums", Term("Card Album")},
               {"shelves/stand", Term("Normal cards on stands")}});
    // Both prompts that lead to a reborn call the same handler. The flag tells them apart: true
    // from this confirmation, false from the first-time prompt.
    AddAnswer(prompt.body, "Confirm", EAnswer::Only, Tr("Be reborn"), kDestiny)
        .m_OnClick.Add(screen, &Screen::OnPressConfirmReborn, true);
    screen.m_RebornConfirm = Hidden(prompt);
}

void AddFirstTimePrompt(Screen& screen, SceneObject& group) {
    const Panel prompt = AddPrompt(group, Tr("Are you sure?"), kPitchSize, "FirstTime");
    // Closing the prompt and answering "Not yet" run the same handler, so the two ways of backing
    // out cannot differ.
    prompt.close.m_OnClick.Add(screen, &Screen::OnPressCloseFirstTimeUserPromptScreen);
    AddPitch(prompt.body, "artifacts/4", kDestiny,
             Tr("Your shop starts again from its first day. This can't be undone."));
    AddAnswer(prompt.body, "Cancel", EAnswer::Left, Tr("Not yet"), kGo)
        .m_OnClick.Add(screen, &Screen::OnPressCloseFirstTimeUserPromptScreen);
    AddAnswer(prompt.body, "Confirm", EAnswer::Right, Tr("Be reborn"), kDestiny)
        .m_OnClick.Add(screen, &Screen::OnPressConfirmReborn, false);
    screen.m_FirstTimeUserPrompt = Hidden(prompt);
}

} // namespace

// Even slots are on the left and the first two are on top, with y growing upwards: slot 0 is at
// (-185, 215), slot 1 at (185, 215), slot 2 at (-185, -215) and slot 3 at (185, -215).
Vec2 ArtifactSlotPosition(int slot) {
    return {slot % 2 == 0 ? -kSlotOffset.x : kSlotOffset.x, slot < 2 ? kSlotOffset.y : -kSlotOffset.y};
}

// Among the prompts, as an artifact is found in the middle of a pack's reveal.
void BuildMagicCircle(Stage& stage) {
    auto& screen = stage.AddScreen<Screen>(ELayer::Prompts, "MagicCircle");
    SceneObject& group = screen.Object().AddChild("Screen", Place::Fill());
    screen.m_ScreenGroup = group;
    // The order of these calls is the order of the layers within the group: the prompts lie over
    // the circle, the spirit over the prompts, and the artifact's reveal over them all.
    AddCircle(screen, group);
    AddInfo(screen, group);
    AddConfirmation(screen, group);
    AddFirstTimePrompt(screen, group);
    AddSpirit(screen, group);
    AddArtifactReveal(screen, group);
    // Built on the system layer instead of in the group, so it does not depend on the group being
    // shown.
    AddRebornSequence(screen, stage.Layer(ELayer::System));

    // Fetched during the build, so the HUD must already be there.
    const HudButton& button = Stage::Get<Hud>().m_MagicCircle;
    button.Opens(screen);
    screen.m_MagicCardBtn = button.object;
    // This link runs the other way, from the prompt about missing gold or gems to the circle. It
    // waits for the end of the build, so the two screens can be built in either order.
    stage.AfterBuild([&screen] { Stage::Get<NotEnoughGoldGemScreen>().m_MagicCircleScreen = screen; });
}

} // namespace ff::scene
