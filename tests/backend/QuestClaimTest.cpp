// A quest claim's goods, as its answer or a later login hands them out: each run claims its own levels.
#include "backend/BackendLinkTest.h"

#include "backend/calls/GrantGoods.h"
#include "core/state/CPlayerData.h"

namespace ff {
namespace {

class QuestClaimTest : public BackendLinkTest {};

TEST_F(QuestClaimTest, AClaimRaisesTheLevelOfItsOwnRunOnly) {
    constexpr EQuestType kQuest = EQuestType::CardCollected;
    const struct {
        const char* claim;
        int claimedRun;
        int levelAfter;
    } cases[] = {
        {"of this run", 1, 3},
        {"of the run before the reborn", 0, 0},
        {"of a run that this save never reached", 2, 0},
    };
    PassGate();
    for (const auto& claim : cases) {
        SCOPED_TRACE(claim.claim);
        CPlayerData::m_RebornCount = 1;
        CPlayerData::m_QuestLevelList[kQuest] = 0;
        Parameters parameters = GrantGoods::Quest(kQuest, claim.claimedRun);
        parameters.emplace("questLevel", 2);
        GrantGoods::HandOut("ValidateQuestCompleted2", parameters, "3", false);
        EXPECT_EQ(CPlayerData::m_QuestLevelList[kQuest], claim.levelAfter);
    }
}

} // namespace
} // namespace ff
