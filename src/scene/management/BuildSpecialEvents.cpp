// The three events' sheets: a banner, the points, a calendar of milestones, and the page that ends the event.
#include "cards/albums/CollectionChampionScreen.h"
#include "cards/ghost/OpenGhostPackScreen.h"
#include "core/behaviours/TimeCountdown.h"
#include "management/events/SpecialEventScreen.h"
#include "management/events/SpecialEventScreenGrp.h"
#include "platform/animation/Easing.h"
#include "platform/backend/Prices.h"
#include "platform/ui/Canvas.h"
#include "scene/Builders.h"
#include "scene/floor/EventDecorations.h"
#include "scene/floor/ShopFloor.h"
#include "scene/hud/Hud.h"
#include "scene/kit/Kit.h"
#include "shopfloor/customers/CustomerWaypoint.h"

namespace ff::scene {

using namespace theme;

namespace {

// One event's fixed data. The id does more than name the event: it finds the event's prices and
// milestones, and it is the index of its screen in the list that BuildSpecialEvents fills.
struct EventLook {
    int id;
    const char* name;
    const char* title;
    /// "XXX" stands for the points that make a token.
    const char* rule;
    const char* emblem;
    const char* token;
    Color color;
};

// Shared by the events whose points come from gems spent. Pumpkin Parade has its own rule, which
// holds no "XXX" and so shows no number.
constexpr const char* kSpendRule = Term("Spend XXX gems to earn a token. A new reward opens each day!");
constexpr EventLook kLooks[]{
    {SpecialEventId::kGemGala, "GemGala", Term("Gem Gala"), kSpendRule, "events/emblem_1", "events/token_1",
     Color::Hex(0x8B5CE6)},
    {SpecialEventId::kPumpkinParade, "PumpkinParade", Term("Pumpkin Parade"),
     Term("Pumpkin spooks visit a busy shop. Tap them for tokens. A new reward opens each day!"), "events/emblem_2",
     "events/token_2", Color::Hex(0xE8701F)},
    {SpecialEventId::kSnowFestival, "SnowFestival", Term("Snow Festival"), kSpendRule, "events/emblem_3",
     "events/token_3", Color::Hex(0x2F8BDD)},
};

constexpr float kBannerHeight = 290;
constexpr float kPointsTop = kBannerHeight + kGap;
constexpr float kPointsHeight = 110;
// The sheet is stacked from the top by these sums: the banner ends at 290, the points start one
// gap below it, and the tiles start at 400 plus two gaps. A taller banner moves everything under
// it.
constexpr float kTilesTop = kPointsTop + kPointsHeight + kGap;
constexpr float kTileHeight = 450;
constexpr float kTileGap = 14;
constexpr float kClaimHeight = 100;

/// The banner: the emblem at its left, the rule beside it, and the time left in a capsule at its foot.
const Place kEmblem = Place::Left(8, 0, 300, kBannerHeight - 12);
constexpr float kEmblemSide = 250;
constexpr float kEmblemInset = 8;
// The rule starts at 316, just right of the emblem's box, which ends at 8 + 300 = 308. Its lower
// inset of 100 keeps it above the time capsule, whose top is at 24 + 68 = 92 from the foot.
const Place kRule = Place::Fill(316, 16, 24, 100);
const Place kTime = Place::BottomRight(50, 24, 610, 68);
const Place kClock = Place::Left(-4, 0, 72, 72);
const Place kTimeLine = Place::Fill(76, 0, 24, 0);
constexpr float kBannerText = 36;

/// The points: a token at the bar's left end, and the way to the shop at its right where gems count.
constexpr float kShopWidth = 280;
// The bar starts at 60 under a token that is 116 wide, so the token hides the bar's end and its
// middle lies about where the bar begins.
constexpr float kBarLeft = 60;
constexpr float kBarInset = 18;
constexpr float kBarText = 46;
const Place kToken = Place::Left(0, 0, 116, 116);

/// A day's tile: its number in a cap, the reward with its amount and the tokens it needs, and a slot at the foot for
/// the claim, a tick or a lock.
constexpr float kTileInset = 10;
const Place kDayCap = Place::TopBand(kTileInset, 52, kTileInset);
/// The cap and the tick's box are rounded alike.
constexpr float kTileCorner = 20;
const Place kDayText = Place::Fill(8, 0, 8, 0);
const Place kReward = Place::Top(0, 72, 150, 160);
const Place kRewardAmount = Place::Top(0, 234, 150, 46);
const Place kNeeded = Place::Top(8, 284, 126, 50);
// The parts of a tile fill its 450 from the top: cap 10 to 62, reward 72 to 232, amount 234 to
// 280, needed tokens 284 to 334, slot 340 to 440. A change to one height has to leave room for the
// next part.
const Place kSlot = Place::BottomBand(kTileInset, kClaimHeight, kTileInset);
constexpr float kSlotPadding = 10;
constexpr float kTick = 80;
// Runs from 66, just below the cap, down to 340, where the slot begins, so a locked tile keeps its
// day number clear and its slot is not dimmed.
const Place kVeil = Place::Fill(8, 66, 8, kClaimHeight + kTileInset);
constexpr float kLock = 72;
/// The arrows point at the current tile's reward and at the tokens it needs; the claim button lies inside its slot.
constexpr float kArrowSide = 36;
constexpr float kRewardArrowDistance = 56;
constexpr float kNeededArrowDistance = 94;
constexpr float kClaimInset = 16;

/// The page that ends the event: the emblem over the title, a thanks, the gems and the button, down its middle.
const Place kEndEmblem = Place::Center(0, 330, 560, 560);
const Place kEndTitle = Place::Center(0, -30, 900, 90);
const Place kEndMessage = Place::Center(0, -135, 820, 110);
const Place kEndGems = Place::Center(0, -290, 380, 124);
constexpr float kEndGemsText = 58;
const Place kCollect = Place::Center(0, -490, 460, 140);
// The negative inset makes the page reach 12 beyond the sheet's body on every side, so that
// nothing of the sheet shows around its edge.
constexpr float kEndPageBleed = -12;

// Builds the banner and gives the screen two handles for the time capsule: the text for an ended
// event and the running countdown.
void AddBanner(SpecialEventScreen& screen, SceneObject& body, const EventLook& look) {
    Image& ground = AddPanel(body, "Banner", Place::TopBand(0, kBannerHeight), look.color.Lighter(0.2f));
    ground.m_BottomColor = look.color.Darker(0.15f);
    SceneObject& banner = ground.Object();
    SceneObject& emblem = banner.AddChild("Emblem", kEmblem);
    // Cuts off whatever of the emblem's showpiece reaches beyond the emblem's box.
    emblem.Add<Clip>();
    Image& picture = AddShowpiece(emblem, Place::Size(kEmblemSide, kEmblemSide), look.emblem, kWhite);
    // The picture gets a new place after the showpiece is built, filling its parent up to a small
    // inset instead of keeping the size that AddShowpiece gave it.
    picture.Object().SetPlace(Place::Fill(kEmblemInset));

    TextStyle style = kLight.Sized(kBannerText);
    style.isParagraph = true;
    // The points for a token are read from the prices once, while the sheet is built, and become
    // part of the text. The prices have to be in place by then.
    const Text rule = Tr(look.rule).With("XXX", Prices::Get().SpecialEvent(look.id).pointsPerCard);
    AddLabel(banner, "Rule", kRule, rule, style);

    SceneObject& time = AddBox(banner, "Time", kTime, kInk.WithAlpha(0.45f), kRound).Object();
    AddIcon(time, "Clock", kClock, "icons/clock");
    screen.m_EventEndedText =
        AddLabel(time, "Ended", kTimeLine, Tr("The event has ended"), kLight.Sized(kBannerText)).Object();
    // Takes the same place as the "Ended" label, so the two would overlap if both were shown; the
    // screen holds one handle to each to tell them apart.
    Label& left = AddLabel(time, "Left", kTimeLine, "", kLight.Sized(kBannerText));
    auto& countdown = left.Object().Add<TimeCountdown>();
    countdown.m_TimerText = left;
    countdown.m_Prefix = Term("Ends in");
    countdown.m_Midfix = " : ";
    countdown.m_ShowDay = true;
    countdown.m_ManualTick = false;
    screen.m_EventCountdownTimer = countdown;
}

void AddPoints(SpecialEventScreen& screen, SceneObject& body, const EventLook& look) {
    // Pumpkin tokens come from tapping visitors, not from spending gems. That event therefore gets
    // no shop button, and its bar runs to the strip's right end instead of stopping 280 and a gap
    // short of it.
    const bool countsGems = look.id != SpecialEventId::kPumpkinParade;
    SceneObject& strip = body.AddChild("Points", Place::TopBand(kPointsTop, kPointsHeight));
    const Bar bar =
        AddBar(strip, "Bar", Place::Fill(kBarLeft, kBarInset, countsGems ? kShopWidth + kGap : 0, kBarInset), kCoin);
    bar.label.m_Size = kBarText;
    // Added after the bar so that it lies on top of the bar's left end.
    AddIcon(strip, "Token", kToken, look.token);
    screen.m_FillImage = bar.fill;
    screen.m_GemCardAmountText = bar.label;
    if (countsGems)
        AddButton(strip, "GoToShop", Place::Right(0, 0, kShopWidth, kTouch), Tr("Shop"), kGo)
            .button.m_OnClick.Add(screen, &SpecialEventScreen::OnPressGoToShop);
}

struct RewardLook {
    std::string picture;
    int amount;
};

// Picks a single reward to show, in the order packs, store points, special card, gems. A milestone
// with 2 packs and 50 gems would show only the 2 packs. One with none of the first three shows its
// gems, even if that is 0.
RewardLook LookOf(const Milestone& milestone) {
    static const List<const char*> kPacks{"packs/basic",     "packs/rare",          "packs/epic",
                                          "packs/legendary", "packs/basic_foil",    "packs/rare_foil",
                                          "packs/epic_foil", "packs/legendary_foil"};
    // packKind is an index into the table above, so it has to lie between 0 and 7.
    if (milestone.packs > 0)
        return {kPacks[milestone.packKind], milestone.packs};
    if (milestone.storePoints > 0)
        return {"icons/store_point", milestone.storePoints};
    // specialCard is the card's number and not a count: a value of 3 gives the picture
    // "cards/special_3" with an amount of 1.
    if (milestone.specialCard > 0)
        return {std::string("cards/special_") + std::to_string(milestone.specialCard), 1};
    return {"icons/gems_pile", milestone.gems};
}

// Builds one day's tile and appends to the screen's milestone and widget lists. All of them are
// read by the same index, so tiles have to be added once each and in order, starting at 0.
void AddTile(SpecialEventScreen& screen, SceneObject& tile, int index, const Milestone& milestone,
             const EventLook& look) {
    screen.AddMilestone(milestone);
    const RewardLook reward = LookOf(milestone);
    SceneObject& cap = AddBox(tile, "Day", kDayCap, look.color, kTileCorner).Object();
    AddLabel(cap, "Label", kDayText, Tr("Day XXX").With("XXX", index + 1), kLight.Sized(32));
    AddIcon(tile, "Reward", kReward, reward.picture);
    // The whole tile takes the tap and passes its index, which counts from 0, while the cap shows
    // index + 1: Day 1 reports 0.
    MakeTappable(tile, true).m_OnClick.Add(screen, &SpecialEventScreen::OnPressClaimReward, index);

    const Handle<Label> amount =
        AddLabel(tile, "Amount", kRewardAmount, "X " + Text::Number(reward.amount), kBody.Sized(36));
    const Amount needed = AddAmount(tile, "Needed", kNeeded, look.token, kBody.Sized(34));
    screen.m_RewardAmountTextList.push_back(amount);
    screen.m_RewardRequirementTextList.push_back(needed.label);

    // The slot reads "Claim" until a tick, a lock or the claim button covers it.
    SceneObject& well = AddWell(tile, "Slot", kSlot).Object();
    AddLabel(well, "Label", Place::Fill(kSlotPadding), Tr("Claim"), kBody.In(kMuted));
    SceneObject& tick = AddBox(tile, "Claimed", kSlot, kBuy.Mixed(kWhite, 0.75f), kTileCorner).Object();
    AddPopIn(AddTick(tick, Place::Size(kTick, kTick)), 0.2f);
    // The lock group fills the tile and brings a well of its own in the slot's place. That second
    // well covers the word "Claim" below it, and hiding the group uncovers it again.
    SceneObject& lock = tile.AddChild("Locked", Place::Fill());
    AddBox(lock, "Veil", kVeil, kWhite.WithAlpha(0.35f), 0);
    AddIcon(AddWell(lock, "Slot", kSlot).Object(), "Lock", Place::Size(kLock, kLock), "icons/lock");
    // The slot's well is stored as the place for the calendar's one claim button, which belongs to
    // no tile.
    screen.m_ClaimRewardBtnPosList.push_back(well);
    screen.m_TickImageList.push_back(tick);
    screen.m_LockImageList.push_back(lock);
}

/// Its tip is so far left of wherever it is put.
SceneObject& AddArrow(SceneObject& parent, std::string name, float distance) {
    // The arrow's own object has no size, so placing it means placing a point. The icon hangs to
    // the left of that point: for a distance of 56 its middle is at -56 - 18 = -74 and it spans
    // -92 to -56, which puts the tip at -56.
    SceneObject& arrow = parent.AddChild(std::move(name), Place::Size(0, 0));
    Image& icon = AddIcon(arrow, "Icon", Place::Center(-distance - kArrowSide / 2, 0, kArrowSide, kArrowSide),
                          "icons/arrow_right");
    icon.m_Color = kCoin;
    // The pulse acts on the icon, so the outer object stays free to be moved by the screen.
    AddPulse(icon.Object(), 0.12f);
    return arrow;
}

// Two rows, each centred.
void AddCalendar(SpecialEventScreen& screen, SceneObject& body, const EventLook& look) {
    const List<Milestone> milestones = LoadMilestones(look.id);
    const int count = milestones.Count();
    // Rounds up, so the upper row takes the extra tile: 7 milestones make 4 above and 3 below.
    // There has to be at least one milestone, since the pitch is divided by this number.
    const int columns = (count + 1) / 2;
    // The added gap makes up for the one that each tile gives off its width, so a full row
    // measures exactly kRowWidth.
    const float pitch = (kRowWidth + kTileGap) / static_cast<float>(columns);
    SceneObject& calendar = body.AddChild("Calendar", Place::TopBand(kTilesTop, 2 * kTileHeight + kGap));
    for (int index = 0; index < count; ++index) {
        const bool isUpper = index < columns;
        const int inRow = isUpper ? columns : count - columns;
        // Centres a row of inRow tiles on 0. With 4 in the upper row the factors of pitch are
        // -1.5, -0.5, 0.5 and 1.5; with 3 in the lower row they are -1, 0 and 1. The lower row
        // uses the same pitch, so its tiles are as wide as the upper ones.
        const float x = pitch * static_cast<float>(2 * (index % columns) + 1 - inRow) / 2;
        const Place place = Place::Top(x, isUpper ? 0 : kTileHeight + kGap, pitch - kTileGap, kTileHeight);
        SceneObject& tile = AddCard(calendar, "Day" + std::to_string(index + 1), place);
        AddTile(screen, tile, index, milestones[index], look);
    }

    // The arrows and the claim button exist once for the whole calendar and follow the tiles, so
    // that they lie above them.
    screen.m_ArrowGrp1 = AddArrow(calendar, "RewardArrow", kRewardArrowDistance);
    screen.m_ArrowGrp2 = AddArrow(calendar, "NeededArrow", kNeededArrowDistance);
    const TextButton claim =
        AddButton(calendar, "Claim", Place::Size(pitch - kTileGap - kClaimInset, kClaimHeight), Tr("Claim"));
    // Passes no index, unlike a tap on a tile: the screen itself has to know which reward is the
    // current one.
    claim.button.m_OnClick.Add(screen, &SpecialEventScreen::OnPressClaimCurrentReward);
    AddBadge(claim.object);
    screen.m_ClaimRewardBtn = claim.object;
}

// Builds the note that tells why a reward can't be claimed. It takes the exact place of the points
// strip and is added after it, so it covers the strip while it shows.
void AddRefusal(SpecialEventScreen& screen, SceneObject& body) {
    constexpr float kSeconds = 2.2f;
    screen.m_ErrorTextList = {Term("You have claimed this reward"), Term("This reward opens on a later day"),
                              Term("Claim the earlier rewards first"), Term("You need more tokens")};
    SceneObject& note = AddPanel(body, "Refusal", Place::TopBand(kPointsTop, kPointsHeight), kRefuse).Object();
    screen.m_ErrorText = AddLabel(note, "Label", Place::Fill(kMargin, 0, kMargin, 0), "", kLight);
    screen.m_ErrorTextGrp = note;
    // The group is captured by reference to the component on the note, which also holds the
    // animation that runs this clip. kSeconds needs no capture because it is constexpr.
    const auto fade = [&group = note.Add<CanvasGroup>()](SceneObject&, float seconds) {
        // Fades in over 0.12 seconds, stays full until 2.2 - 0.3 = 1.9 and is gone at 2.2, the
        // length of the clip.
        group.m_Alpha = Keyed(seconds, {{0, 0}, {0.12f, 1}, {kSeconds - 0.3f, 1}, {kSeconds, 0}});
    };
    note.Add<Animation>().AddClip({"Show", kSeconds, fade}).m_PlaysWhenShown = true;
}

// Builds the page that takes the sheet's place once the event is over. It has to be added last so
// that it covers the banner, the points, the calendar and the refusal.
void AddEndPage(SpecialEventScreen& screen, SceneObject& body, const EventLook& look) {
    Image& ground = AddBox(body, "EndPage", Place::Fill(kEndPageBleed), kSheet, 0);
    // Keeps taps from reaching the tiles and buttons that lie under the page.
    ground.m_BlocksPointer = true;
    SceneObject& page = ground.Object();
    AddShowpiece(page, kEndEmblem, look.emblem, look.color);
    AddLabel(page, "Title", kEndTitle, Tr("The event has ended"), kHeading.Sized(62));
    AddLabel(page, "Message", kEndMessage, Tr("Thanks for taking part! Your tokens turn into gems."),
             kParagraph.In(kSoftInk));
    screen.m_EventEndedRewardAmountText = AddPill(page, "Gems", kEndGems, "icons/gem").label;
    screen.m_EventEndedRewardAmountText->m_Size = kEndGemsText;
    AddButton(page, "Collect", kCollect, Tr("Collect"))
        .button.m_OnClick.Add(screen, &SpecialEventScreen::OnPressCloseEventEndScreen);
    // The page starts hidden; the screen shows it through the handle stored next.
    page.SetActive(false);
    screen.m_EventEndScreenGroup = page;
}

// Builds one event's sheet and returns its screen. The three screens share the HUD's single event
// button and badge, while each has its own decorations on the shop floor. Both the Hud and the
// ShopFloor are looked up here, so they have to be ready first.
SpecialEventScreen& AddEvent(Stage& stage, const EventLook& look) {
    auto& screen = stage.AddScreen<SpecialEventScreen>(ELayer::Sheets, look.name);
    screen.m_EventScreenIndex = look.id;
    screen.m_SpecialEventBtn = Stage::Get<Hud>().m_SpecialEvent.object;
    screen.m_NotificationGrp = Stage::Get<Hud>().m_SpecialEvent.badge;
    screen.m_SpecialEventShopDeco = AddEventDecorations(Stage::Get<ShopFloor>(), look.name, look.id);
    stage.Link(screen.m_OpenGhostPackScreen);
    stage.Link(screen.m_CollectionChampionScreen);
    stage.Link(screen.m_CustomerManager);

    SceneObject& body = AddSheet(screen, Tr(look.title), ESheetHeight::Fixed).body;
    AddBanner(screen, body, look);
    AddPoints(screen, body, look);
    AddCalendar(screen, body, look);
    AddRefusal(screen, body);
    AddEndPage(screen, body, look);
    return screen;
}

} // namespace

// Puts a group on the HUD's event button that takes its clicks and knows the three screens. The
// button's object and its click handler are used at once, so the HUD has to be built before this
// runs.
void BuildSpecialEvents(Stage& stage) {
    const HudButton& button = Stage::Get<Hud>().m_SpecialEvent;
    auto& events = button.object->Add<SpecialEventScreenGrp>();
    button.button->m_OnClick.Add(events, &SpecialEventScreenGrp::OnPressSpecialEventButton);
    // Screens are stored by event id and not by their order in kLooks. Three looks give four
    // slots, so ids have to stay within 0 to 3, and one slot remains empty. The list has to be
    // sized before the loop writes into it.
    events.m_SpecialEventScreenList.resize(std::size(kLooks) + 1);
    for (const EventLook& look : kLooks)
        events.m_SpecialEventScreenList[look.id] = AddEvent(stage, look);
}

} // namespace ff::scene
