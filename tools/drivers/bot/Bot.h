// A sensible casual player: five visits of ten minutes a day, and away in between. It reads the game's state as a
// player reads the screen, and changes it only with a finger.
#pragma once

#include "bot/Diary.h"
#include "bot/Hands.h"
#include "platform/List.h"

namespace ff {
struct CEventPlayer_AddCoin;
struct CEventPlayer_AddFame;
struct CEventPlayer_AddGem;
struct UpgradeDataList;
} // namespace ff

namespace ff::bot {

class Bot : public Tracked {
public:
    /// Waits for the shop to open.
    explicit Bot(Playtest& game);

    /// Stays away until the next visit is due, and plays it. The first one includes the tutorial.
    const Visit& PlayVisit();
    const Diary& GetDiary() const { return m_Diary; }

private:
    using Errand = void (Bot::*)();

    void StayAway(double secondsPlayed);
    void Run(Errand errand);
    double SecondsIntoVisit() const;
    bool HasTimeLeft() const { return SecondsIntoVisit() < kVisitSeconds; }
    void NoteMilestones();
    void OnAddCoin(const CEventPlayer_AddCoin& event);
    void OnAddFame(const CEventPlayer_AddFame& event);
    void OnAddGem(const CEventPlayer_AddGem& event);
    /// Moves coins that were booked as live sales.
    void BookAs(double& account, double coins);

    // Bot_Shop.cpp
    void OrderStock();
    void ArrangeShelves();
    void BuyUpgrades();
    void BuyFurniture();
    void BuyFromRows(SceneObject& screen, const List<UpgradeDataList>& upgrades, bool isDestinyPower);
    void OpenFurniture();
    void StepToNextPiece();

    // Bot_Rewards.cpp
    void TakeBoosts();
    void ClaimQuests();
    void ClaimDailyReward();
    void ClaimEventReward();
    void WatchTheShop();

    // Bot_Cards.cpp
    void OpenPacks();
    void BuyFoilPack();
    void OpenGhostPacks();
    void PlaceGhost();
    void BeReborn();

    Playtest& m_Game;
    Hands m_Hands{m_Game};
    Diary m_Diary;
    Visit m_Visit;
    /// On the engine's clock, which stands still during the time away.
    double m_VisitStart = 0;
};

} // namespace ff::bot
