// What the shop floor asks of the packs, the stands, the pedestals and the card face (shopfloor/hub/Upstairs.h).
#include "shopfloor/hub/Upstairs.h"

#include "cards/face/CardUI.h"
#include "cards/packs/OpenPackScreen.h"
#include "cards/pedestals/GhostCardDisplayScreen.h"
#include "cards/stands/SaleCardDisplayScreen.h"
#include "cards/stands/SaleCardSelector.h"

namespace ff::Upstairs {

// The conversion to the base class needs the full class, which the includes above provide. Code
// that has only a forward declaration of the screen can't convert the reference itself.
ModalScreen& AsScreen(OpenPackScreen& screen) {
    return screen;
}

ModalScreen& AsScreen(SaleCardDisplayScreen& screen) {
    return screen;
}

ModalScreen& AsScreen(GhostCardDisplayScreen& screen) {
    return screen;
}

// The type of the screen picks the overload, so stands and pedestals share one name. The index is
// passed on unchanged.
void OnPressSelectDisplay(SaleCardDisplayScreen& screen, int index) {
    screen.OnPressSelectDisplay(index);
}

void OnPressSelectDisplay(GhostCardDisplayScreen& screen, int index) {
    screen.OnPressSelectDisplay(index);
}

BigNumberValue OnCardSold(SaleCardDisplayScreen& screen, int index) {
    return screen.OnCardSold(index);
}

// Takes the selector as const, so asking for a customer's choice can't change the stands through
// this reference.
int CustomerCheckBuy(const SaleCardSelector& stands, const CustomerProfile& customerProfile) {
    return stands.CustomerCheckBuy(customerProfile);
}

bool HasCardOnDisplay(const SaleCardSelector& stands) {
    return stands.HasCardOnDisplay();
}

void HighlightCardPack(OpenPackScreen& screen, int tier) {
    screen.HighlightCardPack(tier);
}

void EvaluateCardPackAmountUI(OpenPackScreen& screen) {
    screen.EvaluateCardPackAmountUI();
}

SceneObject& Object(CardUI& card) {
    return card.Object();
}

// Separate from SetIsUnlocked: drawing a card doesn't pass on whether the player owns it.
void ShowCard(CardUI& card, CardVariant variant, bool isDimensionCard) {
    card.ShowCard(variant, isDimensionCard);
}

void SetIsUnlocked(CardUI& card, bool isUnlocked) {
    card.SetIsUnlocked(isUnlocked);
}

} // namespace ff::Upstairs
