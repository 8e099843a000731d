// The three albums behind the bar's first button, the panel that sorts them, and the albums that stands pick from.
#include "scene/cards/SelectionAlbum.h"

#include <fmt/format.h>

#include "cards/albums/CollectionChampionScreen.h"
#include "cards/albums/CollectionScreen.h"
#include "cards/albums/CollectionSortingScreen.h"
#include "cards/pedestals/ViewGhostCardScreen.h"
#include "management/upgrades/UpgradeDestinyPowerScreen.h"
#include "platform/animation/Animator.h"
#include "scene/Builders.h"
#include "scene/cards/CardView.h"
#include "scene/hud/Hud.h"

namespace ff::scene {

using namespace theme;

namespace {

/// Each remembers its own order.
enum class EAlbum { Normal, Destiny, NormalSelection, DestinySelection };

constexpr int kColumns = 4;
constexpr int kRows = kVariantsPerMonster / kColumns;
constexpr float kCardWidth = 222;
/// A card, and its count below it.
constexpr Vec2 kCell{243, 346};
constexpr float kTabsHeight = 100;
constexpr float kInfoHeight = 100;
constexpr float kPagerHeight = 110;
constexpr Color kNormalPage = Color::Hex(0xEBD9B4);
constexpr Color kDestinyPage = Color::Hex(0xD5C2FA);
constexpr Color kChampionPage = Color::Hex(0xFFE193);

/// A page stands clear of the pager. Its slots sit a little below their rows' middles.
constexpr float kPageFoot = 12;
constexpr float kSlotY = -4;
/// A count in a capsule on a card's lower edge, its text reaching a little past the capsule.
const Place kCount = Place::Bottom(0, 4, 124, 42);
const Place kCountText = Place::Fill(8, -4, 8, -4);

/// The pager: the page's number between its arrows, and a leap of ten at either end.
constexpr float kPagerArrowX = 235;
constexpr Vec2 kPagerArrow{170, kPagerHeight};
constexpr Vec2 kPageNumber{280, 90};
constexpr Vec2 kLeap{164, kPagerHeight};

/// The sort button at the header's left, the count of cards collected at the info line's left and a shortcut at its
/// right.
const Place kSortButton = Place::TopLeft(24, 20, 100, 100);
const Place kCollected = Place::Left(8, 0, 596, 64);
const Place kShortcut = Place::Right(0, 0, 380, 84);
constexpr Vec2 kShortcutCaption{346, 60};
/// Where the champion album has no tabs.
const Place kCrown = Place::Top(0, 4, 92, 92);
/// The tabs stand a little into the header.
constexpr float kTabsTop = -5;

/// The sorting panel: a column of buttons, each with an icon at its left, and a ring round the current one with a
/// tick at its right.
constexpr Vec2 kOrderButton{620, 124};
constexpr float kOrderStep = 146;
constexpr float kOrderTop = 10;
constexpr float kOrderInset = 20;
const Place kOrderIcon = Place::Left(22, 0, 84, 84);
constexpr float kMarkerMargin = 20;
constexpr float kMarkerCorner = kCorner + 10;
constexpr float kMarkerOutline = 10;
const Place kMarkerCheck = Place::Right(40, 4, 70, 70);

Place InfoBand(float top) {
    return Place::TopBand(top, kInfoHeight);
}

/// The page with its twelve slots, between `top` and the pager. Returns the slots.
template <class Album>
List<SceneObject*> AddPage(Album& album, SceneObject& body, float top, Color color) {
    SceneObject& page = AddBox(body, "Page", Place::Fill(0, top, 0, kPagerHeight + kPageFoot), color).Object();
    List<SceneObject*> slots;
    for (int slot = 0; slot < kVariantsPerMonster; ++slot) {
        // The rows spread over the page, which is taller without tabs.
        Place place = Place::Center((static_cast<float>(slot % kColumns) - 1.5f) * kCell.x, kSlotY, kCell.x, kCell.y);
        place.anchorMin.y = place.anchorMax.y = 1 - (static_cast<float>(slot / kColumns) + 0.5f) / kRows;
        SceneObject& object = page.AddChild(fmt::format("Slot{}", slot), place);
        MakeTappable(object).m_OnClick.Add(album, &Album::OnPressViewCard, slot);
        CardUI& card = AddCardFace(object, "Card", Place::Top(0, 0, kCardWidth, CardHeight(kCardWidth)));
        album.m_CardList.push_back(card);
        // What is missing lies faint, so that what is there stands out.
        card.m_CardBack->Get<Image>()->m_Color.a = 0.4f;
        slots.push_back(&object);
    }
    return slots;
}

/// A capsule on the card's lower edge, there only while it has a count to show.
Label& AddCount(SceneObject& slot) {
    Image& capsule = AddBox(slot, "Count", kCount, kHeader, kRound);
    Label& count = AddLabel(capsule.Object(), "Text", kCountText, "", kBody.Sized(32).In(kWhite));
    slot.Add<Animator>(
        [&capsule, &count](const Animator&, float, float) { capsule.SetEnabled(!count.Shown().empty()); });
    return count;
}

/// Makes a second button grey whenever the first is.
void MuteAlong(const KitButton& follower, SceneObject& muted) {
    follower.muted.SetParent(&muted);
    follower.muted.SetActive(true);
}

template <class Album>
SceneObject& AddPager(Album& album, SceneObject& body) {
    SceneObject& pager = body.AddChild("Pager", Place::BottomBand(0, kPagerHeight));
    const IconButton previous = AddIconButton(
        pager, "Previous", Place::Center(-kPagerArrowX, 0, kPagerArrow.x, kPagerArrow.y), "icons/arrow_left");
    const IconButton next =
        AddIconButton(pager, "Next", Place::Center(kPagerArrowX, 0, kPagerArrow.x, kPagerArrow.y), "icons/arrow_right");
    previous.button.m_OnClick.Add(album, &Album::OnPressPrevious);
    next.button.m_OnClick.Add(album, &Album::OnPressNext);
    album.m_OnFirstPageGrp = previous.muted;
    album.m_OnLastPageGrp = next.muted;
    album.m_PageText = AddLabel(pager, "Number", Place::Size(kPageNumber.x, kPageNumber.y), "", kHeading.Sized(52));
    return pager;
}

void AddLeaps(CollectionScreen& album, SceneObject& pager) {
    const TextButton back = AddButton(pager, "PreviousTen", Place::Left(0, 0, kLeap.x, kLeap.y), "-10", kGo);
    const TextButton on = AddButton(pager, "NextTen", Place::Right(0, 0, kLeap.x, kLeap.y), "+10", kGo);
    back.button.m_OnClick.Add(album, &CollectionScreen::OnPressPreviousTen);
    on.button.m_OnClick.Add(album, &CollectionScreen::OnPressNextTen);
    MuteAlong(back, *album.m_OnFirstPageGrp);
    MuteAlong(on, *album.m_OnLastPageGrp);
}

void AddView(AlbumScreen& album, SceneObject& parent) {
    const CardView view = AddCardView(parent, album.Object().Name() + "Card");
    for (Button* wayOut : view.group.GetAllBelow<Button>())
        wayOut->m_OnClick.Add(album, &AlbumScreen::CloseViewCardScreen);
    album.m_ViewCardScreenGroup = view.group;
    album.m_ViewCardDimensionGlow = view.destinyGlow;
    album.m_ViewCard = view.card;
    album.m_SpecialCard = view.special;
    album.m_CardTypeText = view.typeText;
    album.m_FoilTextAnim = view.foilText;
}

struct Collection {
    CollectionScreen& album;
    Panel sheet;
    SceneObject& info;
};

/// `top` is the room left free for tabs.
Collection AddCollection(Stage& stage, std::string name, Text title, EAlbum which, float top) {
    auto& album = stage.AddScreen<CollectionScreen>(ELayer::Sheets, std::move(name));
    album.m_CollectionAlbumIndex = static_cast<int>(which);
    album.m_IsDimensionCollection = which == EAlbum::Destiny || which == EAlbum::DestinySelection;
    stage.Link(album.m_CollectionSortingScreen);

    const Panel sheet = AddSheet(album, std::move(title), ESheetHeight::Fixed);
    AddIconButton(sheet.frame, "Sort", kSortButton, "icons/sort")
        .button.m_OnClick.Add(album, &CollectionScreen::OnPressOpenSortingScreen);
    SceneObject& info = sheet.body.AddChild("Info", InfoBand(top));
    album.m_CollectedText = AddAmount(info, "Collected", kCollected, "icons/card").label;
    const Color color = album.m_IsDimensionCollection ? kDestinyPage : kNormalPage;
    for (SceneObject* slot : AddPage(album, sheet.body, top + kInfoHeight, color))
        album.m_CardCountTextList.push_back(AddCount(*slot));
    AddLeaps(album, AddPager(album, sheet.body));
    return {album, sheet, info};
}

KitButton AddShortcut(SceneObject& info, std::string name, std::string_view icon, Text caption) {
    const KitButton button = AddBlankButton(info, std::move(name), kShortcut, kGo);
    AddAmount(button.face, "Caption", Place::Size(kShortcutCaption.x, kShortcutCaption.y), icon, kLight.Sized(32))
        .label.SetText(std::move(caption));
    return button;
}

Collection AddBrowsedAlbum(Stage& stage, std::string name, Text title, EAlbum which) {
    const Collection made = AddCollection(stage, std::move(name), std::move(title), which, kTabsHeight);
    CollectionScreen& album = made.album;
    AddView(album, stage.Layer(ELayer::Reveals));
    const KitButton ghosts = AddShortcut(made.info, "GhostCards", "packs/ghost", Tr("Ghost Cards"));
    ghosts.button.m_OnClick.Add([&album] { album.m_ViewGhostCardScreen->OpenScreen(); });
    album.m_GhostCardBtn = ghosts.object;
    stage.Link(album.m_ViewGhostCardScreen);
    return made;
}

/// Among the prompts, and in front of them: the screens of rewards open it over themselves.
Panel AddChampionAlbum(CollectionChampionScreen& album) {
    const Panel sheet = AddSheet(album, Tr("Champion Album"), ESheetHeight::Fixed);
    AddLabel(sheet.body, "Hint", InfoBand(kTabsHeight), Tr("Won in the monthly ranking and in special events"),
             kCaption);
    for (SceneObject* slot : AddPage(album, sheet.body, kTabsHeight + kInfoHeight, kChampionPage))
        album.m_SpecialCardList.push_back(AddSpecialCard(*slot, "Special", slot->Find("Card")->GetPlace()));
    AddPager(album, sheet.body);
    AddView(album, album.Object());
    // The tabs cover this when they are shown.
    AddIcon(sheet.body, "Crown", kCrown, "icons/crown");
    return sheet;
}

struct TabbedAlbum {
    /// Changes albums as if they were one sheet: the new one doesn't rise from the bar.
    void TurnTo() const {
        screen.OpenScreenAlone();
        riser.Get<Animation>()->Halt();
        riser.SetAnchoredPosition(risen);
    }

    ModalScreen& screen;
    Panel sheet;
    SceneObject& riser = *sheet.frame.Parent();
    Vec2 risen = riser.AnchoredPosition();
};

void AddAlbumTabs(const List<TabbedAlbum>& albums, CollectionChampionScreen& champions) {
    for (int shown = 0; shown < albums.Count(); ++shown) {
        const List<Tab> tabs =
            AddTabs(albums[shown].sheet.body, Place::TopBand(kTabsTop, kTabsHeight),
                    {{"Normal", Tr("Cards")}, {"Destiny", Tr("Destiny")}, {"Champion", Tr("Champion")}});
        for (int target = 0; target < tabs.Count(); ++target) {
            tabs[target].selected.SetActive(target == shown);
            if (target != shown)
                tabs[target].button.m_OnClick.Add([album = albums[target], &champions] {
                    album.TurnTo();
                    if (champions.m_IsScreenOpen)
                        champions.JoinOtherAlbums();
                });
        }
    }
    champions.m_AlbumTabsGrp = albums.back().sheet.body.Find("Tabs");
    champions.m_AlbumTabsGrp->SetActive(false);
}

void AddSortingPanel(Stage& stage) {
    struct Order {
        const char* name;
        const char* term;
        const char* icon;
    };
    constexpr std::array<Order, 5> kOrders{{{"Default", Term("Number"), "icons/albums"},
                                            {"Amount", Term("Amount"), "icons/packs"},
                                            {"Fame", Term("Fame"), "icons/fame"},
                                            {"Type", Term("Edition"), "icons/card"},
                                            {"Rarity", Term("Rarity"), "icons/rarity_epic"}}};

    auto& screen = stage.AddScreen<CollectionSortingScreen>(ELayer::Prompts, "AlbumOrder");
    const Panel prompt =
        AddPrompt(screen.Object(), Tr("Sort by"), {kOrderButton.x + 2 * kOrderInset, kOrderStep * kOrders.size()});
    prompt.close.m_OnClick.Add(screen, &CollectionSortingScreen::CloseScreen);
    for (const Order& order : kOrders) {
        const int index = screen.m_BtnList.Count();
        const Place place =
            Place::Top(0, kOrderTop + kOrderStep * static_cast<float>(index), kOrderButton.x, kOrderButton.y);
        const TextButton button = AddButton(prompt.body, order.name, place, Tr(order.term), kGo);
        AddIcon(button.face, "Icon", kOrderIcon, order.icon);
        button.button.m_OnClick.Add(screen, &CollectionSortingScreen::OnPressButton, index);
        screen.m_BtnList.push_back(button.object);
    }
    Image& marker =
        AddBox(prompt.body, "Current", Place::Size(kOrderButton.x + kMarkerMargin, kOrderButton.y + kMarkerMargin),
               kClear, kMarkerCorner);
    marker.m_OutlineWidth = kMarkerOutline;
    marker.m_OutlineColor = kCoin;
    AddIcon(marker.Object(), "Check", kMarkerCheck, "icons/check");
    screen.m_HighlightBtn = marker.Object();
    screen.m_ScreenGrp = prompt.group;
    prompt.group.SetActive(false);
}

} // namespace

CollectionScreen& AddSelectionAlbum(Stage& stage, bool isDestiny) {
    return AddCollection(stage, isDestiny ? "PickDestinyCard" : "PickCard", Tr("Choose Card"),
                         isDestiny ? EAlbum::DestinySelection : EAlbum::NormalSelection, 0)
        .album;
}

void BuildAlbums(Stage& stage) {
    const Collection normal = AddBrowsedAlbum(stage, "Album", Tr("Card Album"), EAlbum::Normal);
    const Collection destiny = AddBrowsedAlbum(stage, "DestinyAlbum", Tr("Destiny Album"), EAlbum::Destiny);
    auto& champions = stage.AddScreen<CollectionChampionScreen>(ELayer::Prompts, "ChampionAlbum");
    AddAlbumTabs(
        {{normal.album, normal.sheet}, {destiny.album, destiny.sheet}, {champions, AddChampionAlbum(champions)}},
        champions);
    AddSortingPanel(stage);

    const KitButton powers = AddShortcut(normal.info, "DestinyPowers", "icons/destiny", Tr("Destiny Powers"));
    normal.album.m_DestinyPowerBtn = powers.object;
    Stage::Get<Hud>().m_Albums.button->m_OnClick.Add([&first = normal.album, &second = destiny.album, &champions] {
        for (ModalScreen* album : std::initializer_list<ModalScreen*>{&second, &champions})
            if (album->m_IsScreenOpen)
                return album->CloseScreen();
        first.OpenScreenAlone();
    });
    stage.AfterBuild([&champions, &toPowers = powers.button] {
        champions.Object().SetParent(champions.Object().Parent());
        toPowers.m_OnClick.Add(Stage::Get<UpgradeDestinyPowerScreen>(), &ModalScreen::OpenScreenAlone);
    });
}

} // namespace ff::scene
