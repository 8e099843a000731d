// Two panels about the build itself: a newer version is out, and mailing an error report.
#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace ff {

class Label;
struct CEventPlayer_OpenCrashReportScreen;
struct CEventUI_GameVersionNotLatest;

class BuildUpdateScreen final : public Component {
public:
    void OpenScreen();
    void CloseScreen();
    /// Opens the store page and quits.
    void OnPressUpdate();

    void OpenCrashErrorScreen();
    void CloseReportErrorScreen();
    void OnPressReportError();

    Handle<SceneObject> m_ScreenGroup;
    Handle<Label> m_CurrentVersionText, m_LatestVersionText;
    /// May be absent.
    Handle<SceneObject> m_ReportErrorScreen;

private:
    void OnCreated() override;
    void OnActivated() override;
    void CPlayer_OnGameVersionNotLatest(const CEventUI_GameVersionNotLatest& event);
    void CPlayer_OnOpenCrashReportScreen(const CEventPlayer_OpenCrashReportScreen& event);

    std::string m_CrashString;
};

} // namespace ff
