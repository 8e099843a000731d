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
    /// None when he found nothing to trade.
    const std::optional<TradeDeal>& Deal() const { return m_Deal; }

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
    void ShowAlbumCount();
    void ShowPrize();

    ETradeConversation m_ETradeConversationState = ETradeConversation::DeclineTrade;
    std::optional<TradeDeal> m_Deal;
};

} // namespace ff
