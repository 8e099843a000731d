// The errands that have to do with cards: packs, ghosts and the reborn.

#include "bot/Bot.h"

#include "bot/Judgement.h"
#include "cards/packs/OpenPackScreen.h"
#include "cards/pedestals/ViewGhostCardScreen.h"
#include "core/state/CPlayerData.h"
#include "core/tables/Tables.h"
#include "management/upgrades/UpgradeDestinyPowerScreen.h"
#include "platform/scene/Scene.h"
#include "shopfloor/hub/ShopGameMode.h"

#include <fmt/format.h>

namespace ff::bot {

void Bot::OpenPacks() {
    constexpr std::string_view kTiers[] = {"Basic", "Rare", "Epic", "Legendary"};
    constexpr int kMany = OpenPackScreen::kMultiPackCount;
    // Best tier first, so if time runs out it is the lower tiers that wait.
    for (int tier = std::ssize(kTiers) - 1; tier >= 0; --tier) {
        // Where ten fit in the storage, it is worth waiting for ten.
        const int least = CPlayerData::GetMaxCollectionPackStorageCount(tier) >= kMany + 5 ? kMany : 1;
        while (HasTimeLeft() && CPlayerData::m_CollectionCardPackCountList[tier] >= least) {
            if (!ShopGameMode::Instance()->m_OpenPackScreen->m_IsScreenOpen) {
                m_Hands.GoToFloor();
                m_Hands.Tap("Features/Packs");
            }
            // Decided anew for each opening, as the count falls. Where single packs are allowed,
            // 12 packs go as one ten and then two singles.
            const bool opensMany = CPlayerData::m_CollectionCardPackCountList[tier] >= kMany;
            m_Hands.Tap(fmt::format("{}/{}", kTiers[tier], opensMany ? "OpenTen" : "Open"));
            m_Visit.packsOpened += opensMany ? kMany : 1;
            m_Hands.ClearPrompts();
            // Without that button in reach, the next turn starts again from the floor and opens
            // the screen anew.
            if (!m_Hands.Reachable("GoToShop"))
                m_Hands.GoToFloor();
        }
    }
}

// With the gems that pack storage has no use for.
void Bot::BuyFoilPack() {
    constexpr int kGemsToSpare = 150;
    // This errand runs once on arrival, so a visit buys at most one such pack, however many gems
    // there are.
    if (CPlayerData::m_GemAmount < kGemsToSpare)
        return;
    m_Hands.Tap("BottomBar/Shop");
    m_Hands.TapInList(m_Game.Find("RareFoil/Buy"));
    m_Hands.Tap("Stage/Skip");
    ++m_Visit.packsOpened;
}

void Bot::OpenGhostPacks() {
    constexpr int kPointsForAPack = 10'000;
    // The button is tried only when the points suffice; if it is not there, the errand ends
    // quietly instead of stumbling.
    if (CPlayerData::m_StorePoint < kPointsForAPack || !m_Hands.TapIfThere("Features/GhostPacks"))
        return;
    m_Hands.Tap("Body/Open");
    ++m_Visit.purchases;
}

void Bot::PlaceGhost() {
    if (!HasGhostToPlace())
        return;
    m_Hands.TapOnFloor(m_Game.Find("Pedestals/Pedestal4"));
    m_Hands.Tap("Choose");
    const ViewGhostCardScreen& viewer = *Scene::Find<ViewGhostCardScreen>();
    // The bound ends the search even if no owned card ever comes up.
    for (int card = 0; card < 2 * CPlayerData::kGhostCardSlots && viewer.m_NotOwnedGrp->IsShown(); ++card)
        m_Hands.Tap("Showcase/Next");
    m_Hands.Tap("Select");
}

void Bot::BeReborn() {
    constexpr double kLongestCeremony = 30;
    if (!WantsReborn())
        return;
    m_Hands.Tap("Features/MagicCircle");
    m_Hands.Tap("Ready/Reborn");
    m_Hands.Tap("Confirmation/Frame/Body/Confirm");
    m_Hands.Tap("FirstTime/Frame/Body/Confirm");
    // Taken before the wait, since the handle turning empty is the sign that the old shop is gone.
    // If that takes too long, the exception ends the errand and Run counts a stumble.
    const Handle<ShopGameMode> oldShop = ShopGameMode::Instance();
    if (!m_Game.WaitUntil([&] { return !oldShop; }, kLongestCeremony))
        throw PlaytestError("the shop was not reborn");
    // Run notes milestones only after the errand, which would add the wait and the purchases below
    // to the time of the reborn.
    NoteMilestones();
    m_Game.WaitForShop();
    BuyFromRows(Scene::Find<UpgradeDestinyPowerScreen>()->Object(), Tables::Stock().m_UpgradeDestinyPowerDataList,
                true);
}

} // namespace ff::bot
