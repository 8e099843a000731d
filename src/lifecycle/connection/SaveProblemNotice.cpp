/*
 * Compares the current save problem and the backend's lack of room with what the banner last
 * showed, and touches the labels only when one of them has changed. The two remembered values
 * start as no problem, so the banner is left as the scene has it until the first trouble.
 */
#include "lifecycle/connection/SaveProblemNotice.h"

#include "backend/calls/Requests.h"
#include "lifecycle/manager/CGameManager.h"
#include "platform/ui/Label.h"

namespace ff {

Text SaveProblemNotice::MessageOf(EFileProblem problem) {
    switch (problem) {
    case EFileProblem::None: break;
    case EFileProblem::DiskFull: return Tr("Your progress could not be saved: the disk is full");
    case EFileProblem::ReadOnly: return Tr("Your progress could not be saved: the game's folder is read-only");
    case EFileProblem::NotPermitted:
        return Tr("Your saved game can't be read: access to it is denied. Nothing is saved until it can be.");
    case EFileProblem::Other: return Tr("Your progress could not be saved");
    }
    return {};
}

Text SaveProblemNotice::BackendShortOfRoomMessage() {
    return Tr("The disk is nearly full: purchases, rewards and the cloud copy wait until there is room");
}

// The game tries again every few seconds, and the banner stays while it fails. A save that fails matters more.
void SaveProblemNotice::OnFrame() {
    const EFileProblem problem = CGameManager::SaveProblem();
    // Looked at only when saving works, so a save problem always takes the banner.
    const bool isShortOfRoom = problem == EFileProblem::None && IsBackendShortOfRoom();
    // A change from one problem to another, such as DiskFull to ReadOnly, also gets past this and
    // swaps the text.
    if (problem == m_Shown && isShortOfRoom == m_IsShowingRoom)
        return;
    m_Shown = problem;
    m_IsShowingRoom = isShortOfRoom;
    if (problem != EFileProblem::None)
        m_Message->SetText(MessageOf(problem));
    else if (isShortOfRoom)
        m_Message->SetText(BackendShortOfRoomMessage());
    // When both troubles are gone the old text stays in the label, and only the banner is hidden.
    m_Banner->SetActive(problem != EFileProblem::None || isShortOfRoom);
}

} // namespace ff
