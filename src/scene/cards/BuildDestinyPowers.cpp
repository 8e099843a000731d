// The list of destiny powers, under the balance of destiny points.
#include "core/tables/StockItemData_Datatome.h"
#include "core/tables/Tables.h"
#include "management/upgrades/UpgradeDestinyPowerScreen.h"
#include "management/upgrades/UpgradeScreen.h"
#include "scene/Builders.h"
#include "scene/kit/Kit.h"
#include "scene/kit/ListScreen.h"
#include "scene/management/UpgradeRow.h"

namespace ff::scene {

using namespace theme;

namespace {

/// The banner over the list: the spirit standing on its foot, a line beside it, and the points at the right.
constexpr float kBannerHeight = 170;
const Place kSpirit = Place::BottomLeft(16, kOutline, 176, 176);
const Place kHint = Place::Fill(200, 14, 390, 14);
const Place kPoints = Place::Right(24, 0, 360, 100);

} // namespace

void BuildDestinyPowers(Stage& stage) {
    auto& screen = stage.AddScreen<UpgradeDestinyPowerScreen>(ELayer::Sheets, "DestinyPowers");
    const ListScreen list = AddListScreen(screen, Tr("Destiny Powers"), {.topHeight = kBannerHeight});
    AddUpgradeRows(list.pool, Tables::Stock().m_UpgradeDestinyPowerDataList.Count());

    Image& banner = AddPanel(list.top, "Banner", Place::Fill(), kDestiny);
    banner.m_BottomColor = kHeader;
    AddIcon(list.top, "Spirit", kSpirit, "portraits/spirit");
    AddLabel(list.top, "Hint", kHint, Tr("These powers stay with you forever."),
             kParagraph.Sized(36).In(kWhite).Left());
    screen.m_DPAmountText = AddPill(list.top, "Points", kPoints, "icons/destiny").label;

    Stage::Get<UpgradeScreen>().m_DestinyPowerBtn->Get<Button>()->m_OnClick.Add(screen, &ModalScreen::OpenScreenAlone);
}

} // namespace ff::scene
