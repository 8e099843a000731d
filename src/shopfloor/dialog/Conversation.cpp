/*
 * Steps through a list of terms one tap at a time, and tells its owner when the last is shown and
 * when the player goes past it. Init and SetMessageList have to come before the box is made
 * visible, because showing it already advances to a message. The box doesn't hide itself at the
 * end; that is left to the owner.
 */
#include "shopfloor/dialog/Conversation.h"

#include "core/sound/SoundManager.h"
#include "platform/Log.h"
#include "platform/animation/Animation.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace ff {

void Conversation::Init(IConversation* conversationParent) {
    m_ConversationParent = conversationParent;
    m_HasInit = true;
}

void Conversation::SetMessageList(List<std::string> messageList) {
    m_MessageList = std::move(messageList);
    m_MessageIndex = 0;
}

void Conversation::SetConversationVisible(bool isVisible) {
    m_ScreenGrp->SetActive(isVisible);
    if (!isVisible)
        return;
    // Set before the message is shown, so that an owner who turns presses off in
    // AtLastMessageIndex, which a single message triggers at once, isn't overruled.
    m_CanPress = true;
    GoNextMessage();
}

void Conversation::OnPress() {
    if (m_CanPress)
        GoNextMessage();
}

void Conversation::GoNextMessage() {
    if (!m_HasInit) {
        Log::Error("m_HasInit false, need Init first");
        return;
    }
    // Further taps after the end stop here, so the owner hears of it once for each list.
    if (!m_MessageList) {
        Log::Info("m_MessageList null");
        return;
    }
    if (m_MessageIndex >= m_MessageList->Count()) {
        // Dropped first: the owner may answer with the next list.
        m_MessageList.reset();
        m_ConversationParent->OnConversationOver();
        SoundManager::GenericMenuClose();
        return;
    }

    m_TextBoxAnim->Object().SetActive(true);
    ShowMessage((*m_MessageList)[m_MessageIndex]);
    SoundManager::GenericMenuOpen();
    if (++m_MessageIndex >= m_MessageList->Count())
        m_ConversationParent->AtLastMessageIndex();
}

void Conversation::ShowMessage(std::string_view text) {
    m_Text->SetText(Tr(text));
    m_TextBoxAnim->Restart();
}

void Conversation::SetCharacterImage(Sprite sprite) {
    m_CharacterImage->m_Sprite = sprite;
}

} // namespace ff
