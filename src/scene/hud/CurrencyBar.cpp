#include "scene/hud/HudParts.h"
#include "shell/widgets/TopUIOffset.h"
#include "shopfloor/currency/CurrencyManager.h"

namespace ff::scene {

using namespace theme;

namespace {

constexpr float kPillHeight = 92;
constexpr float kPulseScale = 1.06f;

/// The balances side by side from the left, each from its left end with its width, and the settings at the right.
struct Span {
    float left;
    float width;
};
constexpr Span kCoinBalance{12, 344};
constexpr Span kGemBalance{374, 286};
constexpr Span kFameBalance{678, 264};
const Place kSettings = Place::Right(22, 0, 100, 100);

/// A plus at a balance's right end, a little taller than wide; the balance's text keeps as far from that end.
constexpr float kPlusWidth = 68;
constexpr float kPlusReach = kPlusWidth + 6;
constexpr Vec2 kPlus{kPlusWidth, kPlusReach};
constexpr float kPlusCorner = 24;
constexpr float kPlusIcon = 48;

Amount AddBalance(SceneObject& bar, std::string name, Span span, std::string_view icon) {
    return AddPill(bar, std::move(name), Place::Left(span.left, 0, span.width, kPillHeight), icon);
}

void AddPlus(const Amount& pill, CurrencyManager& currency, int index) {
    const KitButton plus = AddBlankButton(pill.object, "Plus", Place::Right(0, 0, kPlus.x, kPlus.y), kBuy, kPlusCorner);
    AddIcon(plus.face, "Icon", Place::Size(kPlusIcon, kPlusIcon), "icons/plus");
    plus.button.m_OnClick.Add(currency, &CurrencyManager::OnPressPlusBtn, index);
    pill.label.Object().SetPlace(Place::Fill(kPillHeight, 0, kPlusReach, 0));
}

} // namespace

void BuildCurrencyBar(Hud& hud, SceneObject& layer) {
    // A full sheet leaves this strip free, and a tap that misses a button must not pick the furniture behind it.
    AddBox(layer, "TopBlocker", Place::TopBand(0, kTopBarHeight), kClear).m_BlocksPointer = true;
    SceneObject& top = layer.AddChild("Top", Place::Fill());
    top.Add<TopUIOffset>();
    SceneObject& bar = top.AddChild("Bar", Place::TopBand(0, kTopBarHeight));
    const Amount coins = AddBalance(bar, "Coins", kCoinBalance, "icons/coin");
    const Amount gems = AddBalance(bar, "Gems", kGemBalance, "icons/gem");
    const Amount fame = AddBalance(bar, "Fame", kFameBalance, "icons/fame");
    hud.m_Balances = {coins.object, gems.object, fame.object};
    hud.m_BalanceIcons = {coins.icon.Object(), gems.icon.Object(), fame.icon.Object()};

    const IconButton settings = AddIconButton(bar, "Settings", kSettings, "icons/settings", kFeatureColor);
    hud.m_Settings = MakeHudButton(settings.button, settings.icon, nullptr, settings.object);

    // On the layer, which is never hidden: the bar must not miss an event while a balance is out of sight.
    auto& currency = layer.Add<CurrencyManager>();
    currency.m_CoinText = coins.label;
    currency.m_GemText = gems.label;
    currency.m_FameText = fame.label;
    currency.m_CoinBarScaler = AddSwell(coins.object, kPulseScale);
    currency.m_GemBarScaler = AddSwell(gems.object, kPulseScale);
    currency.m_FameBarScaler = AddSwell(fame.object, kPulseScale);
    currency.m_WatchAdBtn1 = hud.m_Boosts[0].object;
    currency.m_WatchAdBtn2 = hud.m_Boosts[1].object;
    currency.m_WatchAdBtn3 = hud.m_Boosts[2].object;
    currency.m_WatchAdBtn4 = hud.m_Boosts[3].object;
    AddPlus(coins, currency, CurrencyManager::kPlusCoins);
    AddPlus(gems, currency, CurrencyManager::kPlusGems);
}

} // namespace ff::scene
