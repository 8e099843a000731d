// What the screens of both visitors share: a tap on the visitor's bubble opens a dialog, and only the end of that
// dialog closes it and sends the visitor home.
#pragma once

#include "core/enums/ShopEnums.h"
#include "shell/screens/ModalScreen.h"
#include "shopfloor/dialog/Conversation.h"

namespace ff {

struct CEventPlayer_OnPressSpecialNPCEmote;

class VisitorScreen : public ModalScreen, public IConversation {
public:
    /// Terms, said one after another.
    using Speech = List<std::string>;

    ESpecialNPCType m_TargetNPCIndex = ESpecialNPCType::None;
    Handle<Conversation> m_Conversation;

protected:
    void OnCreated() override;
    void OnActivated() override;

    void Say(const Speech& speech);
    void EndVisit();

private:
    void OnPressSpecialNPCEmote(const CEventPlayer_OnPressSpecialNPCEmote& event);
};

} // namespace ff
