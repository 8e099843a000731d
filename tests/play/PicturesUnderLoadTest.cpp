#include <map>

#include "core/state/CPlayerData.h"
#include "host/render/Renderer.h"
#include "support/PlayTest.h"

namespace ff {
namespace {

/// A machine so slow that no new picture fits in a frame's allowance, after a browse through the album has filled much
/// of the atlas.
class PicturesUnderLoad : public PlayTest {
protected:
    static constexpr int kMostFramesWaiting = 60;

    PicturesUnderLoad() {
        OpenShop();
        Game().TheRenderer().SetExtraRasterCost(std::chrono::milliseconds(20));
    }

    /// Draws each frame as the window would, and fails for a picture that goes a second without being drawn.
    void WatchFrames(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            Game().WaitDrawn(Playtest::kFrameSeconds);
            std::map<std::string, int> stillWaiting;
            for (const std::string& picture : Game().Stats().waitingPictures)
                if ((stillWaiting[picture] = m_Waiting[picture] + 1) == kMostFramesWaiting)
                    ADD_FAILURE() << picture << " has waited a second";
            m_Waiting = std::move(stillWaiting);
        }
    }

    std::map<std::string, int> m_Waiting;
};

TEST_F(PicturesUnderLoad, EveryPictureOfATenPackRevealComesWithinASecond) {
    std::ranges::fill(CPlayerData::m_CardCollectedList, 1);
    Tap({"BottomBar/Albums"});
    for (int page = 0; page < 16; ++page) {
        Game().TapWhenReady("Pager/Next");
        WatchFrames(6);
    }
    Game().Back();
    Game().Wait(1);
    CPlayerData::m_CollectionCardPackCountList[0] = 10;
    Tap({"Features/Packs"});
    Game().TapWhenReady("Basic/OpenTen");
    WatchFrames(240);
    EXPECT_EQ(Game().Stats().waitingPictures, std::set<std::string>());
}

} // namespace
} // namespace ff
