// Packs, albums, cards on show, and the magic circle.
#include "cards/packs/OpenPackCardScreen.h"
#include "core/events/CardEvents.h"
#include "core/state/CPlayerData.h"
#include "platform/scene/Scene.h"
#include "shopfloor/furniture/ShelfSelector.h"
#include "tour/Legs.h"
#include "tour/Tour.h"

#include <fmt/format.h>

namespace ff::legs {
namespace {

// Looks at each line before tapping it away, numbering the stops from 1: "spirit-2" gives
// "spirit-2-1", "spirit-2-2" and so on. Without a dialog on the screen it does nothing.
void CloseDialog(Tour& tour, const std::string& stop) {
    for (int line = 1; tour.Game().CanTap("Dialog/Box/Next"); ++line) {
        tour.Stop(fmt::format("{}-{}", stop, line));
        tour.Tap({"Dialog/Box/Next"});
    }
}

// Taps on until the reward can be collected, at most 40 times with half a second after each, so
// about 20 seconds of waiting. The last tap collects, which leaves the reveal; take any look at
// the cards before calling this.
void SkipReveal(Tour& tour) {
    for (int tap = 0; tap < 40 && !tour.Game().CanTap("Reward/Collect"); ++tap) {
        tour.TapAside();
        tour.Game().Wait(0.5);
    }
    tour.Tap({"Reward/Collect"});
}

/// Tears the pack that is on the screen, and turns its cards up to the one worth most.
void TurnUpBestCard(Tour& tour) {
    // The reveal is dereferenced at once, so its screen must be in the scene before the call. The
    // cards are already rolled, which lets the best one be known before it is turned up.
    const OpenPackCardScreen& reveal = *Scene::Find<OpenPackCardScreen>();
    const auto fame = [&](int entry) {
        const CardVariant card = reveal.RolledCard(entry);
        return CPlayerData::GetCardFameAmount(card.monster, card.border, card.isFoil, false);
    };
    // The comparison is strict, so of two cards worth the same the earlier one is kept, which also
    // takes fewer taps.
    int best = 0;
    for (int entry = 1; entry < reveal.RolledCount(); ++entry)
        best = fame(entry) > fame(best) ? entry : best;
    // Each card further on costs two more taps: if the best is entry 0 there are 2 taps, if it is
    // entry 3 there are 8. The wait comes before the tap, so nothing is tapped after the last one
    // and the card stays up for the caller's stop.
    for (int tap = 0; tap < 2 * best + 2; ++tap) {
        tour.Game().Wait(1);
        tour.TapAside();
    }
}

// Starts and ends in the shop.
void OpenGhostPack(Tour& tour) {
    tour.Tap({"Features/GhostPacks"});
    tour.Stop("ghost-packs");
    tour.Tap({"Body/Open"});
    // The stop comes before the tap, so each name describes what the previous tap led to. The
    // fourth tap leaves the card, and only then is the list of ghost cards opened.
    for (const std::string moment : {"pack", "face-down", "glow", "card"}) {
        tour.Stop("ghost-reveal-" + moment, 1.3);
        tour.TapAside();
    }
    tour.Tap({"Body/GhostCards"});
    tour.Stop("ghost-cards");
    tour.Tap({"Showcase/Previous"});
    tour.Stop("ghost-card-missing");
    tour.BackTo("GhostPacks/Sheet", "GhostCards/Prompt");
    tour.BackToShop("GhostPacks/Sheet");
}

// Opens both choosers and backs out of them first, then goes through the first one again to pick a
// card and set its price.
void SellACard(Tour& tour) {
    tour.Tap({"Shop/Stands", "Stands/Stand1", "Buttons/Choose"});
    tour.Stop("stand-choice");
    tour.BackTo("Stand/Sheet", "PickCard/Sheet");
    tour.Tap({"Buttons/ChooseDestiny"});
    tour.Stop("stand-destiny-choice");
    tour.BackTo("Stand/Sheet", "PickDestinyCard/Sheet");
    // The names are tapped in order: choose, sort by fame, take the first slot, then ask for a
    // random price.
    tour.Tap({"Buttons/Choose", "Frame/Sort", "Body/Fame", "Page/Slot0", "Details/SetPrice", "Body/Random"});
    tour.Stop("stand-price");
    // Once the price is confirmed, its panel is opened again and left by going back, so both ways
    // out of it are walked.
    tour.Tap({"Body/Confirm", "Details/SetPrice"});
    tour.BackTo("Stand/Sheet", "CardPrice");
    tour.Stop("stand");
    tour.BackToShop("Stand/Sheet");
}

} // namespace

void Packs(Tour& tour) {
    tour.Begin(EGameStage::Late);
    // Written after `Begin`, so that the stage it brings up cannot replace the count, and before
    // the pack sheet is opened.
    CPlayerData::m_CollectionCardPackCountList[1] = 12;
    tour.Tap({"Features/Packs"});
    tour.Stop("packs");
    tour.Tap({"Epic/Open"});
    tour.Stop("reveal-pack", 1);
    tour.TapAside();
    // No tap lies between this stop and the next; only the delay tells the tearing from the cards
    // lying face down.
    tour.Stop("reveal-tearing", 0.3);
    tour.Stop("reveal-face-down", 1);
    tour.TapAside();
    tour.Stop("reveal-card", 1);
    tour.Tap({"Stage/Skip"});
    tour.Stop("reveal-four", 4);
    tour.Tap({"Spread/Card0"});
    tour.Stop("reveal-close-up");
    tour.Tap({"CardView/Close", "Reward/Collect", "Rare/OpenTen"});
    tour.Stop("reveal-forty", 7);
    tour.Tap({"Reward/Collect"});
    // A short delay, to catch the fame while it is still on its way.
    tour.Stop("fame-flying", 0.2);
    tour.BackToShop("PackStorage/Sheet");

    tour.Tap({"BottomBar/Shop"});
    tour.Stop("gem-shop");
    tour.Tap({"LegendaryFoil/Buy"});
    tour.Stop("reveal-foil-pack", 1.5);
    TurnUpBestCard(tour);
    tour.Stop("reveal-foil-card", 1);
    SkipReveal(tour);
    tour.BackToShop("GemShop/Sheet");

    OpenGhostPack(tour);

    // With the explanation marked as not yet seen, its pages follow the reveal of this pack; the
    // loop at the end walks through them.
    CPlayerData::m_TutorialDestinyCardFinished = false;
    CEventManager::QueueEvent(
        CEventPlayer_CustomCallAddCardPack(2, false, 1, true, CEventPlayer_CustomCallAddCardPack::kCommandCode));
    TurnUpBestCard(tour);
    tour.Stop("reveal-destiny-card", 1.2);
    SkipReveal(tour);
    // The tap on each page's own button leads to the next page, and the one on "Page2" ends the
    // explanation.
    for (const std::string page : {"Page0", "Page1", "Page2"}) {
        tour.Stop("destiny-card-" + page);
        tour.Tap({page + "/Frame/Body/Next"});
    }
}

void Albums(Tour& tour) {
    tour.Begin(EGameStage::Late);
    tour.Tap({"BottomBar/Albums"});
    tour.Stop("album-cards");
    tour.Tap({"Frame/Sort"});
    tour.Stop("album-order");
    // The order prompt is left once without a choice, then opened again to choose one.
    tour.BackTo("Album/Sheet", "AlbumOrder/Prompt");
    tour.Tap({"Frame/Sort", "Body/Fame", "Page/Slot0"});
    tour.Stop("album-close-up");
    tour.BackTo("Album/Sheet", "AlbumCard");
    tour.Tap({"Tabs/Destiny"});
    tour.Stop("album-destiny");
    tour.Tap({"Tabs/Champion"});
    tour.Stop("album-champions");
    for (const std::string slot : {"Slot0", "Slot2"}) {
        tour.Tap({"Page/" + slot});
        tour.Stop("album-champion-" + slot);
        tour.BackTo("ChampionAlbum/Sheet", "ChampionAlbumCard");
    }
    tour.BackToShop("ChampionAlbum/Sheet");

    SellACard(tour);

    // The pedestals stand in this room, so it is brought into view before one is tapped.
    tour.LookAtRoom(ShelfSelector::kPlayRoom);
    tour.Tap({"Pedestals/Pedestal2"});
    tour.Stop("pedestal", 1);
    tour.Tap({"Frame/Next"});
    tour.Stop("pedestal-empty", 1);
    tour.Tap({"Buttons/Choose"});
    tour.Stop("pedestal-choice");
    tour.BackTo("Pedestal/Sheet", "GhostCards/Prompt");
    tour.BackToShop("Pedestal/Sheet");
}

void Reborn(Tour& tour) {
    tour.Begin(EGameStage::Late);
    // So late in a first life, an artifact is overdue in every pack.
    CPlayerData::m_RebornCount = 0;
    CPlayerData::m_PackOpenCount = 2000;
    // All four flags are cleared, which leaves one artifact for each of the four packs opened
    // below.
    CPlayerData::m_HasAncientArtifactTopL = CPlayerData::m_HasAncientArtifactTopR = false;
    CPlayerData::m_HasAncientArtifactBtmL = CPlayerData::m_HasAncientArtifactBtmR = false;
    // The state is written first, so that the shop comes up again with these values.
    tour.Restart();
    tour.Tap({"Features/Packs"});
    for (int found = 1; found <= 4; ++found) {
        tour.Tap({"Basic/Open"});
        SkipReveal(tour);
        tour.Await("Fanfare/Continue");
        // The fanfare is looked at once, for the first artifact, and the circle after the second
        // and the fourth. Closing the circle each time gives the pack sheet back for the next
        // "Basic/Open".
        if (found == 1)
            tour.Stop("artifact", 1.5);
        tour.Tap({"Fanfare/Continue"});
        CloseDialog(tour, fmt::format("spirit-{}", found));
        if (found % 2 == 0)
            tour.Stop(fmt::format("circle-{}", found), 1.5);
        tour.Tap({"MagicCircle/Screen/Close"});
    }
    tour.BackToShop("PackStorage/Sheet");

    tour.Tap({"Features/MagicCircle", "Screen/Info"});
    tour.Stop("circle-information");
    tour.BackTo("MagicCircle/Screen", "Screen/Information");
    // The first time the offer is turned down by going back. The second time, below, it is
    // accepted through both confirmations, which must come last because the old life ends there.
    tour.Tap({"Ready/Reborn"});
    tour.BackTo("MagicCircle/Screen", "Screen/Confirmation");
    tour.BackToShop("MagicCircle/Screen");

    tour.Tap({"Features/MagicCircle", "Ready/Reborn"});
    tour.Stop("reborn-offer");
    tour.Tap({"Confirmation/Frame/Body/Confirm"});
    tour.Stop("reborn-warning");
    tour.Tap({"FirstTime/Frame/Body/Confirm"});
    tour.Stop("reborn-light", 1.5);
    tour.Await("DestinyPowers/Sheet");
    tour.Stop("reborn-powers", 5);
}

void Showcase(Tour& tour) {
    // With the trader's, the lender's bubble would cover the counter.
    const auto beginWithoutLender = [&](EGameStage stage) {
        tour.Begin(stage);
        // Set after `Begin` and followed by a restart, so that the shop opens with the lender's
        // visit already behind it.
        CPlayerData::m_NPCLoanHasVisitedShop = true;
        tour.Restart();
    };
    beginWithoutLender(EGameStage::Middle);
    tour.DrawCrowd(44, 24);
    tour.Stop("shop");
    tour.Tap({"BottomBar/Upgrades", "Tabs/Customers"});
    tour.Stop("upgrades");

    beginWithoutLender(EGameStage::Late);
    tour.Tap({"BottomBar/Albums", "Frame/Sort", "Body/Amount"});
    tour.Stop("album");
    tour.Tap({"BottomBar/Shop", "LegendaryFoil/Buy"});
    // Works on the foil pack just bought; the stop that follows shows its best card before
    // `SkipReveal` collects the rest.
    TurnUpBestCard(tour);
    tour.Stop("reveal", 0.8);
    SkipReveal(tour);
    tour.BackToShop("GemShop/Sheet");

    tour.DrawCrowd(90, 60);
    // A factor below 1 zooms out. The room is chosen afterwards, so that it is centred at the new
    // zoom.
    tour.Game().Pinch(0.1f);
    tour.LookAtRoom(ShelfSelector::kPlayRoom - 1);
    tour.Stop("late");
}

} // namespace ff::legs
