// The screen on which the shop gets its name, and the keeper of the sign over the door. The tutorial opens it, and
// later so does the away report for a shop that still has none. It closes only on a confirmed, valid name.
#pragma once

#include "platform/List.h"
#include "platform/scene/Component.h"

namespace ff {

class GameCameraMovement;
class Label;
class PlayerRenameUI;
struct CEventPlayer_OnCloseOfflineReportScreen;

class StartPlayerNameScreen : public Component {
public:
    /// After the tutorial, asks for a name if the shop needs one.
    void Init(bool isLoginFailed);
    /// In offline play it only announces that it has closed.
    void OpenScreen();
    /// With an invalid name it stays, and proposes one.
    void CloseScreen();
    void UpdateStoreName();

    void OnPressConfirmName();
    void OnPressConfirmScreenYes();
    void OnPressConfirmScreenNo();

    Handle<SceneObject> m_ScreenGroup;
    Handle<SceneObject> m_ConfirmGroup;
    Handle<PlayerRenameUI> m_RenameUI;
    /// Further labels that show the name once it is confirmed.
    List<Handle<Label>> m_NameTextUpdateList;
    Handle<Label> m_ConfirmName;
    Handle<GameCameraMovement> m_Camera;
    /// The sign.
    Handle<Label> m_ShopNameText;

    bool m_IsScreenOpen = false;

private:
    void OnActivated() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnCloseOfflineReportScreen(const CEventPlayer_OnCloseOfflineReportScreen& event);
    template <class Event>
    void OnNameMayHaveChanged(const Event& /*event*/) {
        UpdateStoreName();
    }
};

} // namespace ff
