// One row of the leaderboard.
#pragma once

#include <string>

#include "platform/scene/SceneObject.h"

namespace ff {

class Label;

class LeaderboardUI final : public Component {
public:
    static constexpr int kUnranked = -1;

    /// `rank` is 0 for the first place.
    void UpdateUI(bool isPlayer, int rank, int point, const std::string& name);

    /// For the first, second and third place, for the top ten, and for the top hundred.
    ObjectList m_RankingImageList;
    Handle<SceneObject> m_PlayerBG, m_NormalBG;
    Handle<Label> m_RankText, m_ShopNameText, m_PointText;
};

} // namespace ff
