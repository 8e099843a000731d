/*
 * Shows one to-do target in its row, pays its coins and leads the player to where it can be
 * fulfilled. A row owns no target: it holds an index into CPlayerData::m_QuestToDoDataList and
 * looks the target up each time. QuestScreen calls SetupTodoData when the list changes and
 * ShowProgress alone when a step was counted. A claim marks the target, queues the coins and then
 * hands over to QuestScreen, which may replace the list.
 */
#include "management/quests/TargetTodoUI.h"

#include "core/events/CurrencyEvents.h"
#include "core/numbers/AmountText.h"
#include "core/sound/SoundManager.h"
#include "core/state/CPlayerData.h"
#include "core/tables/UpgradeDataList.h"
#include "management/quests/QuestRules.h"
#include "management/quests/QuestScreen.h"
#include "platform/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "shopfloor/hub/ShopGameMode.h"
#include "shopfloor/inventory/InventoryBase.h"
#include "shopfloor/particles/CurrencyParticleSpawnerManager.h"

namespace ff {

namespace {

// What a row needs to know about a kind of target: its wording, its icon and where its info button
// leads.
struct Kind {
    /// "XXX" is the amount, "YYY" the item or the upgrade. Counted where the wording itself changes with the amount.
    CountedTerm wording;
    const char* icon;
    /// For the kinds that ask for an upgrade: its tab on the upgrade screen.
    int tab = 0;

    // A wording without a plural form is translated as it is, whatever the amount.
    Text Wording(int amount) const { return wording.plural ? wording.For(amount) : Tr(wording.singular); }
};

const Kind& KindOf(const QuestToDoData& target) {
    const auto once = [](const char* term) { return CountedTerm{term, nullptr}; };
    // By EToDoType.
    static const List<Kind> kKinds{
        {once(Term("Sell XXX YYY")), "quests/sell_pack"},
        {once(Term("Unlock YYY")), "quests/upgrade", 0},
        {once(Term("Open XXX YYY")), "quests/open_pack"},
        {TermN("Unlock XXX Shelf", "Unlock XXX Shelves"), "quests/unlock_shelf"},
        {TermN("Upgrade Shelf XXX time", "Upgrade Shelf XXX times"), "quests/upgrade_shelf"},
        {TermN("Upgrade YYY XXX time", "Upgrade YYY XXX times"), "quests/upgrade_earning", 1},
        {TermN("Upgrade YYY XXX time", "Upgrade YYY XXX times"), "quests/upgrade_customer", 2},
    };
    return kKinds[target.todoType];
}

} // namespace

// The reference points into the shared list and is no longer valid once targets are erased or the
// list is replaced.
QuestToDoData& TargetTodoUI::Target() const {
    return CPlayerData::m_QuestToDoDataList[m_Index];
}

// ---- Showing

void TargetTodoUI::SetupTodoData(QuestScreen* questScreen) {
    m_QuestScreen = questScreen;
    const QuestToDoData& target = Target();
    const UpgradeDataList* upgrade = ToDoUpgrade(target);
    const Kind& kind = KindOf(target);
    // Targets without an upgrade take the item's name, worded for the goal's amount. The shelf
    // wordings contain no YYY, so the name doesn't appear there.
    const Text subject =
        upgrade ? upgrade->GetName() : InventoryBase::GetItemName(target.targetItemType, ToDoGoal(target));
    const int goal = ToDoGoal(target);
    m_TitleText->SetText(Tr("TARGET") + " : " + kind.Wording(goal).With("XXX", CountText(goal)).With("YYY", subject));
    m_Icon->m_Sprite = Sprite(kind.icon);
    ShowProgress();
    EvaluateClaimed();
}

void TargetTodoUI::ShowProgress() {
    const QuestToDoData& target = Target();
    const int goal = ToDoGoal(target);
    m_CurrentAmountText->SetText(CountText(target.currentCount) + "/" + CountText(goal));
    // With 3 counted of 12 the bar is filled to 0.25. The cast comes before the division, which
    // would otherwise drop the fraction.
    m_ProgressBarFill->m_FillAmount = static_cast<float>(target.currentCount) / static_cast<float>(goal);
    m_BtnCannotClaimImage->SetActive(!IsToDoComplete(target));
}

void TargetTodoUI::EvaluateClaimed() {
    const bool isClaimed = Target().hasClaimedReward != 0;
    // The amount is written only for a claimed target.
    if (isClaimed)
        m_MoneyText->SetText("+" + PriceText(Target().rewardGold));
    m_ClaimedIcon->SetActive(isClaimed);
    m_CompletedGrp->SetActive(isClaimed);
    m_ButtonGrp->SetActive(!isClaimed);
}

// ---- Buttons

void TargetTodoUI::OnPressClaim() {
    constexpr int kCoinParticles = 100;
    QuestToDoData& target = Target();
    // A claimed target is still complete, so this test has to come before the one for
    // completeness.
    if (target.hasClaimedReward) {
        SoundManager::PlayAudio("SFX_ButtonLightTap");
        Log::Info("Already claimed");
        return;
    }
    if (!IsToDoComplete(target))
        return;
    SoundManager::GenericConfirm();
    Log::Info("Claim reward");
    // Marked before anything is paid, so another press ends in the branch above.
    target.hasClaimedReward = 1;
    EvaluateClaimed();
    CEventManager::QueueEvent(CEventPlayer_AddCoin(target.rewardGold, true));
    // The number of particles is fixed and says nothing about the size of the reward.
    CurrencyParticleSpawnerManager::StartSpawn(ECurrencyType::Gold, kCoinParticles);
    CPlayerData::AddGlobalPointCache(target.difficulty);
    // Has to be last: it may erase this target from the list, after which the reference above must
    // not be used. It also saves the game.
    m_QuestScreen->OnToDoQuestComplete();
}

void TargetTodoUI::OnPressInfo() {
    // A copy, so the steps below don't depend on the list staying as it is while the screen
    // closes.
    const QuestToDoData target = Target();
    ShopGameMode& hub = *ShopGameMode::Instance();
    m_QuestScreen->CloseScreen();
    switch (target.todoType) {
    case EToDoType::SellPack: hub.GoEmptyShelfAndHighlightItem(target.targetItemType); break;
    case EToDoType::OpenPack: hub.OpenCollectionScreenAndHighlightCardPack(target.targetCardPackIndex); break;
    case EToDoType::UnlockShelf: hub.SelectLockedShelfAndHighlightUnlock(); break;
    case EToDoType::UpgradeShelf: hub.SelectShelfAndHighlightUpgrade(); break;
    // The kinds left over are those that ask for an upgrade; the tab comes from their entry in
    // KindOf.
    default: hub.OpenUpgradeScreen(KindOf(target).tab, target.targetUpgradeType); break;
    }
}

} // namespace ff
