// A customer during a special event: decorated, or replaced by a character that runs when it is tapped.
#include "shopfloor/customers/Customer.h"

#include "platform/Time.h"
#include "platform/animation/Animator.h"
#include "shopfloor/customers/CustomerWaypoint.h"
#include "shopfloor/popups/CustomerEmotePopupUIManager.h"
#include "shopfloor/props/SpecialEventCustomerUIBlocker.h"

namespace ff {

namespace {

// A startle lasts four ticks of a second: the character freezes, then runs, then calms down.
constexpr float kTickSeconds = 1;
constexpr int kFreezeTick = 0;
constexpr int kRunTick = 1;
// Ticks 2 and 3 have no case of their own, so the run started at tick 1 goes on for three seconds
// until this one.
constexpr int kCalmTick = 4;
constexpr float kRunningMoveSpeed = 0.5f;

} // namespace

// Customers who only wear a decoration as buyers are left out, although their index is above the
// ordinary one.
bool Customer::IsSpecialEventCustomer() const {
    return m_SpecialEventCustomerIndex > EventCustomerKind::kOrdinary &&
           m_SpecialEventCustomerIndex != EventCustomerKind::kDecoratedBuyer;
}

void Customer::ActivateSpecialEventCustomer(int specialIndexCustomerIndex) {
    // The kind also picks the model from the list, so it must be a valid index there for the kinds
    // that put one on.
    const int kind = m_SpecialEventCustomerIndex = specialIndexCustomerIndex;
    const auto putOn = [&](SceneObject& group) {
        m_SpecialEventModelInstance = m_SpecialEventModelList[kind].Copy(&group);
        group.SetActive(true);
    };
    if (EventCustomerKind::IsDecorated(kind)) {
        putOn(*m_SpecialEventHeadModelGrp);
    } else if (kind == EventCustomerKind::kCharacter) {
        m_CurrentSpecialEventCustomerUIBlocker = m_CustomerManager->GetSpecialEventCustomerUIBlocker();
        // When all tap targets are in use there is none to set up, and the character still appears
        // and walks.
        if (m_CurrentSpecialEventCustomerUIBlocker)
            m_CurrentSpecialEventCustomerUIBlocker->Init(this, kind);
        putOn(*m_SpecialEventModelGrp);
        // The character's model replaces the customer's own body, while a decoration is worn on
        // top of it. `TakeOffEventModel` shows the body again.
        m_Anim->Object().SetActive(false);
    }
}

void Customer::OnPressSpecialEventCustomer() {
    // Later taps during a startle do not restart it, but they are still reported to the manager
    // below.
    if (!m_SpecialEventTimerActivacted) {
        m_SpecialEventTimerActivacted = true;
        // Saved only on the first tap. Saving again during the run would store 0.5 as the normal
        // speed, and the character would never slow down.
        m_SpecialEventFloat = m_MoveSpeed;
        // Tick 0 has to be played here, because the timer raises the index before it acts and so
        // begins with tick 1.
        EvaluateSpecialEventCustomerTimerAction();
    }
    m_CustomerManager->OnPressSpecialEventCustomer(m_SpecialEventCustomerIndex);
}

void Customer::EvaluateSpecialEventCustomerTimer() {
    if (!m_SpecialEventTimerActivacted)
        return;
    m_SpecialEventTimer += Time::Delta();
    if (m_SpecialEventTimer < kTickSeconds)
        return;
    m_SpecialEventTimer = 0;
    ++m_SpecialEventTimerIndex;
    EvaluateSpecialEventCustomerTimerAction();
}

void Customer::EvaluateSpecialEventCustomerTimerAction() {
    constexpr float kEmoteShortening = 2;
    if (m_SpecialEventCustomerIndex != EventCustomerKind::kCharacter)
        return;
    switch (m_SpecialEventTimerIndex) {
    case kFreezeTick:
        CustomerEmotePopupUIManager::Instance()->ShowSpecialEventEmote(Object(), {}, EEmoteType::Exclaimation,
                                                                       kEmoteShortening);
        // The pause lasts one tick, so it is over as the run begins. `m_CanPause` stays down until
        // `EndStartle`.
        m_IsPausing = true;
        m_CanPause = false;
        m_PauseTime = kTickSeconds;
        m_Timer = 0;
        break;
    case kRunTick: m_MoveSpeed = kRunningMoveSpeed; break;
    case kCalmTick: EndStartle(); break;
    default: break;
    }
}

void Customer::EndStartle() {
    // `TakeOffEventModel` calls this for customers who were never startled too. No speed was saved
    // for them, so theirs must stay as it is.
    if (m_SpecialEventTimerActivacted)
        m_MoveSpeed = m_SpecialEventFloat;
    m_SpecialEventTimerActivacted = false;
    m_SpecialEventTimerIndex = 0;
    m_SpecialEventTimer = 0;
    m_CanPause = true;
}

void Customer::EvaluateSpecialEventDestroyModel() {
    // Read first, because `TakeOffEventModel` sets the index back to ordinary and the two ways of
    // leaving could no longer be told apart.
    const bool isCharacter = m_SpecialEventCustomerIndex == EventCustomerKind::kCharacter;
    TakeOffEventModel();
    if (!isCharacter)
        return LeaveShop();
    // Characters were counted apart from the shop's total, so they are signed off here and hidden
    // without going through `LeaveShop`.
    m_CustomerManager->OnSpecialEventCustomerReachedEnd();
    Hide();
}

void Customer::TakeOffEventModel() {
    EndStartle();
    if (m_SpecialEventModelInstance)
        m_SpecialEventModelInstance->Destroy();
    if (m_CurrentSpecialEventCustomerUIBlocker)
        m_CurrentSpecialEventCustomerUIBlocker->DeactivateUIBlocker();
    // Both handles are cleared so that a second call finds nothing to destroy and does not release
    // a tap target that may by then serve another character.
    m_SpecialEventModelInstance = nullptr;
    m_CurrentSpecialEventCustomerUIBlocker = nullptr;
    m_SpecialEventHeadModelGrp->SetActive(false);
    m_SpecialEventModelGrp->SetActive(false);
    m_Anim->Object().SetActive(true);
    m_SpecialEventCustomerIndex = EventCustomerKind::kOrdinary;
}

} // namespace ff
