// The speech box: a character's picture and one message at a time, which the player taps through.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/List.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace ff {

class Animation;
class Image;
class Label;

/// The screen that runs a dialog, and decides what follows it.
class IConversation {
public:
    /// The last message has just been shown.
    virtual void AtLastMessageIndex() = 0;
    /// The player tapped past the last message.
    virtual void OnConversationOver() = 0;

protected:
    ~IConversation() = default;
};

class Conversation : public Component {
public:
    /// The box lies below its owner in the scene, and so never outlives it.
    void Init(IConversation* conversationParent);
    /// The messages are terms. Nothing is shown until the box is made visible.
    void SetMessageList(List<std::string> messageList);
    /// Showing the box also shows the next message.
    void SetConversationVisible(bool isVisible);
    void OnPress();
    void GoNextMessage();
    void ShowMessage(std::string_view text);
    void SetEnablePress(bool canPress) { m_CanPress = canPress; }
    void SetCharacterImage(Sprite sprite);

    Handle<SceneObject> m_ScreenGrp;
    Handle<Label> m_Text;
    Handle<Animation> m_TextBoxAnim;
    Handle<Image> m_CharacterImage;
    /// Taps move the dialog on.
    bool m_CanPress = false;

private:
    IConversation* m_ConversationParent = nullptr;
    std::optional<List<std::string>> m_MessageList;
    /// Of the next message to show.
    int m_MessageIndex = 0;
    bool m_HasInit = false;
};

} // namespace ff
