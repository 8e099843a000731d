#include "lifecycle/menu/BottomButtonGrp.h"
#include "platform/ui/LayoutGroup.h"
#include "scene/hud/HudParts.h"

namespace ff::scene {

using namespace theme;

namespace {

/// A button: a tile that lights up while its screen is open, the picture over the caption, and the badge nudged
/// towards the picture's corner.
constexpr float kButtonWidth = 200;
const Place kTile = Place::Fill(7, 20, 7, 10);
const Place kButtonPicture = Place::Top(0, 22, 116, 116);
const Place kButtonCaption = Place::BottomBand(16, 44, 14);
constexpr Vec2 kBadgeNudge{18, -6};

/// The bar's ground has a dark edge and a shine along its top, and the buttons stand a little in from its ends.
constexpr float kEdgeHeight = 6;
constexpr float kShineHeight = 5;
constexpr float kButtonsInset = 8;

/// The buttons are added in the order of their screen indices.
HudButton AddBarButton(BottomButtonGrp& bar, const HudButtonLook& look) {
    SceneObject& object = bar.Object().AddChild(look.name, Place::Size(kButtonWidth, kBottomBarHeight));
    AddBox(object, "Tile", kTile, kWhite.WithAlpha(0.09f));
    Image& highlight = AddPanel(object, "Highlight", kTile, kCoin);
    highlight.m_BottomColor = kStorePoint;
    highlight.Object().SetActive(false);

    SceneObject& face = object.AddChild("Face", Place::Fill()).AddChild("Swell", Place::Fill());
    SceneObject& holder = face.AddChild("Picture", kButtonPicture);
    Image& icon = AddIcon(holder, "Icon", Place::Fill(), look.icon);
    Label& caption = AddLabel(face, "Caption", kButtonCaption, Tr(look.caption), kLight.Sized(33));

    Button& button = MakeTappable(object);
    button.m_OnClick.Add(bar, &BottomButtonGrp::OnPressButton, bar.m_BtnAnimList.Count());
    bar.m_HighlightBtnList.push_back(highlight.Object());
    bar.m_BtnAnimList.push_back(AddSwell(face, 1.1f));

    const HudButton made = MakeHudButton(button, icon, &caption, holder);
    made.badge->SetAnchoredPosition(made.badge->AnchoredPosition() + kBadgeNudge);
    return made;
}

} // namespace

void BuildBottomBar(Hud& hud, SceneObject& layer) {
    Place groundPlace = Place::BottomBand(0, kBottomBarHeight);
    groundPlace.size.x = WholeDisplay().size.x;
    Image& ground = AddBox(layer, "BottomGround", groundPlace, kHeader, 0);
    ground.m_BottomColor = kHeader.Darker(0.25f);
    ground.m_BlocksPointer = true;
    AddBox(ground.Object(), "Edge", Place::TopBand(0, kEdgeHeight), kInk, 0);
    AddBox(ground.Object(), "Shine", Place::TopBand(kEdgeHeight, kShineHeight), kHeader.Lighter(0.3f), 0);

    SceneObject& object = layer.AddChild("BottomBar", Place::BottomBand(0, kBottomBarHeight, kButtonsInset));
    object.Add<HorizontalLayout>().m_ControlsChildWidth = true;
    auto& bar = object.Add<BottomButtonGrp>();
    hud.m_Albums = AddBarButton(bar, {"Albums", "icons/albums", Term("Albums")});
    hud.m_Restock = AddBarButton(bar, {"Restock", "icons/restock", Term("Restock")});
    hud.m_Upgrades = AddBarButton(bar, {"Upgrades", "icons/upgrades", Term("Upgrades")});
    hud.m_Shop = AddBarButton(bar, {"Shop", "icons/shop", Term("Shop")});
    hud.m_Quests = AddBarButton(bar, {"Quests", "icons/quests", Term("Quests")});
}

} // namespace ff::scene
