// The talk with the card trader, who wants copies of one card and offers another card or money for them.
#pragma once

#include "management/visitors/TradeRules.h"
#include "management/visitors/VisitorScreen.h"

namespace ff {

class CardUI;
struct CEventPlayer_CardAlbumEmpty;

enum class ETradeConversation { Start, AcceptTrade, DeclineTrade };

class SNPCCustomerTradeScreen final : public VisitorScreen {
public:
    void OnPressAccept();
    void OnPressDecline();
    void RandomizeCardAndPrize();
    CardVariant WantedCard() const { return {m_TradeCardMonsterType, m_TradeCardBorder, m_TradeCardFoil}; }
    CardVariant PrizeCard() const { return {m_GiveCardMonsterType, m_GiveCardBorder, m_GiveCardFoil}; }
    bool OffersCard() const { return m_GiveCardMonsterType != EMonsterType::None; }

    /// How many copies he wants, and what he pays if he offers no card.
    int m_TradeCardAmount = 1;
    BigNumberValue m_MoneyPrize;

    Speech m_TradeText, m_AcceptText, m_DeclineText, m_NoDealText;

    Handle<SceneObject> m_AskGrp, m_ResultGrp, m_SuccessGrp, m_FailGrp;
    /// Holds `m_TradeCardTop` and the album's count of it.
    Handle<SceneObject> m_AlbumGrp;
    Handle<CardUI> m_TradeCard, m_TradeCardTop;
    Handle<Label> m_TradeCardAmountText, m_AlbumCardAmountText;
    /// The prize: on the asking panel, and on the result.
    Handle<CardUI> m_GiveTradeCard, m_GiveTradeCard2;
    Handle<SceneObject> m_GiveCardNewIcon, m_GiveCardNewIcon2, m_CardGrp, m_CardGrp2, m_MoneyGrp, m_MoneyGrp2;
    Handle<Label> m_MoneyText, m_MoneyText2;

private:
    void OnActivated() override;
    void OnOpenScreen() override;
    void AtLastMessageIndex() override;
    void OnConversationOver() override;
    void OnCardAlbumEmpty(const CEventPlayer_CardAlbumEmpty& event);

    void Enter(ETradeConversation state, const Speech& speech);
    bool HasDeal() const { return m_TradeCardMonsterType != EMonsterType::None; }
    void TakeTerms(const TradeDeal& deal);
    void ShowAlbumCount();
    void ShowPrize(bool isNewCard);

    ETradeConversation m_ETradeConversationState = ETradeConversation::DeclineTrade;
    /// The card that he wants and the one that he offers. A monster of `None` means that there is none.
    EMonsterType m_TradeCardMonsterType = EMonsterType::None, m_GiveCardMonsterType = EMonsterType::None;
    ECardBorderType m_TradeCardBorder{}, m_GiveCardBorder{};
    bool m_TradeCardFoil = false, m_GiveCardFoil = false;
    bool m_GiveCardIsDimension = false;
};

} // namespace ff
