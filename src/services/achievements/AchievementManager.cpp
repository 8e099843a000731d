/*
 * Passes the player's progress to the device's achievement service as a percentage, and opens the
 * achievements view on request. Events lead into the same static functions that other code can
 * call directly. A successful login loads the list of achievements, and that list then decides
 * which counted progress is still worth sending. Until a list has arrived, only instant unlocks
 * are sent.
 */
#include "services/achievements/AchievementManager.h"

#include "backend/login/GameServiceManager.h"
#include "core/enums/EnumNames.h"
#include "core/events/ServiceEvents.h"
#include "core/state/CardVariant.h"
#include "core/state/GameInstance.h"
#include "platform/Service.h"
#include "platform/backend/GameServices.h"
#include "services/RequestLog.h"
#include "services/achievements/AchievementsScreen.h"

namespace ff {
namespace {

bool IsSignedIn() {
    // Without any game service the player counts as signed out, so callers need no check of their
    // own.
    const GameServices* services = Service<GameServices>::Find();
    return services && services->IsAuthenticated();
}

} // namespace

int AchievementManager::GetTarget(EAchievementID id) {
    using enum EAchievementID;
    switch (id) {
    case achievementCollector1: return 20;
    case achievementCollector2: return 100;
    case achievementCollector3: return 250;
    case achievementCollector4: return 500;
    case achievementCollector5: return 600;
    case achievementCollectAncientArtifact: return kAncientArtifactCount;
    case achievementDF5: return 5;
    case achievementDF20: return 20;
    // The other achievements have the full percentage as their target, so an amount given for them
    // is itself read as a percentage.
    default: return static_cast<int>(Achievement::kCompletePercent);
    }
}

std::vector<std::string> AchievementManager::GetAllIds() {
    std::vector<std::string> ids;
    // The enum's values must run from 0 without gaps. AchievementsScreen matches its rows to
    // achievements by position, so it depends on this order.
    for (int index = 0; index < kAchievementCount; ++index)
        ids.emplace_back(EnumName(static_cast<EAchievementID>(index)));
    return ids;
}

void AchievementManager::UpdateAchievement(EAchievementID id, int currentAmount, bool instantUnlock) {
    if (!IsSignedIn())
        return;
    const std::string idText(EnumName(id));
    // An instant unlock skips this test, so it is sent even before the list is loaded or when the
    // achievement is already complete.
    if (!instantUnlock && !Instance()->WantsProgress(idText))
        return;
    // The cast keeps the division from being a whole-number one: 5 cards towards a target of 20
    // give 0.25, not 0.
    const double share = instantUnlock ? 1 : static_cast<double>(currentAmount) / GetTarget(id);
    Service<Achievements>::Get().ReportProgress(
        idText, share * Achievement::kCompletePercent,
        [](const std::string& error) { LogRequestResult("to submit progress", error); });
}

bool AchievementManager::WantsProgress(const std::string& id) const {
    // An empty list means that nothing was loaded yet, and refuses everything. An id that a loaded
    // list lacks is still wanted, as only a completed entry rules it out.
    return !m_Achievements.empty() && std::ranges::none_of(m_Achievements, [&](const Achievement& achievement) {
        return achievement.id == id && achievement.IsCompleted();
    });
}

void AchievementManager::ShowAchievementsUI() {
    if (!IsSignedIn()) {
        // The request is noted before the sign-in starts. The login handler below only loads the
        // list and doesn't open the view.
        GameInstance::m_IsPressedShowAchievementButton = true;
        GameServiceManager::ConnectGameService();
        return;
    }
    Log::Info("ShowAchievementsUI");
    if (AchievementsScreen* view = Scene::Find<AchievementsScreen>())
        view->Show();
}

void AchievementManager::OnActivated() {
    CEventManager::ListenWhileActive(this, &AchievementManager::OnGameServiceLoginSuccess);
    CEventManager::ListenWhileActive(this, &AchievementManager::OnShowAchievements);
    // A second manager lives until the end of its first frame, and mustn't report twice.
    if (Instance() == this)
        CEventManager::ListenWhileActive(this, &AchievementManager::OnAchievementProgress);
}

void AchievementManager::OnAchievementProgress(const CEventPlayer_AchievementProgress& event) {
    UpdateAchievement(event.m_Id, event.m_CurrentAmount, event.m_InstantUnlock);
}

void AchievementManager::OnShowAchievements(const CEventPlayer_ShowAchievements& /*event*/) {
    ShowAchievementsUI();
}

void AchievementManager::OnGameServiceLoginSuccess(const CEventPlayer_OnGameServiceLoginSuccess&) {
    if (IsSignedIn())
        Service<Achievements>::Get().Load(
            GetAllIds(), Guarded(this, std::bind_front(&AchievementManager::OnAchievementsLoaded, this)));
}

void AchievementManager::OnAchievementsLoaded(const std::vector<Achievement>& achievements, const std::string& error) {
    // After a failure the list from an earlier login stays in use.
    if (!LogRequestResult("to load achievements", error))
        return;
    m_Achievements = achievements;
    Log::Info("Total achievements fetched: {}", achievements.size());
    Log::Info("Below are the available achievements:");
    for (int position = 0; const Achievement& achievement : achievements)
        Log::Info("[{0}]: {1} {2}%", position++, achievement.id, achievement.percent);
}

} // namespace ff
