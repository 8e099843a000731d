#include "management/quests/TargetTodoUI.h"

#include "core/events/CurrencyEvents.h"
#include "core/numbers/AmountText.h"
#include "core/sound/SoundManager.h"
#include "core/state/CPlayerData.h"
#include "core/tables/StockItemData_Datatome.h"
#include "core/tables/Tables.h"
#include "management/quests/QuestScreen.h"
#include "platform/Log.h"
#include "platform/Numeric.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "shopfloor/hub/ShopGameMode.h"
#include "shopfloor/inventory/InventoryBase.h"
#include "shopfloor/particles/CurrencyParticleSpawnerManager.h"

namespace ff {

namespace {

struct Kind {
    /// "XXX" is the amount, "YYY" the item or the upgrade.
    const char* wording;
    const char* icon;
    int mostAmount;
    /// For the kinds that ask for an upgrade: the table that has it, and its tab on the upgrade screen.
    List<UpgradeDataList> StockItemData_Datatome::*upgrades = nullptr;
    int tab = 0;
};

const Kind& KindOf(const QuestToDoData& target) {
    using Stock = StockItemData_Datatome;
    // By EToDoType.
    static const List<Kind> kKinds{
        {Term("Sell XXX YYY"), "quests/sell_pack", kIntMax},
        {Term("Unlock YYY"), "quests/upgrade", 20, &Stock::m_UpgradeDataList, 0},
        {Term("Open XXX YYY"), "quests/open_pack", 200},
        {Term("Unlock XXX Shelf"), "quests/unlock_shelf", 5},
        {Term("Upgrade Shelf XXX times"), "quests/upgrade_shelf", 100},
        {Term("Upgrade YYY XXX times"), "quests/upgrade_earning", 20, &Stock::m_UpgradeEarningDataList, 1},
        {Term("Upgrade YYY XXX times"), "quests/upgrade_customer", 20, &Stock::m_UpgradeCustomerDataList, 2},
    };
    return kKinds[target.todoType];
}

const UpgradeDataList* FindUpgrade(const QuestToDoData& target) {
    const UpgradeDataList* match = nullptr;
    if (const auto upgrades = KindOf(target).upgrades)
        for (const UpgradeDataList& upgrade : Tables::Stock().*upgrades)
            if (upgrade.upgradeType == target.targetUpgradeType)
                match = &upgrade;
    return match;
}

bool IsAtLastLevel(const QuestToDoData& target, const UpgradeDataList& upgrade) {
    const int lastLevel = target.todoType == EToDoType::Upgrade ? upgrade.upgradeDataList.Count() : upgrade.maxLevel;
    return CPlayerData::m_UpgradeList[upgrade.upgradeType] >= lastLevel;
}

} // namespace

QuestToDoData& TargetTodoUI::Target() const {
    return CPlayerData::m_QuestToDoDataList[m_Index];
}

bool TargetTodoUI::HasTarget() const {
    return m_HasInit && CPlayerData::m_QuestToDoDataList.HasIndex(m_Index);
}

int TargetTodoUI::Goal() const {
    return std::max(TruncateToInt(Target().targetAmount), 1);
}

// ---- Showing

void TargetTodoUI::SetupTodoData(QuestScreen* questScreen) {
    m_HasInit = true;
    m_QuestScreen = questScreen;
    QuestToDoData& target = Target();
    const Kind& kind = KindOf(target);
    if (Goal() > kind.mostAmount)
        target.targetAmount = static_cast<float>(kind.mostAmount);
    target.currentCount = std::clamp(target.currentCount, 0, Goal());

    m_UpgradeDataList = FindUpgrade(target);
    if (m_UpgradeDataList && IsAtLastLevel(target, *m_UpgradeDataList))
        AddCurrentAmount(Goal());

    const Text subject =
        m_UpgradeDataList ? m_UpgradeDataList->GetName() : InventoryBase::GetItemName(target.targetItemType);
    m_TitleText->SetText(Tr("TARGET") + " : " + Tr(kind.wording).With("XXX", Goal()).With("YYY", subject));
    m_Icon->m_Sprite = Sprite(kind.icon);
    ShowProgress();
    EvaluateClaimed();
}

void TargetTodoUI::ShowProgress() {
    const int count = Target().currentCount;
    m_CurrentAmountText->SetText(CountText(count) + "/" + CountText(Goal()));
    m_ProgressBarFill->m_FillAmount = static_cast<float>(count) / static_cast<float>(Goal());
    m_BtnCannotClaimImage->SetActive(!IsComplete());
}

void TargetTodoUI::EvaluateClaimed() {
    const bool isClaimed = Target().hasClaimedReward != 0;
    if (isClaimed)
        m_MoneyText->SetText("+" + PriceText(Target().rewardGold));
    m_ClaimedIcon->SetActive(isClaimed);
    m_CompletedGrp->SetActive(isClaimed);
    m_ButtonGrp->SetActive(!isClaimed);
}

// ---- Progress

void TargetTodoUI::AddCurrentAmount(int amount) {
    if (!CPlayerData::m_HasFinishedTutorial || !HasTarget() || Target().hasClaimedReward)
        return;
    const bool wasComplete = IsComplete();
    Target().currentCount = std::clamp(SaturatingAdd(Target().currentCount, amount), 0, Goal());
    ShowProgress();
    if (!wasComplete && IsComplete())
        SoundManager::PlayAudio("SFX_New");
}

bool TargetTodoUI::IsCounting(EToDoType kind) const {
    return !CPlayerData::m_IsRebornChecking && HasTarget() && Target().todoType == kind;
}

void TargetTodoUI::OnItemSold(EItemType itemType, int amount) {
    if (IsCounting(EToDoType::SellPack) && Target().targetItemType == itemType)
        AddCurrentAmount(amount);
}

void TargetTodoUI::OnOpenCardPack(int packIndex, int amount) {
    if (IsCounting(EToDoType::OpenPack) && Target().targetCardPackIndex == packIndex)
        AddCurrentAmount(amount);
}

void TargetTodoUI::OnShelfUnlocked() {
    if (IsCounting(EToDoType::UnlockShelf))
        AddCurrentAmount(1);
}

void TargetTodoUI::OnShelfUpgraded() {
    if (IsCounting(EToDoType::UpgradeShelf))
        AddCurrentAmount(1);
}

void TargetTodoUI::OnShopUpgraded(EUpgradeType upgradeType) {
    for (const EToDoType kind : {EToDoType::Upgrade, EToDoType::UpgradeEarning, EToDoType::UpgradeCustomer})
        if (IsCounting(kind) && Target().targetUpgradeType == upgradeType)
            AddCurrentAmount(1);
}

// ---- Buttons

void TargetTodoUI::OnPressClaim() {
    constexpr int kCoinParticles = 100;
    QuestToDoData& target = Target();
    if (target.hasClaimedReward) {
        SoundManager::PlayAudio("SFX_ButtonLightTap");
        Log::Info("Already claimed");
        return;
    }
    if (!IsComplete())
        return;
    SoundManager::GenericConfirm();
    Log::Info("Claim reward");
    target.hasClaimedReward = 1;
    EvaluateClaimed();
    CEventManager::QueueEvent(CEventPlayer_AddCoin(target.rewardGold, true));
    CurrencyParticleSpawnerManager::StartSpawn(ECurrencyType::Gold, kCoinParticles);
    CPlayerData::AddGlobalPointCache(target.difficulty);
    m_QuestScreen->OnToDoQuestComplete();
}

void TargetTodoUI::OnPressInfo() {
    const QuestToDoData target = Target();
    ShopGameMode& hub = *ShopGameMode::Instance();
    m_QuestScreen->CloseScreen();
    switch (target.todoType) {
    case EToDoType::SellPack: hub.GoEmptyShelfAndHighlightItem(target.targetItemType); break;
    case EToDoType::OpenPack: hub.OpenCollectionScreenAndHighlightCardPack(target.targetCardPackIndex); break;
    case EToDoType::UnlockShelf: hub.SelectLockedShelfAndHighlightUnlock(); break;
    case EToDoType::UpgradeShelf: hub.SelectShelfAndHighlightUpgrade(); break;
    default: hub.OpenUpgradeScreen(KindOf(target).tab, target.targetUpgradeType); break;
    }
}

} // namespace ff
