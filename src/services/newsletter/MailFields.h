// The newsletter form's two fields, each filled with the keyboard.
#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace ff {

class Label;
class MailingListScreen;
struct CEventPlayer_GameDataFinishLoaded;
struct CEventPlayer_WaitForKeyboardInput;

// Handles the keyboard and the label for both fields. A subclass decides where the text goes and
// what is shown after loading.
class MailField : public Component {
public:
    /// May be absent.
    Handle<Label> m_NameText;
    Handle<MailingListScreen> m_MailScreen;

protected:
    void AskKeyboard(int maxLength, bool doSpecialCharacterCheck);
    // Receives a text that is not empty, after the label already shows it.
    virtual void Store(const std::string& text) = 0;
    // Runs after loading, and only if the label exists, so an override may use it unchecked. The
    // email field keeps this empty default.
    virtual void ShowLoadedValue() {}

private:
    void OnActivated() override;
    void OnGameDataFinishLoaded(const CEventPlayer_GameDataFinishLoaded& event);
    void OnWaitForKeyboardInput(const CEventPlayer_WaitForKeyboardInput& event);
};

class EmailKeyboardUpdate final : public MailField {
public:
    void OnEditEmailButtonPress();

private:
    void Store(const std::string& text) override;
};

class MailNameKeyboardUpdate final : public MailField {
public:
    void OnEditNameButtonPress();

private:
    void Store(const std::string& text) override;
    void ShowLoadedValue() override;
};

} // namespace ff
