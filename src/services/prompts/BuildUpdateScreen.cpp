/*
 * Shows either panel in answer to an event. The version event fills both labels and opens the
 * update panel, whose button leads to the store. The crash event keeps its text and opens the
 * report panel, whose button puts that text into a mail draft.
 */
#include "services/prompts/BuildUpdateScreen.h"

#include "core/events/ScreenEvents.h"
#include "core/events/ServiceEvents.h"
#include "core/links/Links.h"
#include "core/manager/GameLife.h"
#include "platform/Application.h"
#include "platform/ui/Label.h"

#include <fmt/format.h>

namespace ff {

void BuildUpdateScreen::OnCreated() {
    // Hides the update panel even if the scene starts with it shown.
    CloseScreen();
}

void BuildUpdateScreen::OnActivated() {
    CEventManager::ListenWhileActive(this, &BuildUpdateScreen::CPlayer_OnGameVersionNotLatest);
    CEventManager::ListenWhileActive(this, &BuildUpdateScreen::CPlayer_OnOpenCrashReportScreen);
}

void BuildUpdateScreen::OpenScreen() {
    m_ScreenGroup->SetActive(true);
}

void BuildUpdateScreen::CloseScreen() {
    m_ScreenGroup->SetActive(false);
}

void BuildUpdateScreen::CPlayer_OnGameVersionNotLatest(const CEventUI_GameVersionNotLatest& event) {
    // Two decimals in both labels: 1.5 reads 1.50.
    m_CurrentVersionText->SetText(fmt::format("{:.2f}", event.m_CurrentVersion));
    m_LatestVersionText->SetText(fmt::format("{:.2f}", event.m_LatestVersion));
    OpenScreen();
}

void BuildUpdateScreen::OnPressUpdate() {
    // The store link has to go out before the game quits.
    GameLife::Current().GoToStoreLink();
    Application::Quit();
}

// ---- The error report

void BuildUpdateScreen::OpenCrashErrorScreen() {
    if (m_ReportErrorScreen)
        m_ReportErrorScreen->SetActive(true);
}

void BuildUpdateScreen::CloseReportErrorScreen() {
    if (m_ReportErrorScreen)
        m_ReportErrorScreen->SetActive(false);
}

void BuildUpdateScreen::CPlayer_OnOpenCrashReportScreen(const CEventPlayer_OpenCrashReportScreen& event) {
    // Kept until the button is pressed. A later event replaces it, so the draft carries the latest
    // report.
    m_CrashString = event.m_Text;
    OpenCrashErrorScreen();
}

void BuildUpdateScreen::OnPressReportError() {
    OpenMailDraft("mail.crashReport", "Brontec Error Report", "My Body\r\n" + m_CrashString);
}

} // namespace ff
