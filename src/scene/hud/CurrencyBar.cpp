#include "scene/hud/HudParts.h"
#include "shell/widgets/TopUIOffset.h"
#include "shopfloor/currency/CurrencyManager.h"

namespace ff::scene {

using namespace theme;

namespace {

constexpr float kPillHeight = 92;
constexpr float kPulseScale = 1.06f;

Amount AddBalance(SceneObject& bar, std::string name, float left, float width, std::string_view icon) {
    return AddPill(bar, std::move(name), Place::Left(left, 0, width, kPillHeight), icon);
}

void AddPlus(const Amount& pill, CurrencyManager& currency, int index) {
    constexpr float kSize = 68;
    const KitButton plus = AddBlankButton(pill.object, "Plus", Place::Right(0, 0, kSize, kSize + 6), kBuy, 24);
    AddIcon(plus.face, "Icon", Place::Size(48, 48), "icons/plus");
    plus.button.m_OnClick.Add(currency, &CurrencyManager::OnPressPlusBtn, index);
    pill.label.Object().SetPlace(Place::Fill(kPillHeight, 0, kSize + 6, 0));
}

} // namespace

void BuildCurrencyBar(Hud& hud, SceneObject& layer) {
    // A full sheet leaves this strip free, and a tap that misses a button must not pick the furniture behind it.
    AddBox(layer, "TopBlocker", Place::TopBand(0, kTopBarHeight), kClear).m_BlocksPointer = true;
    SceneObject& top = layer.AddChild("Top", Place::Fill());
    top.Add<TopUIOffset>();
    SceneObject& bar = top.AddChild("Bar", Place::TopBand(0, kTopBarHeight));
    const Amount coins = AddBalance(bar, "Coins", 12, 344, "icons/coin");
    const Amount gems = AddBalance(bar, "Gems", 374, 286, "icons/gem");
    const Amount fame = AddBalance(bar, "Fame", 678, 264, "icons/fame");
    hud.m_Balances = {coins.object, gems.object, fame.object};
    hud.m_BalanceIcons = {coins.icon.Object(), gems.icon.Object(), fame.icon.Object()};

    const IconButton settings =
        AddIconButton(bar, "Settings", Place::Right(22, 0, 100, 100), "icons/settings", kFeatureColor);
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
