/*
 * Builds the prompts, waiting screens and notices that a Setting_UI shows, and binds their buttons
 * to its methods. Every function outside the unnamed namespace takes the Setting_UI and a parent
 * object, adds its screens below that parent, leaves them inactive and stores their root objects
 * in fields of the Setting_UI. Those fields join the two sides: a button calls a Setting_UI
 * method, and the stored roots let the Setting_UI show or hide the screens. The helpers in the
 * unnamed namespace supply the shared shapes, so a change to one of them can reach several
 * screens.
 */
#include "scene/shell/SettingsPanels.h"

#include "core/manager/ResetGame.h"
#include "lifecycle/settings/Languages.h"
#include "lifecycle/settings/Setting_UI.h"
#include "platform/ui/LayoutGroup.h"
#include "scene/backend/ShopSummaryCard.h"
#include "scene/kit/Kit.h"

namespace ff::scene {

using namespace theme;

namespace {

/// The languages and the developer's buttons stand in a grid of two columns.
constexpr Vec2 kGridPrompt{900, 1110};
// Two columns take 2 * 440 + 16 = 896 of the prompt's 900 in width. The developer's 15 buttons
// make 8 rows, 8 * 124 + 7 * 16 = 1104 of the 1110 in height, so a 17th button would start a ninth
// row that doesn't fit.
constexpr Vec2 kCell{440, 124};
constexpr float kCellSpacing = 16;
/// A language: its name in its own letters, ticked while it is the current one.
const Place kLanguageCheck = Place::Left(16, 0, 56, 56);
// The check ends at 16 + 56 = 72, so a margin of 76 keeps the name clear of it. The equal margin
// on the other side keeps the name's box centred in the button.
const Place kLanguageName = Place::Fill(76, 2, 76, 2);

/// A capsule: an icon at its left end, then its line.
const Place kCapsuleIcon = Place::Left(36, 0, 90, 90);
// The icon ends at 36 + 90 = 126, which leaves 14 before the text starts.
const Place kCapsuleText = Place::Fill(140, 10, 60, 10);
constexpr Vec2 kCapsule{720, 140};
constexpr float kSavingTop = 320;
constexpr float kWaitingPulse = 0.04f;

/// The account: a caption over each line.
constexpr Vec2 kAccountPrompt{880, 910};
// The account's four lines of 150 end at 600, just above this button at 615. A fifth line would
// run into it.
const Place kTakeBackButton = Place::Top(0, 615, 700, 130);
/// The shop kept aside: its summary on a card, and the question under it.
constexpr Vec2 kTakeBackPrompt{880, 980};
constexpr float kAsideCard = 540;
// A caption of 46 and a value of 84 use 130 of this, which leaves 20 before the next caption.
constexpr float kAccountLine = 150;
constexpr float kAccountCaption = 46;
constexpr float kAccountValue = 84;

/// The bar that asks for a save to the cloud: the button, and a close beside it.
const Place kCloudSaveBar = Place::Top(0, 170, 700, 160);
// In the bar's width of 700, the save button ends at 24 + 520 = 544 and the close button starts at
// 700 - 24 - 116 = 560, so 16 lies between them.
const Place kCloudSave = Place::Left(24, 0, 520, 116);
const Place kCloudSaveClose = Place::Right(24, 0, 116, 116);

// Callers store the returned group, since that is the object to switch on and off; the body is
// where they add content, and the close button still needs a listener from them.
Panel AddHiddenPrompt(SceneObject& parent, std::string name, Text title, Vec2 bodySize) {
    const Panel prompt = AddPrompt(parent, std::move(title), bodySize, std::move(name));
    prompt.group.SetActive(false);
    return prompt;
}

// The body has the fixed size kPitchSize, so a message has to fit that space together with the
// answers that callers add to the same body.
Panel AddMessagePrompt(SceneObject& parent, std::string name, Text title, std::string_view icon, Text message) {
    const Panel prompt = AddHiddenPrompt(parent, std::move(name), std::move(title), kPitchSize);
    AddPitch(prompt.body, icon, kWellEdge, std::move(message));
    return prompt;
}

/// "Cancel" and the close button both back out.
void AddChoices(const Panel& prompt, Setting_UI& settings, void (Setting_UI::*backOut)(), Text action, Color color,
                void (Setting_UI::*act)()) {
    // The handlers are passed as pointers to members without arguments, so one function can wire
    // any question whose two outcomes are Setting_UI methods. Nothing here hides the prompt after
    // an answer; that is left to the handlers.
    prompt.close.m_OnClick.Add(settings, backOut);
    AddAnswer(prompt.body, "Cancel", EAnswer::Left, Tr("Cancel"), kGo).m_OnClick.Add(settings, backOut);
    AddAnswer(prompt.body, "Confirm", EAnswer::Right, std::move(action), color).m_OnClick.Add(settings, act);
}

// Tells the player how a deletion request, or its withdrawal, turned out. `quits` picks the icon,
// the answer's name, text and colour, and the value that the answer hands to the handler.
SceneObject& AddDeletionNotice(Setting_UI& settings, SceneObject& parent, std::string name, Text message, bool quits) {
    const Panel prompt = AddMessagePrompt(parent, std::move(name), Tr("Delete account"),
                                          quits ? "icons/trash" : "icons/heart", std::move(message));
    // Closing passes false whatever `quits` is, so in the notice that quits only the "Quit" answer
    // passes true. In the other notice both controls pass false and do the same.
    prompt.close.m_OnClick.Add(settings, &Setting_UI::OnPressCloseDeleteConfirmScreen, false);
    AddAnswer(prompt.body, quits ? "Quit" : "Confirm", EAnswer::Only, quits ? Tr("Quit") : Tr("OK"),
              quits ? kRefuse : kBuy)
        .m_OnClick.Add(settings, &Setting_UI::OnPressCloseDeleteConfirmScreen, quits);
    return prompt.group;
}

/// A dark capsule with an icon and a line of text.
Label& AddCapsule(SceneObject& parent, const Place& place, std::string_view icon, Text text) {
    // The label is returned rather than the capsule, so a caller can keep it to change the text
    // later, as the saving notice does, or take its object to make it pulse.
    SceneObject& capsule = AddPanel(parent, "Capsule", place, kHeader, kRound).Object();
    AddPopIn(capsule);
    AddIcon(capsule, "Icon", kCapsuleIcon, icon);
    return AddLabel(capsule, "Text", kCapsuleText, std::move(text), kLight);
}

/// The shop kept aside, the question whether to take it back, the wait for the backend, and its failure.
void AddTakeBackPrompts(Setting_UI& settings, SceneObject& parent) {
    const Panel prompt = AddHiddenPrompt(parent, "TakeBack", Tr("Your other shop"), kTakeBackPrompt);
    SceneObject& card = AddCard(prompt.body, "Shop", Place::TopBand(0, kAsideCard));
    // The labels are kept because the shop they describe isn't known while the screens are built;
    // the Setting_UI holds them to fill in.
    settings.m_AsideShopLabels = AddShopSummary(card, 30);
    AddLabel(prompt.body, "Message", Place::TopBand(kAsideCard + kGap, 260),
             Tr("Take back this shop? The one you play now is kept aside in its place."), kParagraph);
    AddChoices(prompt, settings, &Setting_UI::CloseTakeBackScreen, Tr("Take back"), kBuy,
               &Setting_UI::OnPressConfirmTakeBack);
    settings.m_TakeBackScreen = prompt.group;

    // This wait has no button of its own, so the player can't answer it. The Setting_UI needs the
    // stored handle to take it away once the backend has replied.
    SceneObject& waiting = parent.AddChild("TakingBack", Place::Fill());
    AddBackdrop(waiting);
    AddPulse(
        AddCapsule(waiting, Place::Size(kCapsule.x, kCapsule.y), "icons/shop", Tr("Taking back your shop...")).Object(),
        kWaitingPulse);
    waiting.SetActive(false);
    settings.m_TakeBackWaitScreen = waiting;

    const Panel failed = AddMessagePrompt(parent, "TakeBackFailed", Tr("Your other shop"), "icons/warning",
                                          Tr("The shop could not be taken back. Try again later."));
    // Both ways out of the failure call the same method as backing out of the question, so
    // CloseTakeBackScreen has to cope with either of the two being open.
    failed.close.m_OnClick.Add(settings, &Setting_UI::CloseTakeBackScreen);
    AddAnswer(failed.body, "Ok", EAnswer::Only, Tr("OK")).m_OnClick.Add(settings, &Setting_UI::CloseTakeBackScreen);
    settings.m_TakeBackFailedScreen = failed.group;
}

} // namespace

// Adds one button for each entry of kLanguages, in that order, and one marker per button to
// m_LanguageCheckerList. An index into that list is therefore also an index into kLanguages.
void AddLanguageList(Setting_UI& settings, SceneObject& parent) {
    const Panel prompt = AddHiddenPrompt(parent, "Languages", Tr("Language"), kGridPrompt);
    prompt.close.m_OnClick.Add(settings, &Setting_UI::CloseLanguageScreen);
    prompt.body.Add<GridLayout>(2, kCell).m_Spacing = kCellSpacing;
    for (const Language& language : kLanguages) {
        const KitButton choice =
            AddBlankButton(prompt.body, std::string(language.name), Place::Size(kCell.x, kCell.y), kGo);
        // The handler gets the language's `name`, bound now, while the button shows `ownName`. The
        // two may differ, so the handler must not be given the label's text.
        choice.button.m_OnClick.Add(settings, &Setting_UI::OnPressLanguageSelect, language.name);
        // The marker covers the button's face in another colour. Its corner is smaller by the
        // outline's width so that its curve follows the inside of the outline.
        SceneObject& current = AddBox(choice.face, "Current", Place::Fill(), kBuy, kCorner - kOutline).Object();
        AddIcon(current, "Check", kLanguageCheck, "icons/check");
        // The markers aren't switched off here, so the Setting_UI has to set which one shows
        // before the list is first seen.
        settings.m_LanguageCheckerList.push_back(current);
        // The label carries the code of the language it names, not of the one in use, because its
        // text stays in that language whichever is chosen.
        AddLabel(choice.face, "Label", kLanguageName, language.ownName, kLight).m_Language = language.code;
    }
    settings.m_LanguageScreen = prompt.group;
}

void AddGameServicePrompts(Setting_UI& settings, SceneObject& parent) {
    const Panel link = AddMessagePrompt(parent, "Link", Tr("Game services"), "icons/link",
                                        Tr("Sign in to keep your shop when you change devices."));
    AddChoices(link, settings, &Setting_UI::ClosePromptConnectGameServiceScreen, Tr("Sign in"), kBuy,
               &Setting_UI::OnPressGameServiceConnect);
    settings.m_PromptGoogleplayLinkGrp = link.group;

    // Signing out gets the refusing colour, as deleting does, because it restarts the game.
    const Panel unlink = AddMessagePrompt(parent, "Unlink", Tr("Game services"), "icons/link",
                                          Tr("You are signed in. Signing out restarts the game."));
    AddChoices(unlink, settings, &Setting_UI::CloseSignOutScreen, Tr("Sign out"), kRefuse,
               &Setting_UI::OnPressGameServiceSignOut);
    settings.m_PromptUnlinkGameServiceGrp = unlink.group;

    SceneObject& waiting = parent.AddChild("Linking", Place::Fill());
    AddBackdrop(waiting);
    AddPulse(AddCapsule(waiting, Place::Size(kCapsule.x, kCapsule.y), "icons/link", Tr("Signing in...")).Object(),
             kWaitingPulse);
    waiting.SetActive(false);
    settings.m_ConnectGameServiceLoadingScreen = waiting;
}

// The values are created empty and their labels stored, so the Setting_UI has to fill them in
// before it shows the prompt.
void AddAccountPrompt(Setting_UI& settings, SceneObject& parent) {
    const Panel prompt = AddHiddenPrompt(parent, "Account", Tr("Your account"), kAccountPrompt);
    prompt.close.m_OnClick.Add(settings, &Setting_UI::CloseAccountScreen);
    int line = 0;
    const auto add = [&](std::string name, Text caption) -> Label& {
        // The counter goes up after use, so the order of the calls sets the order on screen.
        // "SignIn" is the third call: its line is 2, its top 300, its caption runs from 300 to 346
        // and its value from 346 to 430.
        const float top = static_cast<float>(line++) * kAccountLine;
        // The caption's name is built from `name`, so this has to come before the call below,
        // which moves `name` away.
        AddLabel(prompt.body, name + "Caption", Place::TopBand(top, kAccountCaption), std::move(caption),
                 kCaption.Left());
        return AddLabel(prompt.body, std::move(name), Place::TopBand(top + kAccountCaption, kAccountValue), "",
                        kBody.Left());
    };
    settings.m_AccountShopText = add("Shop", Tr("Shop name"));
    settings.m_AccountPlayerText = add("PlayerId", Tr("Player id"));
    settings.m_AccountSignInText = add("SignIn", Tr("Account"));
    settings.m_AccountServerText = add("Server", Tr("Server"));
    const TextButton takeBack =
        AddButton(prompt.body, "TakeBack", kTakeBackButton, Tr("Take back your other shop"), kGo);
    takeBack.button.m_OnClick.Add(settings, &Setting_UI::OnPressTakeBackShop);
    // The button stays hidden until the Setting_UI finds that there is another shop to take back,
    // which is why its object is stored apart from the prompt.
    takeBack.object.SetActive(false);
    settings.m_TakeBackButton = takeBack.object;
    AddAnswer(prompt.body, "Ok", EAnswer::Only, Tr("OK")).m_OnClick.Add(settings, &Setting_UI::CloseAccountScreen);
    settings.m_AccountScreen = prompt.group;
    AddTakeBackPrompts(settings, parent);
}

void AddDeletionPrompts(Setting_UI& settings, SceneObject& parent) {
    const Panel request = AddMessagePrompt(parent, "Delete", Tr("Delete account"), "icons/warning",
                                           Tr("Your account and all its progress will be marked for deletion."));
    AddChoices(request, settings, &Setting_UI::CloseDeleteAccountScreen, Tr("Delete"), kRefuse,
               &Setting_UI::OnPressConfirmDeleteAccount);
    settings.m_DeleteAccountScreen = request.group;

    // The same words serve the question about withdrawing and the notice after a request, so this
    // text is copied into both and must not be moved into the first.
    const Text marked = Tr("Your account is marked for deletion. You can still change your mind.");
    const Panel withdraw = AddMessagePrompt(parent, "Withdraw", Tr("Delete account"), "icons/trash", marked);
    AddChoices(withdraw, settings, &Setting_UI::CloseDeleteAccountScreen, Tr("Keep account"), kBuy,
               &Setting_UI::OnPressCancelDeleteAccount);
    settings.m_DeleteAccountCancelScreen = withdraw.group;

    // Only a request ends in the notice that offers to quit. After a withdrawal the player simply
    // goes on.
    settings.m_DeleteAccountConfimedScreen = AddDeletionNotice(settings, parent, "Requested", marked, true);
    settings.m_DeleteAccountCancelConfimedScreen =
        AddDeletionNotice(settings, parent, "Withdrawn", Tr("Your account will not be deleted."), false);
}

void AddSavingNotices(Setting_UI& settings, SceneObject& parent) {
    // Other screens ask for saves too, so this one takes no taps.
    SceneObject& saving = parent.AddChild("Saving", Place::Fill());
    // The text starts empty and the label is stored, so whoever shows the notice sets its line
    // first. There is no backdrop here, unlike in the two waiting screens above.
    settings.m_SavingText = AddCapsule(saving, Place::Top(0, kSavingTop, kCapsule.x, kCapsule.y), "icons/cloud", "");
    saving.SetActive(false);
    settings.m_SavingScreen = saving;

    SceneObject& bar = AddPanel(parent, "CloudSaveBar", kCloudSaveBar, kSheet).Object();
    AddButton(bar, "Save", kCloudSave, Tr("Save")).button.m_OnClick.Add(settings, &Setting_UI::OnPressSaveGame);
    AddIconButton(bar, "Close", kCloudSaveClose, "icons/close", kRefuse)
        .button.m_OnClick.Add(settings, &Setting_UI::OnPressCloseCloudSavePromptBar);
    bar.SetActive(false);
    settings.m_CloudSavePromptBar = bar;
}

// Players never see it, so it is not translated.
void AddDeveloperPanel(Setting_UI& settings, SceneObject& parent) {
    const Panel prompt = AddHiddenPrompt(parent, "Developer", "Developer", kGridPrompt);
    prompt.close.m_OnClick.Add(settings, &Setting_UI::OnPressCloseCheatScreen);
    prompt.body.Add<GridLayout>(2, kCell).m_Spacing = kCellSpacing;
    // The handler and its arguments are deduced, so one helper takes methods with and without
    // parameters. The arguments are bound when the button is built.
    const auto add = [&](const char* name, const char* text, Color color, auto action, auto... arguments) {
        AddButton(prompt.body, name, Place::Size(kCell.x, kCell.y), text, color)
            .button.m_OnClick.Add(settings, action, arguments...);
    };
    // The number picks the amount and has to agree with the label: 0 for M, 1 for B, 2 for T and 3
    // for Qa.
    add("CoinsM", "+100M coins", kBuy, &Setting_UI::OnPressCheatGetMoney, 0);
    add("CoinsB", "+100B coins", kBuy, &Setting_UI::OnPressCheatGetMoney, 1);
    add("CoinsT", "+100T coins", kBuy, &Setting_UI::OnPressCheatGetMoney, 2);
    add("CoinsQa", "+100Qa coins", kBuy, &Setting_UI::OnPressCheatGetMoney, 3);
    add("Fame", "+100K fame", kBuy, &Setting_UI::OnPressCheatGetFame);
    add("Cards", "All cards", kBuy, &Setting_UI::OnPressCheatUnlockCard);
    add("Artifacts", "All artifacts", kGo, &Setting_UI::OnPressCheatGetAllAncientArtifact);
    add("Shelves", "All shelves", kGo, &Setting_UI::OnPressCheatUnlockAllShelf);
    add("ShelfLevels", "Shelves +10", kGo, &Setting_UI::OnPressCheatUpgradeShelf);
    add("Upgrades", "Upgrades +10", kGo, &Setting_UI::OnPressCheatUpgradeShopAll);
    add("Destiny", "Destiny +10", kGo, &Setting_UI::OnPressCheatUpgradeDestinyAll);
    add("Rename", "Rename shop", kGo, &Setting_UI::OnPressChangeShopName);
    add("Reset", "Reset shop", kRefuse, &Setting_UI::OnPressCheatDestinyReset);
    add("ResetTutorial", "Reset tutorial", kRefuse, &Setting_UI::OnPressCheatResetShop, true);
    // Wipes everything, here and in the cloud, as a new install would start.
    auto& wipe = prompt.body.Add<ResetGame>();
    // This one can't go through `add`, which binds its handlers to the Setting_UI; the wipe is a
    // component of its own on the prompt's body.
    AddButton(prompt.body, "ResetGame", Place::Size(kCell.x, kCell.y), "Reset game", kRefuse)
        .button.m_OnClick.Add(wipe, &ResetGame::ResetGameData);
    settings.m_CheatScreenGroup = prompt.group;
}

} // namespace ff::scene
