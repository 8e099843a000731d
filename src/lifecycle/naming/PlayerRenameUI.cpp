/*
 * Takes a shop name from the keyboard or the random generator and brings it through `Submit` to
 * `Adopt`, which stores and shows it. With a valid login the name goes to the backend first and is
 * adopted when the answer comes; without one it is adopted at once. `m_WaitingInput` covers both
 * the keyboard and the backend, so only one request is handled at a time. Each listener is added
 * for one answer and removed when that answer arrives.
 */
#include "lifecycle/naming/PlayerRenameUI.h"

#include "backend/login/PlayFabLogin.h"
#include "core/events/AccountEvents.h"
#include "core/events/InputEvents.h"
#include "core/state/CPlayerData.h"
#include "core/tables/Tables.h"
#include "core/tables/Text_Datatome.h"
#include "lifecycle/naming/ShopName.h"
#include "lifecycle/naming/StartPlayerNameScreen.h"
#include "platform/Random.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Label.h"
#include "shell/input/TouchKeyboardManager.h"

namespace ff {

void PlayerRenameUI::OnActivated() {
    m_UpdatingText->SetActive(false);
    m_NameText->SetText(ShownShopName());
}

void PlayerRenameUI::OnDeactivated() {
    m_ErrorText->SetEnabled(false);
}

void PlayerRenameUI::OnEditNameButtonPress() {
    if (m_WaitingInput)
        return;
    m_WasEdited = true;
    m_ErrorText->SetEnabled(false);
    // The result says whether an answer will come. If the keyboard can't start, the flag stays
    // false and the field isn't blocked.
    m_WaitingInput = TouchKeyboardManager::StartInput(m_UpdatedName, kMaxShopNameLength, false, true);
    if (m_WaitingInput)
        CEventManager::AddListener(this, &PlayerRenameUI::CPlayer_OnWaitForKeyboardInput);
}

void PlayerRenameUI::CPlayer_OnWaitForKeyboardInput(const CEventPlayer_WaitForKeyboardInput& event) {
    CEventManager::RemoveListener(this, &PlayerRenameUI::CPlayer_OnWaitForKeyboardInput);
    m_WaitingInput = false;
    // A rejected text never reaches `m_UpdatedName`, so the stored name stays and the next edit
    // starts from the earlier text.
    if (const std::optional<Text> problem = ShopNameProblem(event.m_Text))
        ShowError(*problem);
    else
        Submit(event.m_Text);
}

void PlayerRenameUI::GenerateRandomName() {
    // The answer that is on its way would be taken for this name's.
    if (m_WaitingInput)
        return;
    const std::string name = Tables::Texts().GetRandomName();
    m_NameText->SetText(name);
    // The notice goes away with an answer that accepts the name or fails otherwise. With no login
    // it stays until the next edit or until this object is deactivated.
    ShowError("Invalid name, a random name is generated");
    Submit(name);
}

void PlayerRenameUI::Submit(std::string name) {
    m_UpdatedName = std::move(name);
    // Without a login nothing is sent and no answer comes, so the name holds on this device alone.
    if (!PlayFabLogin::PlayerLoginIsValid()) {
        Adopt();
        return;
    }
    m_WaitingInput = true;
    m_UpdatingText->SetActive(true);
    PlayFabLogin::UpdateUserDisplayName(m_UpdatedName);
    CEventManager::AddListener(this, &PlayerRenameUI::CPlayer_OnWaitUpdateDisplayNameStatus);
}

void PlayerRenameUI::CPlayer_OnWaitUpdateDisplayNameStatus(const CFabEvent_UpdateDisplayNameStatus& event) {
    constexpr int kSuffixCount = 1000;
    CEventManager::RemoveListener(this, &PlayerRenameUI::CPlayer_OnWaitUpdateDisplayNameStatus);
    m_WaitingInput = false;
    m_UpdatingText->SetActive(false);
    const bool isTaken = event.m_Error && event.m_Error->code == EBackendError::AlreadyExists;
    if (isTaken) {
        // A taken "Mochi" could become "Mochi417".
        m_UpdatedName += std::to_string(Random::Range(0, kSuffixCount));
        // The listener is already removed, so the answer to this second request isn't awaited
        // here; the name with its number is adopted straight away.
        PlayFabLogin::UpdateUserDisplayName(m_UpdatedName);
        ShowError("Name is in use, a random name is generated");
    } else {
        // A request that failed on the way says nothing of the name, which then holds here alone, as with no login.
        m_ErrorText->SetEnabled(false);
    }
    Adopt();
}

void PlayerRenameUI::Adopt() {
    CPlayerData::SetPlayerName(m_UpdatedName);
    m_NameText->SetText(m_UpdatedName);
    // Comes after `SetPlayerName`, because the screen reads the name back from the player state.
    m_StartNameScreen->UpdateStoreName();
}

void PlayerRenameUI::ShowError(Text text) {
    m_ErrorText->SetText(std::move(text));
    m_ErrorText->SetEnabled(true);
}

} // namespace ff
