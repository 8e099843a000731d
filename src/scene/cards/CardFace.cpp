#include "scene/cards/CardFace.h"

#include <algorithm>
#include <fmt/format.h>

#include "cards/face/LegendCardGlowTexturePanner.h"
#include "platform/ui/Canvas.h"
#include "scene/Builders.h"
#include "scene/kit/Kit.h"

namespace ff::scene {

using namespace theme;

namespace {

constexpr std::string_view kFoilSheen = "FoilSheen";
constexpr std::string_view kGhostSheen = "GhostSheen";

/// A rectangle by its centre in the card pictures' own units, which run down from the upper left corner.
Place OnCard(float x, float y, float width, float height) {
    return Place::Center(x - kCardSize.x / 2, kCardSize.y / 2 - y, width, height);
}

/// Down the card's middle.
constexpr float kMiddleX = kCardSize.x / 2;
/// The print, in the same units: the name at the top beside the rarity's gem, the four stats in a row under the
/// picture, and the number, the rarity and the fame along the foot.
const Place kNamePrint = OnCard(286, 65, 340, 76);
const Place kGemPrint = OnCard(62, 64, 100, 100);
constexpr float kFirstStatX = 112;
constexpr float kStatStep = 106;
constexpr float kStatY = 575;
constexpr Vec2 kStatSize{62, 52};
constexpr float kFootY = 636;
const Place kNumberPrint = OnCard(92, kFootY, 88, 48);
const Place kRarityPrint = OnCard(220, kFootY, 156, 48);
const Place kFamePrint = OnCard(413, kFootY, 94, 56);
const Place kChampionPrint = OnCard(305, kFootY, 290, 56);
/// The framed face's picture, and the edition on its lower edge.
const Place kFramedMonster = OnCard(kMiddleX, 294, 384, 384);
const Place kEditionPrint = OnCard(kMiddleX, 511, 240, 48);
/// The aura lies a little right of and below the monster's picture.
constexpr Vec2 kAuraOffset{6, 10};
/// The monster of a full-art face and of a ghost card, by its middle's height and its size.
constexpr float kFullArtMonsterY = 314;
constexpr float kFullArtMonster = 460;
constexpr float kGhostMonsterY = 318;
constexpr float kGhostMonster = 430;
const Place kGhostKind = OnCard(kMiddleX, 638, 300, 50);
/// The picture of an artifact or a special card, and the name on the plate below it.
const Place kArtifactPicture = OnCard(kMiddleX, 310, 390, 390);
const Place kTitlePlate = OnCard(kMiddleX, 612, 380, 76);

List<Sprite> Sprites(std::string_view stem, std::initializer_list<std::string_view> names) {
    List<Sprite> sprites;
    for (const std::string_view name : names)
        sprites.push_back(Sprite(fmt::format("{}{}", stem, name)));
    return sprites;
}

List<Sprite> Grounds(std::string_view kind) {
    return Sprites(fmt::format("cards/{}_", kind), {"fire", "earth", "water", "wind", "destiny", "champion"});
}

/// A child of the cards' own size, scaled to fit its parent.
SceneObject& AddScaledSheet(SceneObject& parent, std::string name) {
    const Vec2 fit = parent.Size() / kCardSize;
    SceneObject& sheet = parent.AddChild(std::move(name), Place::Size(kCardSize.x, kCardSize.y));
    sheet.SetLocalScale(std::min(fit.x, fit.y));
    return sheet;
}

Image& AddLayer(SceneObject& parent, std::string name, std::string_view sprite = "cards/back") {
    return AddIcon(parent, std::move(name), Place::Fill(), sprite);
}

SceneObject& AddSheen(SceneObject& face, std::string name, std::string_view material, float strength,
                      std::string_view shape = "cards/sheen") {
    Image& sheen = AddLayer(face, std::move(name), shape);
    sheen.m_Material = Material(material);
    sheen.m_Color.a = strength;
    return sheen.Object();
}

/// The full rainbow lies behind the monster, with stars that show in a still picture too.
void AddFoilGround(CardUI& card, SceneObject& face) {
    card.m_FoilGrp = AddSheen(face, "Foil", kFoilSheen, 1);
    AddLayer(*card.m_FoilGrp, "Stars", "cards/foil_stars");
}

void AddNameAndStats(CardUI& card, SceneObject& face, const TextStyle& style) {
    card.m_MonsterNameText = AddLabel(face, "Name", kNamePrint, "", style.Sized(54));
    float x = kFirstStatX;
    int number = 0;
    for (Handle<Label>* stat : {&card.m_Stat1Text, &card.m_Stat2Text, &card.m_Stat3Text, &card.m_Stat4Text}) {
        *stat = AddLabel(face, fmt::format("Stat{}", ++number), OnCard(x, kStatY, kStatSize.x, kStatSize.y), "",
                         style.Sized(38));
        x += kStatStep;
    }
}

/// What the framed face and the full-art face both print over their pictures.
void AddPrint(CardUI& card, SceneObject& face, const TextStyle& style) {
    card.m_FoilGloss = AddFoilSheen(face);
    card.m_CardRaritySpriteList = Sprites("icons/rarity_", {"common", "rare", "epic", "legendary"});
    card.m_RarityImage = AddIcon(face, "Gem", kGemPrint, "icons/rarity_common");
    AddNameAndStats(card, face, style);
    card.m_NumberText = AddLabel(face, "Number", kNumberPrint, "", style.Sized(32).Left());
    card.m_RarityText = AddLabel(face, "Rarity", kRarityPrint, "", style.Sized(32));
    card.m_FameText = AddLabel(face, "Fame", kFamePrint, "", style.Sized(44).Left());

    SceneObject& laurels = AddLayer(face, "Champion", "cards/champion").Object();
    card.m_ChampionCardEnableObjectList = {laurels};
    card.m_ChampionText = AddLabel(laurels, "Title", kChampionPrint, Tr("Champion"), kLight);
}

/// The same picture as a flat shape behind the monster, which lifts it off a busy ground.
void AddMonsterWithAura(CardUI& card, SceneObject& face, float y, float size, Color aura) {
    card.m_MonsterMaskImage =
        AddIcon(face, "Aura", OnCard(kMiddleX + kAuraOffset.x, y + kAuraOffset.y, size, size), "");
    card.m_MonsterMaskImage->m_Color = aura;
    card.m_MonsterImage = AddIcon(face, "Monster", OnCard(kMiddleX, y, size, size), "");
}

void BuildFullArt(CardUI& card) {
    SceneObject& face = card.Object();
    AddFoilGround(card, face);
    AddMonsterWithAura(card, face, kFullArtMonsterY, kFullArtMonster, Color::Hex(0).WithAlpha(0.25f));
    AddLayer(face, "Border", "cards/border_full_art");
    AddPrint(card, face, kLight);
}

void BuildGhost(CardUI& card) {
    SceneObject& face = card.Object();
    card.m_NormalGrp = AddLayer(face, "Pale", "cards/ghost").Object();
    card.m_FullArtGrp = AddLayer(face, "Black", "cards/ghost_black").Object();
    card.m_FullArtGrp->SetActive(false);
    AddMonsterWithAura(card, face, kGhostMonsterY, kGhostMonster, kGem.WithAlpha(0.35f));
    AddSheen(face, "Sheen", kGhostSheen, 0.22f);
    AddNameAndStats(card, face, kLight);
    AddLabel(face, "Kind", kGhostKind, Tr("Ghost Card"), kLight.Sized(34));
}

CardUI& AddNestedCard(SceneObject& object, void (*build)(CardUI&)) {
    auto& card = object.Add<CardUI>();
    card.m_BuildOnFirstDraw = build;
    return card;
}

void BuildFramed(CardUI& card, SceneObject& front) {
    card.m_CardBGSpriteList = Grounds("ground");
    card.m_CardBorderSpriteList =
        Sprites("cards/border_", {"base", "first_edition", "silver", "gold", "ex", "full_art"});
    card.m_CardBGImage = AddLayer(front, "Normal");
    SceneObject& face = card.m_CardBGImage->Object();
    card.m_NormalGrp = face;
    AddFoilGround(card, face);
    card.m_MonsterImage = AddIcon(face, "Monster", kFramedMonster, "");
    card.m_CardBorderImage = AddLayer(face, "Border");
    AddPrint(card, face, kBody);
    card.m_FirstEditionText = AddLabel(face, "Edition", kEditionPrint, "", kLight.Sized(34));
}

void BuildFront(CardUI& card) {
    SceneObject& front = *card.m_CardFront;
    BuildFramed(card, front);

    card.m_CardElementBGSpriteList = Grounds("full");
    card.m_FullArtBGImage = AddLayer(front, "FullArt");
    card.m_FullArtGrp = card.m_FullArtBGImage->Object();
    card.m_FullArtCard = AddNestedCard(*card.m_FullArtGrp, BuildFullArt);
    card.m_FullArtCard->m_CardBorderType = ECardBorderType::FullArt;

    card.m_GhostCard = AddNestedCard(front.AddChild("Ghost", Place::Fill()), BuildGhost);

    SceneObject& relic = AddLayer(front, "Artifact", "cards/artifact").Object();
    card.m_AncientArtifactGrp = relic;
    card.m_AncientArtifactImage = AddIcon(relic, "Picture", kArtifactPicture, "");
    AddLabel(relic, "Name", kTitlePlate, Tr("Ancient Artifact"), kLight.Sized(46));
}

} // namespace

SceneObject& AddFoilSheen(SceneObject& parent, std::string_view shape) {
    // Faint enough for a border to keep its colour.
    constexpr float kStrength = 0.33f;
    return AddSheen(parent, "Sheen", kFoilSheen, kStrength, shape);
}

CardUI& AddCardFace(SceneObject& parent, std::string name, const Place& place) {
    SceneObject& object = parent.AddChild(std::move(name), place);
    auto& card = object.Add<CardUI>();
    card.m_CardFront = AddScaledSheet(object, "Front");
    card.m_CardBack = AddLayer(object, "Back").Object();
    card.m_CardBack->SetActive(false);
    // A face that is missing a picture would show what lies beneath, with its print over it.
    card.m_CardFront->Add<DrawnWhole>().m_StandIn = card.m_CardBack;
    card.m_BuildOnFirstDraw = BuildFront;
    return card;
}

SpecialCardUI& AddSpecialCard(SceneObject& parent, std::string name, const Place& place) {
    // By card number. No event gives the cards without a title.
    constexpr std::array kTitles{"", Term("Gem Gala"), "", Term("Pumpkin Parade"), Term("Snow Festival")};
    SceneObject& object = parent.AddChild(std::move(name), place);
    auto& special = object.Add<SpecialCardUI>();
    for (const std::string_view title : kTitles) {
        const int number = special.m_CardList.Count();
        SceneObject& face = AddScaledSheet(object, fmt::format("Card{}", number));
        special.m_CardList.push_back(face);
        if (title.empty())
            continue;
        face.Add<Image>().m_Sprite = Sprite(fmt::format("cards/special_{}", number));
        face.Add<DrawnWhole>();
        AddFoilSheen(face);
        AddLabel(face, "Name", kTitlePlate, Tr(title), kLight.Sized(50));
    }
    special.HideAll();
    return special;
}

void BuildCardSheen(Stage& stage) {
    auto& panner = stage.Layer(ELayer::Effects).AddChild("CardSheen").Add<LegendCardGlowTexturePanner>();
    panner.m_Material1 = Material(kFoilSheen);
    panner.m_Material2 = Material(kGhostSheen);
    panner.m_Material1.Edit().shader = panner.m_Material2.Edit().shader = EShader::Sheen;
    panner.m_SpeedX1 = panner.m_SpeedY1 = -0.11f;
    panner.m_SpeedX2 = panner.m_SpeedY2 = 0.06f;
}

} // namespace ff::scene
