/*
 * Runs the lender's visit: an offer of goods on credit, or the demand for repayment when a loan is
 * open. Init restores an open loan's terms from the player data or draws a new offer, and the
 * offer and repayment panels share those terms. Opening the screen chooses the first speech; Enter
 * hides the answer panels, and AtLastMessageIndex brings up the fitting one at the last message.
 * After the intro and after a repayment the talk goes on to an offer, while the other answers end
 * the visit.
 */
#include "management/visitors/SNPCLoanScreen.h"

#include <fmt/format.h>

#include "backend/cloudsave/PlayFabSaveData.h"
#include "core/events/AppEvents.h"
#include "core/events/CurrencyEvents.h"
#include "core/numbers/AmountText.h"
#include "core/sound/SoundManager.h"
#include "core/state/CPlayerData.h"
#include "management/inventory/ItemDisplay.h"
#include "platform/Numeric.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "shopfloor/inventory/InventoryBase.h"

namespace ff {

using enum ELoanConversation;

void SNPCLoanScreen::OnActivated() {
    VisitorScreen::OnActivated();
    CEventManager::ListenWhileActive(this, &SNPCLoanScreen::OnFinishPlayfabDataLoading);
    CEventManager::ListenWhileActive(this, &SNPCLoanScreen::OnFinishHideLoadingScreen);
}

void SNPCLoanScreen::OnFinishPlayfabDataLoading(const CFabEvent_FinishPlayfabDataLoading&) {
    Init();
}

void SNPCLoanScreen::OnFinishHideLoadingScreen(const CEventPlayer_FinishHideLoadingScreen&) {
    // Stands in when no save data arrived before the loading screen went; data that arrives later
    // still runs Init again.
    if (!m_HasInit)
        Init();
}

void SNPCLoanScreen::Init() {
    m_HasInit = true;
    // The trust level goes first, because drawing an offer depends on it.
    UpdateTrustLevelUI();
    if (!CPlayerData::m_NPCIsItemLoaned)
        return RandomizeItemToGive();
    TakeTerms({CPlayerData::m_NPCLoanOweItemIndex, CPlayerData::m_NPCLoanOweItemAmount});
}

void SNPCLoanScreen::OnFrame() {
    VisitorScreen::OnFrame();
    // Checked each frame, since the coins can change while the screen is open.
    if (m_IsScreenOpen)
        m_CannotPayGrp->SetActive(!CanPay());
}

// ---- The dialog

void SNPCLoanScreen::OnOpenScreen() {
    VisitorScreen::OnOpenScreen();
    if (!CPlayerData::m_NPCLoanPackIntroDone)
        Enter(Intro, m_IntroText);
    else if (CPlayerData::m_NPCIsItemLoaned)
        Enter(PaybackLoan, m_PayText);
    else
        Enter(OfferToLoan, m_LoanNoDebtText);
}

void SNPCLoanScreen::Enter(ELoanConversation state, const Speech& speech) {
    SetAllActive({m_ItemLoanConfirmGroup, m_ItemPayConfirmGroup, m_TrustLevelGrp, m_NotEnoughMoneyText}, false);
    m_ELoanConversationState = state;
    Say(speech);
}

void SNPCLoanScreen::AtLastMessageIndex() {
    const bool isOffer = m_ELoanConversationState == OfferToLoan;
    if (!isOffer && m_ELoanConversationState != PaybackLoan)
        return;
    // Locks the talk until a button is pressed, as OnConversationOver does nothing in these two
    // states.
    m_Conversation->SetEnablePress(false);
    SetAllActive({isOffer ? m_ItemLoanConfirmGroup : m_ItemPayConfirmGroup, m_TrustLevelGrp}, true);
}

void SNPCLoanScreen::OnConversationOver() {
    switch (m_ELoanConversationState) {
    case Intro: CPlayerData::m_NPCLoanPackIntroDone = true; return Enter(OfferToLoan, m_LoanText);
    case AcceptPayLoan: return Enter(OfferToLoan, m_LoanText);
    case OfferToLoan:
    case PaybackLoan: return;
    case AcceptLoan:
    case DeclineLoan:
    case DeclinePayLoan: return EndVisit();
    }
}

// ---- The player's answers

void SNPCLoanScreen::OnPressAcceptLoan() {
    CPlayerData::m_NPCLoanHasVisitedShop = true;
    // The terms on show become the debt. They stay in the fields too, so the repayment panel
    // already matches it.
    CPlayerData::m_NPCIsItemLoaned = true;
    CPlayerData::m_NPCLoanOweItemIndex = m_LoanItemType;
    CPlayerData::m_NPCLoanOweItemAmount = m_LoanItemAmount;
    InventoryBase::AddStock(m_LoanItemType, m_LoanItemAmount);
    Enter(AcceptLoan, m_LoanAcceptText);
    SoundManager::GenericConfirm();
    PlayFabSaveData::SaveSpecialNPCData();
}

void SNPCLoanScreen::OnPressDeclineLoan() {
    CPlayerData::m_NPCLoanHasVisitedShop = true;
    // A refused offer is replaced at once, so the next visit brings a fresh draw.
    RandomizeItemToGive();
    Enter(DeclineLoan, m_LoanDeclineText);
    SoundManager::GenericCancel();
}

void SNPCLoanScreen::OnPressAcceptPayLoan() {
    // Being short changes no state, so the player can try again or decline.
    if (!CanPay())
        return m_NotEnoughMoneyText->SetActive(true);
    CEventManager::QueueEvent(CEventPlayer_ReduceCoin(m_TotalCost, true));
    // Stops at the largest value, because a wrap to a negative count would throw the player back
    // to level 0.
    CPlayerData::m_NPCLoanSuccessAmount = SaturatingAdd(CPlayerData::m_NPCLoanSuccessAmount, 1);
    CPlayerData::m_NPCIsItemLoaned = false;
    CPlayerData::m_NPCLoanOweItemIndex = EItemType::BasicCardPack;
    // Trust is updated before the draw, so a repayment that earns a level already counts for the
    // next offer.
    UpdateTrustLevelUI();
    RandomizeItemToGive();
    Enter(AcceptPayLoan, m_PayAcceptText);
    SoundManager::GenericConfirm();
    PlayFabSaveData::SaveSpecialNPCData();
}

void SNPCLoanScreen::OnPressDeclinePayLoan() {
    CPlayerData::m_NPCLoanHasVisitedShop = true;
    Enter(DeclinePayLoan, m_PayDeclineText);
    SoundManager::GenericCancel();
}

bool SNPCLoanScreen::CanPay() const {
    return CPlayerData::m_CoinValue.IsMoreThanOrEqual(m_TotalCost);
}

// ---- The panels

void SNPCLoanScreen::RandomizeItemToGive() {
    TakeTerms(DrawLoan(m_TrustLevel, CPlayerData::m_UpgradeList));
}

void SNPCLoanScreen::TakeTerms(Loan loan) {
    m_LoanItemType = loan.item;
    m_LoanItemAmount = loan.amount;
    UpdateItemImageAndCost();
}

void SNPCLoanScreen::UpdateItemImageAndCost() {
    m_TotalCost = RepaymentFor({m_LoanItemType, m_LoanItemAmount});
    for (Image* image : {m_ItemImage, m_ItemImage2})
        ShowItemIcon(*image, m_LoanItemType);
    for (Label* label : {m_ItemAmountText, m_ItemAmountText2})
        label->SetText("X" + CountText(m_LoanItemAmount));
    for (Label* label : {m_TotalCostText, m_TotalCostText2})
        label->SetText(PriceText(m_TotalCost));
}

void SNPCLoanScreen::UpdateTrustLevelUI() {
    const Trust trust = TrustAfter(CPlayerData::m_NPCLoanSuccessAmount, m_TrustLevelList);
    // Testing this first also keeps the bar from dividing by 0.
    const bool isHighest = trust.needed == 0;
    m_TrustLevel = trust.level;
    m_TrustLevelBar->m_FillAmount =
        isHighest ? 1 : static_cast<float>(trust.progress) / static_cast<float>(trust.needed);
    // With steps of 2 and 3, 4 repaid loans fill the bar to 2/3 and read LV 2, as level 1 is shown
    // one higher; 5 give a full bar and MAX.
    m_TrustLevelText->SetText(isHighest ? Tr("MAX") : Tr("LV") + " " + Text::Number(trust.level + 1));
    m_TrustAmountText->SetText(isHighest ? "" : fmt::format("{}/{}", trust.progress, trust.needed));
}

} // namespace ff
