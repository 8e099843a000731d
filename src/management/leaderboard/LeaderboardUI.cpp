/*
 * Fills one leaderboard row, for a listed shop or the player's pinned one, from a rank that counts
 * from 0.
 */
#include "management/leaderboard/LeaderboardUI.h"

#include "backend/leaderboard/LeaderboardRules.h"
#include "core/numbers/AmountText.h"
#include "platform/ui/Label.h"

namespace ff {

void LeaderboardUI::UpdateUI(bool isPlayer, int rank, int point, const std::string& name) {
    constexpr int kMedals = 3;
    constexpr int kTopTen = 10;
    m_PlayerBG->SetActive(isPlayer);
    m_NormalBG->SetActive(!isPlayer);
    m_ShopNameText->SetText(name.empty() ? Tr("Unnamed shop") : Text(name));
    m_PointText->SetText(TrN("XXX pt", "XXX pts", point).With("XXX", CountText(point)));

    const bool isListed = rank >= 0 && rank < kLeaderboardPlaces;
    const bool hasMedal = isListed && rank < kMedals;
    // A rank past the listed places still shows its number, but gets no image.
    m_RankText->SetText(rank == kUnranked ? "-" : Text::Number(rank + 1));
    m_RankText->SetEnabled(!hasMedal);
    SetAllActive(m_RankingImageList, false);
    // Ranks 0 to 2 take the image of the same index, 3 to 9 take image 3, and later listed ones
    // image 4.
    if (isListed)
        m_RankingImageList[hasMedal ? rank : kMedals + (rank >= kTopTen)]->SetActive(true);
}

} // namespace ff
