/*
 * Shows each achievement's title and progress, and how many are completed. Show asks the service
 * for fresh figures, and the screen opens only once they have arrived without error. Titles and
 * step counts are worked out from an achievement's place in EAchievementID, so its groups must
 * keep their order.
 */
#include "services/achievements/AchievementsScreen.h"

#include "core/enums/ShopEnums.h"
#include "platform/Numeric.h"
#include "platform/Service.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "services/RequestLog.h"
#include "services/achievements/AchievementManager.h"
#include "services/analytics/CorvelAnalytic.h"
#include "shopfloor/inventory/InventoryBase.h"

namespace ff {
namespace {

using enum EAchievementID;

int Offset(EAchievementID id, EAchievementID first) {
    return static_cast<int>(id) - static_cast<int>(first);
}

/// The number that a progress bar counts to: 1 for a deed that is done at a stroke.
int CountedSteps(EAchievementID id) {
    const bool isCounted =
        id <= achievementCollector5 || id == achievementCollectAncientArtifact || id >= achievementDF5;
    // GetTarget would answer with the full percentage for a deed done at a stroke, and the bar
    // would count to that instead of 1.
    return isCounted ? AchievementManager::GetTarget(id) : 1;
}

} // namespace

// Each test relies on the ones before it having taken the lower ids, so their order matters. The
// first room achievement has offset 0 and names room 2; the third foil one has offset 2 and names
// item 4.
Text AchievementsScreen::GetTitle(EAchievementID id) {
    const auto itemName = [](int item) { return InventoryBase::GetItemName(static_cast<EItemType>(item)); };
    if (id <= achievementCollector5)
        return Tr("Collect XXX cards").With("XXX", CountedSteps(id));
    if (id <= achievementUnlockRoom3) // The shop starts in room 1.
        return Tr("Unlock XXX").With("XXX", Tr("Room XXX").With("XXX", Offset(id, achievementUnlockRoom1) + 2));
    if (id <= achievementUnlockLegendaryCardBox) // Every item but the first.
        return Tr("Unlock XXX").With("XXX", itemName(Offset(id, achievementUnlockCommonCardBox) + 1));
    if (id <= achievementOpenFoilLegendary) // Packs and boxes alternate.
        return Tr("Open a foil XXX").With("XXX", itemName(Offset(id, achievementOpenFoilCommon) * 2));
    if (id == achievementCollectAncientArtifact)
        return Tr("Find all ancient artifacts");
    return id == achievementDF1 ? Tr("Be reborn") : Tr("Be reborn XXX times").With("XXX", CountedSteps(id));
}

void AchievementsScreen::Show() {
    Service<Achievements>::Get().Load(AchievementManager::GetAllIds(),
                                      Guarded(this, std::bind_front(&AchievementsScreen::OnLoaded, this)));
}

void AchievementsScreen::OnLoaded(const std::vector<Achievement>& achievements, const std::string& error) {
    if (!LogRequestResult("to load achievements", error))
        return;
    for (int index = 0; const Achievement& achievement : achievements) {
        // Rows are matched by position, not by id: the answer must come in the order of GetAllIds,
        // with no more entries than there are rows.
        const Row& row = m_Rows[index];
        const int steps = CountedSteps(static_cast<EAchievementID>(index++));
        const double share = achievement.percent / Achievement::kCompletePercent;
        row.progressBar->m_FillAmount = static_cast<float>(share);
        // The service gives only a percentage, so the count is worked back from it: a quarter of
        // 20 steps shows as 5/20. Rounding absorbs the small errors of the division.
        row.progressText->SetText(fmt::format("{}/{}", RoundToInt(share * steps), steps));
        row.completedMark->SetActive(achievement.IsCompleted());
    }
    m_SummaryText->SetText(
        fmt::format("{}/{}", std::ranges::count_if(achievements, &Achievement::IsCompleted), achievements.size()));
    // If the screen is already open, new figures only refresh it.
    if (!m_IsScreenOpen)
        OpenScreen();
}

void AchievementsScreen::OnCloseScreen() {
    // Read before the base class closes the screen, so that closing one that wasn't open reports
    // nothing to the analytics.
    const bool wasOpen = m_IsScreenOpen;
    GenericSliderScreen::OnCloseScreen();
    if (wasOpen)
        CorvelAnalytic::ShowAchievement();
}

} // namespace ff
