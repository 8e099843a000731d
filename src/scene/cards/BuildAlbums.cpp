// The three albums behind the bar's first button, the panel that sorts them, and the albums that stands pick from.
#include "scene/cards/SelectionAlbum.h"

#include <fmt/format.h>

#include "cards/albums/CollectionChampionScreen.h"
#include "cards/albums/CollectionScreen.h"
#include "cards/albums/CollectionSortingScreen.h"
#include "cards/pedestals/ViewGhostCardScreen.h"
#include "cards/reborn/UpgradeDestinyPowerScreen.h"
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

Place InfoBand(float top) {
    return Place::TopBand(top, kInfoHeight);
}

/// The page with its twelve slots, between `top` and the pager. Returns the slots.
template <class Album>
List<SceneObject*> AddPage(Album& album, SceneObject& body, float top, Color color) {
    SceneObject& page = AddBox(body, "Page", Place::Fill(0, top, 0, kPagerHeight + 12), color).Object();
    List<SceneObject*> slots;
    for (int slot = 0; slot < kVariantsPerMonster; ++slot) {
        // The rows spread over the page, which is taller without tabs.
        Place place = Place::Center((static_cast<float>(slot % kColumns) - 1.5f) * kCell.x, -4, kCell.x, kCell.y);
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
    Image& capsule = AddBox(slot, "Count", Place::Bottom(0, 4, 124, 42), kHeader, kRound);
    Label& count = AddLabel(capsule.Object(), "Text", Place::Fill(8, -4, 8, -4), "", kBody.Sized(32).In(kWhite));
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
    const IconButton previous = AddIconButton(pager, "Previous", Place::Center(-235, 0, 170, 110), "icons/arrow_left");
    const IconButton next = AddIconButton(pager, "Next", Place::Center(235, 0, 170, 110), "icons/arrow_right");
    previous.button.m_OnClick.Add(album, &Album::OnPressPrevious);
    next.button.m_OnClick.Add(album, &Album::OnPressNext);
    album.m_OnFirstPageGrp = previous.muted;
    album.m_OnLastPageGrp = next.muted;
    album.m_PageText = AddLabel(pager, "Number", Place::Size(280, 90), "", kHeading.Sized(52));
    return pager;
}

void AddLeaps(CollectionScreen& album, SceneObject& pager) {
    const TextButton back = AddButton(pager, "PreviousTen", Place::Left(0, 0, 164, 110), "-10", kGo);
    const TextButton on = AddButton(pager, "NextTen", Place::Right(0, 0, 164, 110), "+10", kGo);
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
    AddIconButton(sheet.frame, "Sort", Place::TopLeft(24, 20, 100, 100), "icons/sort")
        .button.m_OnClick.Add(album, &CollectionScreen::OnPressOpenSortingScreen);
    SceneObject& info = sheet.body.AddChild("Info", InfoBand(top));
    album.m_CollectedText = AddAmount(info, "Collected", Place::Left(8, 0, 596, 64), "icons/card").label;
    const Color color = album.m_IsDimensionCollection ? kDestinyPage : kNormalPage;
    for (SceneObject* slot : AddPage(album, sheet.body, top + kInfoHeight, color))
        album.m_CardCountTextList.push_back(AddCount(*slot));
    AddLeaps(album, AddPager(album, sheet.body));
    return {album, sheet, info};
}

KitButton AddShortcut(SceneObject& info, std::string name, std::string_view icon, Text caption) {
    const KitButton button = AddBlankButton(info, std::move(name), Place::Right(0, 0, 380, 84), kGo);
    AddAmount(button.face, "Caption", Place::Size(346, 60), icon, kLight.Sized(32)).label.SetText(std::move(caption));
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
    AddIcon(sheet.body, "Crown", Place::Top(0, 4, 92, 92), "icons/crown");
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
            AddTabs(albums[shown].sheet.body, Place::TopBand(-5, kTabsHeight),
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
    constexpr Vec2 kButton{620, 124};
    constexpr float kStep = 146;

    auto& screen = stage.AddScreen<CollectionSortingScreen>(ELayer::Prompts, "AlbumOrder");
    const Panel prompt = AddPrompt(screen.Object(), Tr("Sort by"), {kButton.x + 40, kStep * kOrders.size()});
    prompt.close.m_OnClick.Add(screen, &CollectionSortingScreen::CloseScreen);
    for (const Order& order : kOrders) {
        const int index = screen.m_BtnList.Count();
        const Place place = Place::Top(0, 10 + kStep * static_cast<float>(index), kButton.x, kButton.y);
        const TextButton button = AddButton(prompt.body, order.name, place, Tr(order.term), kGo);
        AddIcon(button.face, "Icon", Place::Left(22, 0, 84, 84), order.icon);
        button.button.m_OnClick.Add(screen, &CollectionSortingScreen::OnPressButton, index);
        screen.m_BtnList.push_back(button.object);
    }
    Image& marker = AddBox(prompt.body, "Current", Place::Size(kButton.x + 20, kButton.y + 20), kClear, kCorner + 10);
    marker.m_OutlineWidth = 10;
    marker.m_OutlineColor = kCoin;
    AddIcon(marker.Object(), "Check", Place::Right(40, 4, 70, 70), "icons/check");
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
