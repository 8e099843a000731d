/*
 * After a short wait, marks the newsletter reward as claimed if the parameter matches exactly, the
 * player has subscribed and nothing was claimed before.
 */
#include "services/newsletter/DeepLinkManager.h"

#include "core/state/CPlayerData.h"
#include "core/state/GameInstance.h"

namespace ff {

Routine DeepLinkManager::DelayGiveReward(std::string parameter) {
    co_await Wait(1);
    if (parameter == "newsletterRewardGem" && CPlayerData::m_SubscribedEmail &&
        !CPlayerData::m_ClaimedNewsletterGemReward) {
        CPlayerData::m_ClaimedNewsletterGemReward = true;
        GameInstance::m_StopCoinGemTextLerp = true;
    }
}

} // namespace ff
