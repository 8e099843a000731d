// The talk with the lender, who hands over stock today and is paid, with interest, on a later visit.
#pragma once

#include "management/visitors/LoanRules.h"
#include "management/visitors/VisitorScreen.h"

namespace ff {

struct CEventPlayer_FinishHideLoadingScreen;
struct CFabEvent_FinishPlayfabDataLoading;

enum class ELoanConversation {
    Intro,
    OfferToLoan,
    AcceptLoan,
    DeclineLoan,
    PaybackLoan,
    AcceptPayLoan,
    DeclinePayLoan,
};

class SNPCLoanScreen final : public VisitorScreen {
public:
    void OnPressAcceptLoan();
    void OnPressDeclineLoan();
    void OnPressAcceptPayLoan();
    void OnPressDeclinePayLoan();

    /// The offer: after the introduction or a repayment, and as a greeting.
    Speech m_LoanText, m_LoanNoDebtText;
    Speech m_IntroText, m_LoanAcceptText, m_LoanDeclineText, m_PayText, m_PayAcceptText, m_PayDeclineText;
    /// The repaid loans that each level of trust takes.
    List<int> m_TrustLevelList;

    Handle<SceneObject> m_ItemLoanConfirmGroup, m_ItemPayConfirmGroup, m_TrustLevelGrp, m_NotEnoughMoneyText;
    /// Greys the button that pays.
    Handle<SceneObject> m_CannotPayGrp;
    /// On the offer, and on the bill.
    Handle<Image> m_ItemImage, m_ItemImage2;
    Handle<Label> m_ItemAmountText, m_ItemAmountText2, m_TotalCostText, m_TotalCostText2;
    Handle<Image> m_TrustLevelBar;
    Handle<Label> m_TrustLevelText, m_TrustAmountText;

private:
    void OnActivated() override;
    void OnFrame() override;
    void OnOpenScreen() override;
    void AtLastMessageIndex() override;
    void OnConversationOver() override;
    void OnFinishPlayfabDataLoading(const CFabEvent_FinishPlayfabDataLoading& event);
    void OnFinishHideLoadingScreen(const CEventPlayer_FinishHideLoadingScreen& event);

    void Init();
    void Enter(ELoanConversation state, const Speech& speech);
    void RandomizeItemToGive();
    void TakeTerms(Loan loan);
    void UpdateItemImageAndCost();
    void UpdateTrustLevelUI();
    bool CanPay() const;

    bool m_HasInit = false;
    ELoanConversation m_ELoanConversationState = ELoanConversation::Intro;
    /// The loan that is outstanding, or else the one on offer.
    EItemType m_LoanItemType = EItemType::BasicCardPack;
    int m_LoanItemAmount = 1000;
    BigNumberValue m_TotalCost;
    int m_TrustLevel = 0;
};

} // namespace ff
