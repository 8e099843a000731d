// The customers of the replay of time away, against the real spawner.
#include "management/reports/OfflineReportScreen.h"
#include "platform/ui/Label.h"
#include "support/BusyShopTest.h"

namespace ff {
namespace {

class OfflineCustomersTest : public BusyShopTest {
protected:
    /// As the away report counts them.
    int CustomersWhileAway(double seconds) {
        Game().Away(seconds);
        std::string digits = ShopGameMode::Instance()->m_OfflineReportScreen->m_TotalCustomerCountText->GetText().Str();
        // Anything but digits is dropped, since stoi would stop at a separator and read "1,234" as
        // 1.
        std::erase_if(digits, [](char c) { return !std::isdigit(static_cast<unsigned char>(c)); });
        Game().Back();
        Game().Wait(1);
        return std::stoi(digits);
    }
};

TEST_F(OfflineCustomersTest, ABoostThatRunsAtTheDepartureDoesNotCrowdTheWholeAbsence) {
    OpenBusyShop(0);
    const int usual = CustomersWhileAway(3600);
    // A usual hour has to be busy enough for the comparison below to mean something.
    EXPECT_GT(usual, 600);
    for (const auto& boost : {std::function([] { ShopGameMode::Instance()->BoostCustomerChance(); }),
                              std::function([] { Spawner().OnPressMegaBlastButton(); })}) {
        boost();
        Game().Step(2);
        // The boost is running at the moment of leaving, but may lift the hour's total by less
        // than 15 percent: with 700 usual customers the limit is about 805.
        EXPECT_LT(CustomersWhileAway(3600), usual * 1.15);
    }
}

} // namespace
} // namespace ff
