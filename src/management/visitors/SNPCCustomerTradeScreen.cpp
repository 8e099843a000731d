/*
 * Runs the trader's visit from drawing a deal to handing over the prize. Opening the screen draws
 * the terms, fills the asking and result panels, and enters Start, or DeclineTrade when there is
 * no deal. Enter switches the panels to match the state and starts the speech. In Start the talk
 * stops at its last message until the player answers; in the other states the end of the speech
 * ends the visit. The terms live in member fields, which the album count, the prize display and
 * the exchange share.
 */
#include "management/visitors/SNPCCustomerTradeScreen.h"

#include "backend/cloudsave/PlayFabSaveData.h"
#include "cards/face/CardUI.h"
#include "core/events/CardEvents.h"
#include "core/events/CurrencyEvents.h"
#include "core/events/ShopEvents.h"
#include "core/numbers/AmountText.h"
#include "core/sound/SoundManager.h"
#include "core/state/CPlayerData.h"
#include "core/state/GameInstance.h"
#include "platform/ui/Label.h"
#include "shopfloor/particles/CurrencyParticleSpawnerManager.h"

namespace ff {

void SNPCCustomerTradeScreen::OnActivated() {
    VisitorScreen::OnActivated();
    CEventManager::ListenWhileActive(this, &SNPCCustomerTradeScreen::OnCardAlbumEmpty);
}

void SNPCCustomerTradeScreen::OnCardAlbumEmpty(const CEventPlayer_CardAlbumEmpty& event) {
    // An empty destiny album does not send the trader away.
    if (!event.m_IsDestinyAlbum)
        CEventManager::QueueEvent(CEventPlayer_CallNPCExitShop(m_TargetNPCIndex));
}

// ---- The dialog

void SNPCCustomerTradeScreen::OnOpenScreen() {
    VisitorScreen::OnOpenScreen();
    // Drawn before Enter, which asks HasDeal whether to show the album.
    RandomizeCardAndPrize();
    if (HasDeal())
        Enter(ETradeConversation::Start, m_TradeText);
    else
        Enter(ETradeConversation::DeclineTrade, m_NoDealText);
}

void SNPCCustomerTradeScreen::Enter(ETradeConversation state, const Speech& speech) {
    m_ETradeConversationState = state;
    m_AlbumGrp->SetActive(HasDeal());
    m_AskGrp->SetActive(state == ETradeConversation::Start);
    m_ResultGrp->SetActive(state != ETradeConversation::Start);
    m_SuccessGrp->SetActive(state == ETradeConversation::AcceptTrade);
    m_FailGrp->SetActive(state == ETradeConversation::DeclineTrade);
    Say(speech);
}

void SNPCCustomerTradeScreen::AtLastMessageIndex() {
    // Without this a further press would carry the talk past the question.
    if (m_ETradeConversationState == ETradeConversation::Start)
        m_Conversation->SetEnablePress(false);
}

void SNPCCustomerTradeScreen::OnConversationOver() {
    if (m_ETradeConversationState != ETradeConversation::Start)
        EndVisit();
}

// ---- The player's answers

void SNPCCustomerTradeScreen::OnPressAccept() {
    constexpr int kCoinsInBurst = 100;
    // Enter leaves Start at once, so a second press can't take the cards and pay the prize again.
    if (m_ETradeConversationState != ETradeConversation::Start)
        return;
    Enter(ETradeConversation::AcceptTrade, m_AcceptText);
    SoundManager::GenericConfirm();

    CPlayerData::ReduceCard(m_TradeCardMonsterType, m_TradeCardBorder, m_TradeCardFoil, m_TradeCardAmount, false);
    if (OffersCard()) {
        CPlayerData::AddCard(m_GiveCardMonsterType, m_GiveCardBorder, m_GiveCardFoil, 1, m_GiveCardIsDimension);
        PlayFabSaveData::SaveCardData();
    } else {
        // The burst is for show and has the same size for any prize; the event carries the money.
        CurrencyParticleSpawnerManager::StartSpawn(ECurrencyType::Gold, kCoinsInBurst);
        CEventManager::QueueEvent(CEventPlayer_AddCoin(m_MoneyPrize));
    }
    // Enter doesn't refresh the count: with 5 copies and 2 traded the label goes from X5 to X3.
    ShowAlbumCount();
}

void SNPCCustomerTradeScreen::OnPressDecline() {
    if (m_ETradeConversationState != ETradeConversation::Start)
        return;
    Enter(ETradeConversation::DeclineTrade, m_DeclineText);
    SoundManager::GenericCancel();
}

// ---- The panels

void SNPCCustomerTradeScreen::RandomizeCardAndPrize() {
    // With no deal an empty one overwrites the fields, so the last visitor's terms don't remain.
    const TradeDeal deal = DrawTradeDeal().value_or(TradeDeal());
    TakeTerms(deal);
    if (!HasDeal())
        return;
    for (CardUI* face : {m_TradeCard, m_TradeCardTop})
        face->ShowCard(WantedCard(), false);
    m_TradeCardAmountText->SetText("X" + CountText(m_TradeCardAmount));
    ShowAlbumCount();
    ShowPrize(deal.card && deal.card->isNew);
}

void SNPCCustomerTradeScreen::TakeTerms(const TradeDeal& deal) {
    m_TradeCardMonsterType = deal.wanted.monster;
    m_TradeCardBorder = deal.wanted.border;
    m_TradeCardFoil = deal.wanted.isFoil;
    m_TradeCardAmount = deal.amount;

    // A deal for money gets an empty card here, whose monster is what OffersCard goes by
    // afterwards.
    const OfferedCard prize = deal.card.value_or(OfferedCard());
    m_GiveCardMonsterType = prize.card.monster;
    m_GiveCardBorder = prize.card.border;
    m_GiveCardFoil = prize.card.isFoil;
    m_GiveCardIsDimension = prize.isDimension;
    m_MoneyPrize = deal.money;
}

void SNPCCustomerTradeScreen::ShowAlbumCount() {
    m_AlbumCardAmountText->SetText("X" + CountText(CPlayerData::GetCardAmountByIndex(WantedCard().Index(), false)));
}

void SNPCCustomerTradeScreen::ShowPrize(bool isNewCard) {
    // Fills both copies in advance, so Enter has no more to do than show the right panel.
    SetAllActive({m_CardGrp, m_CardGrp2}, OffersCard());
    SetAllActive({m_MoneyGrp, m_MoneyGrp2}, !OffersCard());
    if (OffersCard()) {
        for (CardUI* face : {m_GiveTradeCard, m_GiveTradeCard2})
            face->ShowCard(PrizeCard(), m_GiveCardIsDimension);
        SetAllActive({m_GiveCardNewIcon, m_GiveCardNewIcon2}, isNewCard);
    } else {
        for (Label* label : {m_MoneyText, m_MoneyText2})
            label->SetText(GameInstance::GetBigNumberValueString(m_MoneyPrize, true));
    }
}

} // namespace ff
