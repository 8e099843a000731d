/*
 * Builds a six-page main menu with its bottom bar on a test canvas and works it with presses,
 * slides and taps. Dragging the strip or tapping a bar button changes the page, and the tests wait
 * for the strip to settle before they ask which page is in the middle. Page, canvas group and bar
 * button share one index, which is also what a button passes to the slider. Badges and locks go
 * through MainMenuGameMode's static methods.
 */
#include "core/events/AppEvents.h"
#include "core/state/CPlayerData.h"
#include "core/state/GameInstance.h"
#include "lifecycle/menu/BtmUI_Grp.h"
#include "lifecycle/menu/DynamicHorizontalLayout.h"
#include "lifecycle/menu/MainMenuGameMode.h"
#include "lifecycle/menu/MainMenuScreen.h"
#include "lifecycle/menu/MainMenuSlider.h"
#include "platform/animation/Animation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutGroup.h"
#include "support/CanvasTest.h"

namespace ff {
namespace {

constexpr int kPages = 6;

BtmUI_Grp& AddBarButton(SceneObject& bar, int index) {
    SceneObject& object = bar.AddChild("Button" + std::to_string(index), Place::Size(180, 160));
    auto& button = object.Add<BtmUI_Grp>();
    button.m_BGImage = object.Add<Image>();
    button.m_Text = object.AddChild("Text").Add<Label>();
    button.m_PopupAnim = object.Add<Animation>();
    // The clips change nothing; they just give the animation something to play under these names.
    for (const char* clip : {"BottomIconPopup", "BottomIconPopupReverse"})
        button.m_PopupAnim->AddClip({clip, 0.2f, [](SceneObject&, float) {}});
    // The parts start hidden, so a badge that is seen later was switched on by the code under
    // test.
    for (auto* part : {&button.m_IconScaleGrp, &button.m_IconWhite, &button.m_LockedIcon, &button.m_HighlightBG,
                       &button.m_NotificationIcon, &button.m_ArrowGrp, &button.m_ArrowGrpHighPos}) {
        *part = object.AddChild("Part" + std::to_string(object.Children().Count()));
        (*part)->SetActive(false);
    }
    return button;
}

class PagerTest : public CanvasTest {
protected:
    void SetUp() override {
        Show([this](SceneObject& canvas) { Build(canvas); });
        // One flag for each page, cleared so that badges from an earlier test don't carry over.
        CPlayerData::m_ShowBottomButtonNotification.assign(kPages, false);
    }

    void Build(SceneObject& canvas) {
        m_Pager = canvas.Add<MainMenuSlider>();
        m_Pager->m_SliderGrp = canvas.AddChild("Strip", Place::Fill());
        SceneObject& bar = canvas.AddChild("Bar", Place::BottomBand(0, 160));
        m_Bar = m_Pager->m_BtmLayout = bar.Add<DynamicHorizontalLayout>();
        m_Bar->m_Layout = bar.Add<HorizontalLayout>();
        m_Bar->m_NewShopMonsterGrp = canvas.AddChild("ExtraBadge");
        for (int i = 0; i < kPages; ++i) {
            SceneObject& page = canvas.AddChild("Page" + std::to_string(i), Place::Fill());
            page.Add<MainMenuScreen>().m_PlayerNameText = page.Add<Label>();
            m_Pager->m_ScreenList.push_back(page);
            m_Pager->m_CanvasGrpList.push_back(page.Add<CanvasGroup>());
            m_Bar->m_ButtonList.push_back(AddBarButton(bar, i));
            // The index is bound to the click here, so button i always asks for page i.
            m_Bar->m_ButtonList[i]->Object().Add<Button>().m_OnClick.Add(*m_Pager, &MainMenuSlider::OnPressBottomButton,
                                                                         i);
        }
        canvas.Add<MainMenuGameMode>().m_MenuSlider = m_Pager;
    }

    /// The page that comes to rest in the middle of the screen, or -1.
    int RestingPage() {
        // Two seconds let the strip come to rest. The middle is at x 540, half the 1080 pixels of
        // a page, and a strip stuck between two pages gives -1.
        Game().Wait(2);
        for (int i = 0; i < kPages; ++i)
            if (std::abs(m_Pager->m_ScreenList[i]->Position().x - 540) < 0.5f)
                return i;
        return -1;
    }
    // A negative distance moves to the next page and a positive one to the page before.
    void Swipe(float pixels) {
        Press({540, 960});
        Slide({pixels, 0}, 8);
        Lift();
    }
    bool HasBadge(int page) { return m_Bar->m_ButtonList[page]->m_NotificationIcon->IsActive(); }

    Handle<MainMenuSlider> m_Pager;
    Handle<DynamicHorizontalLayout> m_Bar;
};

TEST_F(PagerTest, ALongDragOrAQuickSwipeTurnsThePage) {
    EXPECT_EQ(RestingPage(), 2);
    // A slow drag of 220 pixels falls back and one of 340 turns the page, so the limit lies
    // between them. The swipe of 200 further down is shorter than both and turns it by its speed.
    SlowDrag({-220, 0});
    EXPECT_EQ(RestingPage(), 2);
    SlowDrag({-340, 0});
    EXPECT_EQ(RestingPage(), 3);
    Swipe(200);
    EXPECT_EQ(RestingPage(), 2);

    Press({1050, 960});
    Slide({-1000, 0}, 40);
    // The finger has gone 1000 pixels, but the strip is only 0.65 of a page, or 702 pixels, beyond
    // page 2. However far the drag, it turns a single page here.
    EXPECT_NEAR(m_Pager->m_SliderGrp->AnchoredPosition().x, -2.65f * 1080, 1);
    Lift();
    EXPECT_EQ(RestingPage(), 3);
}

TEST_F(PagerTest, ItStaysPutAtItsEndsUnderAScrollAndBehindAScreen) {
    Game().Tap("Button0");
    Game().Wait(2);
    Swipe(400);
    EXPECT_EQ(RestingPage(), 0);

    Press({900, 600});
    // The drag starts vertically and so belongs to a scroll; the 700 pixels sideways that follow
    // would otherwise be plenty to turn the page.
    Slide({0, 100}, 5);
    Slide({-700, 0}, 10);
    Lift();
    EXPECT_EQ(RestingPage(), 0);

    GameInstance::m_CanDragMainMenuSlider = false;
    Swipe(-400);
    EXPECT_EQ(RestingPage(), 0);
}

TEST_F(PagerTest, TheBarFocusesAPageWhichOutlivesAReload) {
    Game().Tap("Button4");
    EXPECT_EQ(RestingPage(), 4);
    for (int i = 0; i < kPages; ++i) {
        // The focused page and its direct neighbours take input, here 3, 4 and 5, but just the
        // focused one counts as open.
        EXPECT_EQ(m_Pager->m_CanvasGrpList[i]->m_TakesInput, i >= 3) << i;
        EXPECT_EQ(m_Pager->m_ScreenList[i]->Get<MainMenuScreen>()->m_IsScreenOpen, i == 4) << i;
        // The widths fill the bar exactly: 5 * 162 + 270 = 1080.
        EXPECT_FLOAT_EQ(m_Bar->m_ButtonList[i]->Object().Size().x, i == 4 ? 270 : 162) << i;
    }
    Scene::Reload();
    EXPECT_EQ(RestingPage(), 4);
}

TEST_F(PagerTest, ATappedBadgeReturnsWithTheDataUnlessItsButtonIsLocked) {
    MainMenuGameMode::ShowBottomNotification(4, true, 0);
    MainMenuGameMode::ShowBottomNotification(5, true, 0);
    EXPECT_TRUE(HasBadge(4));
    Game().Tap("Button4");
    MainMenuGameMode::SetBottomIconLocked(5, true);
    EXPECT_FALSE(HasBadge(4));

    // When the data has loaded the badges are shown again, so the one that the tap cleared comes
    // back. Button 5 was asked to show one too, but its lock holds it back.
    CEventManager::QueueEvent(CFabEvent_FinishPlayfabDataLoading());
    Game().Step();
    EXPECT_TRUE(HasBadge(4));
    EXPECT_FALSE(HasBadge(5));
}

} // namespace
} // namespace ff
