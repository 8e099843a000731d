// The shop's name is painted on its board: held upright or sideways, on a phone or a desktop, it fits there.
#include "host/text/TextShaper.h"
#include "lifecycle/naming/ShopName.h"
#include "platform/Application.h"
#include "platform/text/Localisation.h"
#include "platform/ui/Label.h"
#include "scene/floor/ShopFloorFixture.h"
#include "tour/Inspector.h"

#include <fmt/format.h>

namespace ff::scene {
namespace {

/// The display is set before the floor is built, which lays the sign out for it.
class SizedDisplay {
public:
    explicit SizedDisplay(glm::ivec2 size) { Display::Resize(size.x, size.y); }
    ~SizedDisplay() { Display::Resize(540, 960); }
};

class NameSignTest : public testing::WithParamInterface<glm::ivec2>, public SizedDisplay, public ShopFloorFixture {
protected:
    NameSignTest() : SizedDisplay(GetParam()) {}
};

TEST_P(NameSignTest, TheUnnamedShopsPlaceholderFitsTheBoardInEveryLanguage) {
    CPlayerData::SetPlayerName(CPlayerData::kUnnamedShop);
    Label& sign = *m_Floor->m_NameSign;
    host::TextShaper shaper;
    for (const std::string& language : TranslatedLanguages()) {
        Localisation::SetLanguage(language);
        sign.SetText(ShownShopName());
        const host::ShapedText& shaped = shaper.Shape(sign);
        EXPECT_FALSE(shaped.overflows) << language << " \"" << sign.Shown() << "\" in " << sign.Object().Size().x
                                       << " x " << sign.Object().Size().y;
    }
    Localisation::SetLanguage("en");
}

// Upright and sideways phones, and the desktop's window both ways.
INSTANTIATE_TEST_SUITE_P(Displays, NameSignTest,
                         testing::Values(glm::ivec2(412, 915), glm::ivec2(915, 412), glm::ivec2(844, 390),
                                         glm::ivec2(540, 960), glm::ivec2(960, 540)),
                         [](const auto& test) { return fmt::format("{}x{}", test.param.x, test.param.y); });

} // namespace
} // namespace ff::scene
