#include <map>

#include "core/state/CPlayerData.h"
#include "host/render/Bitmap.h"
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

/// Whether the pixels in the middle of the rectangle show the red of a mark, and whether they show white words on it.
struct MarkPixels {
    bool isRed = false;
    bool hasWord = false;
};
MarkPixels LookAt(const host::Bitmap& frame, Rect rect) {
    MarkPixels seen;
    const Vec2 inset = rect.Size() * Vec2(0.2f, 0.3f);
    for (int y = static_cast<int>(rect.min.y + inset.y); y < static_cast<int>(rect.max.y - inset.y); ++y)
        for (int x = static_cast<int>(rect.min.x + inset.x); x < static_cast<int>(rect.max.x - inset.x); ++x) {
            if (x < 0 || y < 0 || x >= frame.width || y >= frame.height)
                continue;
            const std::uint32_t pixel =
                frame.pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(frame.width)) +
                             static_cast<std::size_t>(x)];
            const int red = static_cast<int>(pixel & 0xFF), green = static_cast<int>(pixel >> 8 & 0xFF),
                      blue = static_cast<int>(pixel >> 16 & 0xFF);
            seen.isRed |= red > 200 && green < 130 && blue < 130;
            seen.hasWord |= red > 230 && green > 230 && blue > 230;
        }
    return seen;
}

// A phone that draws four frames a second, with no time for any label but the first that comes into view.
TEST_F(PicturesUnderLoad, ANewCardsMarkNeverShowsWithoutItsWord) {
    // Pictures come quickly, so that a face shows as soon as its words have all come.
    Game().TheRenderer().SetExtraRasterCost({});
    Game().TheRenderer().SetExtraLabelCost(std::chrono::milliseconds(20));
    constexpr int kPacks = 3;
    CPlayerData::m_CollectionCardPackCountList[0] = kPacks;
    int marksSeen = 0;
    Tap({"Features/Packs"});
    for (int pack = 0; pack < kPacks; ++pack) {
        std::ranges::fill(CPlayerData::m_CardCollectedList, 0);
        Game().TapWhenReady("Basic/Open");
        // The tear, each card turned and put aside, and the summary.
        for (int step = 0; step < 10; ++step) {
            Game().Tap(Vec2(8, 800));
            for (int frame = 0; frame < 4; ++frame) {
                Game().Wait(0.25);
                const host::Bitmap picture = Game().DrawInTime();
                for (const auto& text : Game().Ui().texts) {
                    if (text.text != "NEW" || text.rect.Size().y < 20)
                        continue;
                    const MarkPixels seen = LookAt(picture, text.rect);
                    marksSeen += seen.isRed;
                    EXPECT_TRUE(!seen.isRed || seen.hasWord) << "an empty mark at " << text.path << " in step " << step;
                }
            }
        }
        Game().Back();
        Game().Wait(1.5);
        Game().Tap(Vec2(8, 800));
        ASSERT_TRUE(Game().WaitUntil([&] { return Game().CanTap("Basic/Open"); }, 10));
    }
    EXPECT_GT(marksSeen, 0);
}

} // namespace
} // namespace ff
