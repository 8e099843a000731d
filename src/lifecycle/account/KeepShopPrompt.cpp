/*
 * Shows a summary of this device's shop and one of the other shop, and passes the player's choice
 * to the cloud save. The question can come by event or be found already standing on the first
 * frame, and both ways meet in one method that fills the labels before the group is shown. Whether
 * there is a question at all is known to the save data, not to the prompt.
 */
#include "lifecycle/account/KeepShopPrompt.h"

#include "backend/cloudsave/PlayFabSaveData.h"
#include "core/numbers/AmountText.h"
#include "core/sound/SoundManager.h"
#include "core/state/CPlayerData.h"
#include "lifecycle/naming/ShopName.h"
#include "platform/Time.h"
#include "platform/ui/Label.h"

namespace ff {

Text PlayedAgoText(std::int64_t savedAt) {
    using namespace std::chrono;
    if (savedAt <= 0)
        return {};
    const auto now = floor<seconds>(WallClock::Now()).time_since_epoch().count();
    // A save time ahead of this clock counts as 0 minutes, so it reads as just now.
    const std::int64_t minutes = std::max<std::int64_t>(now - savedAt, 0) / 60;
    constexpr std::int64_t kHour = 60;
    constexpr std::int64_t kDay = 24 * kHour;
    if (minutes < 1)
        return Tr("Played just now");
    if (minutes < kHour)
        return Tr("Played XXX min ago").With("XXX", static_cast<int>(minutes));
    // Hours run on up to two days: 2820 minutes still shows as 47 h, while 2880 minutes becomes 2
    // d.
    if (minutes < 2 * kDay)
        return Tr("Played XXX h ago").With("XXX", static_cast<int>(minutes / kHour));
    return Tr("Played XXX d ago").With("XXX", static_cast<int>(std::min<std::int64_t>(minutes / kDay, 99'999)));
}

void ShopSummaryLabels::Show(const cloud::ShopSummary& shop) const {
    // An empty name and the unnamed marker are treated alike, so the marker itself is never put on
    // the label.
    name->SetText(shop.name.empty() || shop.name == CPlayerData::kUnnamedShop ? ShownShopName() : Text(shop.name));
    fame->SetText(Text(CountText(shop.fame)));
    coins->SetText(Text(PriceText(shop.coins)));
    cards->SetText(Text(CountText(shop.cards)));
    played->SetText(PlayedAgoText(shop.savedAt));
}

void KeepShopPrompt::OnActivated() {
    CEventManager::ListenWhileActive(this, &KeepShopPrompt::OnAsk);
}

// A scene that is built while the question stands asks it again.
void KeepShopPrompt::OnFirstFrame() {
    if (PlayFabSaveData::IsAskingWhichShop())
        Ask();
}

void KeepShopPrompt::OnAsk(const CFabEvent_AskWhichShopToKeep& /*event*/) {
    Ask();
}

void KeepShopPrompt::Ask() {
    const std::optional<cloud::ShopSummary> other = PlayFabSaveData::OtherShop();
    // With the group already up, a second request neither refills the labels nor repeats the
    // sound.
    if (!other || m_Group->IsActive())
        return;
    m_ThisShop.Show(cloud::SummarizeThisShop());
    m_OtherShop.Show(*other);
    SoundManager::GenericMenuOpen();
    m_Group->SetActive(true);
}

void KeepShopPrompt::OnPressKeepThis() {
    SoundManager::GenericConfirm();
    m_Group->SetActive(false);
    PlayFabSaveData::KeepThisShop();
}

void KeepShopPrompt::OnPressKeepOther() {
    SoundManager::GenericConfirm();
    m_Group->SetActive(false);
    PlayFabSaveData::KeepOtherShop();
}

} // namespace ff
