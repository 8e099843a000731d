/*
 * Shows a banner that mirrors the game manager's current save problem. It polls every frame but
 * touches the label and the banner only when the problem differs from the one last shown.
 */
#include "shell/connection/SaveProblemNotice.h"

#include "core/manager/CGameManager.h"
#include "platform/ui/Label.h"

namespace ff {

Text SaveProblemNotice::MessageOf(EFileProblem problem) {
    switch (problem) {
    // None leaves the switch and yields an empty text.
    case EFileProblem::None: break;
    case EFileProblem::DiskFull: return Tr("Your progress could not be saved: the disk is full");
    case EFileProblem::ReadOnly: return Tr("Your progress could not be saved: the game's folder is read-only");
    case EFileProblem::NotPermitted:
        return Tr("Your saved game can't be read: access to it is denied. Nothing is saved until it can be.");
    case EFileProblem::Other: return Tr("Your progress could not be saved");
    }
    return {};
}

// The game tries again every few seconds, and the banner stays while it fails.
void SaveProblemNotice::OnFrame() {
    const EFileProblem problem = CGameManager::SaveProblem();
    if (problem == m_Shown)
        return;
    m_Shown = problem;
    // When the problem clears, the old message stays in the label and the banner is merely hidden.
    if (problem != EFileProblem::None)
        m_Message->SetText(MessageOf(problem));
    m_Banner->SetActive(problem != EFileProblem::None);
}

} // namespace ff
