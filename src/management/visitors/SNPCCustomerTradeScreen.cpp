#include "management/visitors/SNPCCustomerTradeScreen.h"

#include "backend/cloudsave/PlayFabSaveData.h"
#include "cards/face/CardUI.h"
#include "core/events/CardEvents.h"
#include "core/events/CurrencyEvents.h"
#include "core/events/ShopEvents.h"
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
    if (!event.m_IsDestinyAlbum)
        CEventManager::QueueEvent(CEventPlayer_CallNPCExitShop(m_TargetNPCIndex));
}

// ---- The dialog

void SNPCCustomerTradeScreen::OnOpenScreen() {
    VisitorScreen::OnOpenScreen();
    RandomizeCardAndPrize();
    if (m_Deal)
        Enter(ETradeConversation::Start, m_TradeText);
    else
        Enter(ETradeConversation::DeclineTrade, m_NoDealText);
}

void SNPCCustomerTradeScreen::Enter(ETradeConversation state, const Speech& speech) {
    m_ETradeConversationState = state;
    m_AlbumGrp->SetActive(m_Deal.has_value());
    m_AskGrp->SetActive(state == ETradeConversation::Start);
    m_ResultGrp->SetActive(state != ETradeConversation::Start);
    m_SuccessGrp->SetActive(state == ETradeConversation::AcceptTrade);
    m_FailGrp->SetActive(state == ETradeConversation::DeclineTrade);
    Say(speech);
}

void SNPCCustomerTradeScreen::AtLastMessageIndex() {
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
    if (m_ETradeConversationState != ETradeConversation::Start)
        return;
    Enter(ETradeConversation::AcceptTrade, m_AcceptText);
    SoundManager::GenericConfirm();

    const auto& [wanted, amount, prize, money] = m_Deal.value();
    CPlayerData::ReduceCard(wanted.monster, wanted.border, wanted.isFoil, amount, false);
    if (prize) {
        CPlayerData::AddCard(prize->card.monster, prize->card.border, prize->card.isFoil, 1, prize->isDimension);
        PlayFabSaveData::SaveCardData();
    } else {
        CurrencyParticleSpawnerManager::StartSpawn(ECurrencyType::Gold, kCoinsInBurst);
        CEventManager::QueueEvent(CEventPlayer_AddCoin(money));
    }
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
    m_Deal = DrawTradeDeal();
    if (!m_Deal)
        return;
    for (CardUI* face : {m_TradeCard, m_TradeCardTop})
        face->ShowCard(m_Deal->wanted, false);
    m_TradeCardAmountText->SetText("X" + Text::Number(m_Deal->amount));
    ShowAlbumCount();
    ShowPrize();
}

void SNPCCustomerTradeScreen::ShowAlbumCount() {
    m_AlbumCardAmountText->SetText("X" +
                                   Text::Number(CPlayerData::GetCardAmountByIndex(m_Deal->wanted.Index(), false)));
}

void SNPCCustomerTradeScreen::ShowPrize() {
    const std::optional<OfferedCard>& prize = m_Deal->card;
    SetAllActive({m_CardGrp, m_CardGrp2}, prize.has_value());
    SetAllActive({m_MoneyGrp, m_MoneyGrp2}, !prize);
    if (prize) {
        for (CardUI* face : {m_GiveTradeCard, m_GiveTradeCard2})
            face->ShowCard(prize->card, prize->isDimension);
        SetAllActive({m_GiveCardNewIcon, m_GiveCardNewIcon2}, prize->isNew);
    } else {
        for (Label* label : {m_MoneyText, m_MoneyText2})
            label->SetText(GameInstance::GetBigNumberValueString(m_Deal->money, true));
    }
}

} // namespace ff
