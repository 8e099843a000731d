// Settings, the calendar's screens, and the prompts that the game opens by itself.
#include "backend/login/PlayFabLogin.h"
#include "core/events/AccountEvents.h"
#include "core/events/AppEvents.h"
#include "core/events/CurrencyEvents.h"
#include "core/events/ScreenEvents.h"
#include "core/events/ServiceEvents.h"
#include "core/state/CPlayerData.h"
#include "host/backend/BackendServices.h"
#include "lifecycle/account/KeepShopPrompt.h"
#include "lifecycle/settings/Setting_UI.h"
#include "platform/scene/Scene.h"
#include "shell/screens/ModalScreen.h"
#include "tour/Legs.h"
#include "tour/Tour.h"

#include <fmt/format.h>
#include <utility>

namespace ff::legs {
namespace {

// Queues the event and lets the stop give the game time to answer it. A template, because each
// event is a type of its own.
template <class Record>
void Raise(Tour& tour, const Record& event, const std::string& stop) {
    CEventManager::QueueEvent(event);
    tour.Stop(stop);
}

/// For a screen that only the calendar or the build's settings would open.
void Summon(Tour& tour, const std::string& screen, const std::string& stop) {
    // The screen is found by its name under "Prompts" and opened directly. "Promotion", for
    // instance, is found as "Prompts/Promotion" and left as "Promotion/Prompt".
    tour.Game().Find("Prompts/" + screen).Get<ModalScreen>()->OpenScreen();
    tour.Stop(stop);
    tour.BackToShop(screen + "/Prompt");
}

// Asks twice, because a yes and a no lead to different pages. The question itself is looked at
// only the first time.
void AskForRating(Tour& tour) {
    Raise(tour, CEventUI_OpenRateScreen(0), "rating");
    tour.Tap({"Question/Yes"});
    tour.Stop("rating-happy");
    tour.Tap({"RateGame/Prompt/Frame/Close"});
    CEventManager::QueueEvent(CEventUI_OpenRateScreen(0));
    tour.Tap({"Question/No"});
    tour.Stop("rating-unhappy");
    tour.Tap({"RateGame/Prompt/Frame/Close"});
}

// Opens the form once just to leave it by going back, then again to use it. Starts and ends in the
// shop.
void SignUp(Tour& tour) {
    tour.Tap({"BottomBar/Shop", "Newsletter/Open"});
    tour.BackTo("GemShop/Sheet", "MailingList/Prompt");
    // Confirms while the address is still untouched, so the look that follows is of the form after
    // an empty answer.
    tour.Tap({"Newsletter/Open", "Form/Confirm"});
    tour.Stop("newsletter");
    // The field has to be tapped before typing, so that the text has somewhere to go.
    tour.Tap({"Form/Address"});
    tour.Game().Type("a@b.cd");
    tour.Tap({"Form/Confirm"});
    tour.Stop("newsletter-thanks");
    tour.Tap({"Thanks/Ok", "LargeCoins/Buy"});
    tour.Stop("gem-shop-refusal", 0.3);
    tour.BackToShop("GemShop/Sheet");
}

// Goes through the troubles with devices, accounts and the connection, mostly by setting up the
// state behind each prompt by hand. State that would disturb the next prompt is put back after its
// stop. It ends on the old-version prompt without returning to the shop, so nothing that needs the
// shop can follow it.
void LoseTouch(Tour& tour) {
    Playtest& game = tour.Game();
    // The longest names that a shop takes, of words too short for the check of English words.
    Raise(tour, CFabEvent_DeviceAlreadyLinkedPrompt("Mo Ka Ri Zu Lo Pe Ta", "Wu Ji Ba Ne Ko Sa Mi"), "device-linked");
    tour.Tap({"DevicePrompt/Frame/Close"});
    Raise(tour, CFabEvent_DeviceAlreadyLinkedPrompt("", ""), "device-linked-unnamed");
    tour.Tap({"DevicePrompt/Frame/Close"});
    // As on a new device on a server, before the guide.
    game.Find("ExistingShop").Find("Prompt")->SetActive(true);
    tour.Stop("existing-shop");
    tour.Tap({"ExistingShop/Prompt/Frame/Body/NewShop"});
    Raise(tour, CFabEvent_GameServiceAlreadyLinkedPrompt(), "profile-linked");
    tour.Tap({"Body/Ok"});

    // As when another device of the account plays the shop, and then when the shop has moved to it.
    const PlayLease held = std::exchange(PlayFabLogin::m_PlayLease, {.holderKind = "browser", .holderSeen = 1});
    tour.Stop("lease-elsewhere");
    // The borrowed lease stays in place for this second look; only the flag is added.
    PlayFabLogin::m_HasShopMoved = true;
    tour.Stop("lease-moved");
    // Both the flag and the lease go back to what they were, or the steps below would run as if
    // another device held the shop.
    PlayFabLogin::m_HasShopMoved = false;
    PlayFabLogin::m_PlayLease = held;

    // As when this device and another both played the shop since this one's last copy.
    auto& keep = *game.Find("System/KeepShop").Get<KeepShopPrompt>();
    // Both summaries are filled in before the group is shown, so the prompt never appears with
    // empty labels.
    keep.m_ThisShop.Show(cloud::SummarizeThisShop());
    // The time is counted back from the game's clock, so the copy is 12 minutes old whenever the
    // tour is run. `savedAt` takes whole seconds since the epoch, hence the cast.
    keep.m_OtherShop.Show({.name = CPlayerData::PlayerName(),
                           .fame = 2400,
                           .coins = BigNumberValue{ENumberNotation::K, 15.5f},
                           .cards = 42,
                           .savedAt = std::chrono::duration_cast<std::chrono::seconds>(
                                          WallClock::Now().time_since_epoch() - std::chrono::minutes(12))
                                          .count()});
    keep.m_Group->SetActive(true);
    tour.Stop("keep-shop");
    keep.m_Group->SetActive(false);

    // As with a server, which asks for the profile's password, and turned the last name away.
    host::LocalGameServices& services = game.App().Backend().m_GameServices;
    // The password is asked for first, then the profile is named, then refused. Asking is switched
    // off again after the stop, so that the prompt does not come back later.
    services.SetAsksPassword(true);
    services.SetProfile("ann");
    services.Refused(EProfileRefusal::NameTaken);
    tour.Stop("profile-sign-in");
    tour.Tap({"ProfileSignIn/Prompt/Frame/Close"});
    services.SetAsksPassword(false);

    auto& backend = game.Backend();
    // From here every request is held for 600 more frames, until the interceptor is replaced by an
    // empty one.
    backend.SetInterceptor([](const std::string&) { return host::EmbeddedBackend::Treatment{.extraFrames = 600}; });
    tour.Tap({"Features/Leaderboard"});
    tour.Stop("ranking-waiting", 5);
    // Called directly while the ranking is still waiting, so that a claim of the player's own is
    // held back too.
    PlayFabLogin::Server_ClaimDailyReward(true);
    tour.Stop("slow-answer", 1);
    backend.SetInterceptor({});
    // Lets the answers that were held back come in before the connection is lost. At 60 frames a
    // second, 600 frames are 10 seconds, which fits into these 12.
    game.Wait(12);

    CEventManager::QueueEvent(CFabEvent_ReconnectLogin(true));
    tour.Await("NoConnection/Prompt");
    tour.Stop("no-connection", 0.4);
    // The version notice is queued ahead of the reconnection, so it is already raised when the
    // game learns that it is back online.
    CEventManager::QueueEvent(CEventUI_GameVersionNotLatest(1, 1.25f, "1.25"));
    CEventManager::QueueEvent(CFabEvent_ReconnectSuccess());
    tour.Stop("old-version");
}

} // namespace

void Settings(Tour& tour) {
    tour.Begin(EGameStage::Middle);
    tour.Tap({"Bar/Settings"});
    tour.Stop("settings");
    // Only the first pair is spelled out: the type of the list is deduced from it, and the bare
    // braces after it convert to that type. Each panel's name serves twice, as "settings-Link" for
    // the stop and "Settings/Link" for the way back.
    for (const auto& [button, panel] : {std::pair<std::string, std::string>{"Buttons/Language", "Languages"},
                                        {"Buttons/GameServices", "Link"},
                                        {"Buttons/DeleteAccount", "Delete"},
                                        {"Rows/Shop", "Account"}}) {
        tour.Tap({button});
        tour.Stop("settings-" + panel);
        tour.BackTo("Settings/Sheet", "Settings/" + panel);
    }
    // As when the backend keeps the account's other shop aside: the offer to take it back, and its failure.
    auto& settings = *tour.Game().Find("Sheets/Settings").Get<Setting_UI>();
    const cloud::ShopSummary aside{.name = CPlayerData::PlayerName(),
                                   .fame = 2400,
                                   .coins = BigNumberValue{ENumberNotation::K, 15.5f},
                                   .cards = 42};
    // The labels are filled before the screen is shown. The offer is then hidden by hand to make
    // room for the failure, and the screen's own closing method ends the scene.
    settings.m_AsideShopLabels.Show(aside);
    settings.m_TakeBackScreen->SetActive(true);
    tour.Stop("settings-TakeBack");
    settings.m_TakeBackScreen->SetActive(false);
    settings.m_TakeBackFailedScreen->SetActive(true);
    tour.Stop("settings-TakeBackFailed");
    settings.CloseTakeBackScreen();

    tour.Tap({"Buttons/Save"});
    // Looks almost at once, since the sign that the shop was saved follows directly on the tap.
    tour.Stop("settings-saved", 0.1);

    // Confirming the link changes what the same button opens: the second tap brings up the panel
    // for unlinking. That one is left by going back, without confirming.
    tour.Tap({"Buttons/GameServices", "Link/Frame/Body/Confirm", "Buttons/GameServices"});
    tour.Stop("settings-Unlink");
    tour.BackTo("Settings/Sheet", "Settings/Unlink");
    tour.Tap({"Buttons/DeleteAccount", "Delete/Frame/Body/Confirm"});
    tour.Stop("settings-Requested");
    // Once deletion has been requested, its button leads to the withdrawal instead. The request is
    // withdrawn before the leg goes on.
    tour.Tap({"Requested/Frame/Close", "Buttons/DeleteAccount"});
    tour.Stop("settings-Withdraw");
    tour.Tap({"Withdraw/Frame/Body/Confirm"});
    tour.Stop("settings-Withdrawn");
    tour.Tap({"Withdrawn/Frame/Body/Confirm"});
    tour.BackToShop("Settings/Sheet");

    // With no sheet open, going back asks whether to quit; the event below raises the other
    // question about closing.
    tour.Game().Back();
    tour.Stop("quit");
    tour.BackToShop("QuitGame/Prompt");
    Raise(tour, CEventPlayer_PlayerQuiting(), "close-game");
    // Staying keeps the game running, so that the leg ends by its normal return.
    tour.Tap({"Body/Stay"});
}

void Prompts(Tour& tour) {
    tour.Begin(EGameStage::New);
    // The counter runs along with the names: Coins is raised as 0, Gems as 1, Fame as 2 and
    // Destiny as 3. The order of the list must therefore follow the numbers that the event uses.
    for (int currency = 0; const std::string panel : {"Coins", "Gems", "Fame", "Destiny"}) {
        Raise(tour, CEventPlayer_NotEnoughCurrency(currency++), "not-enough-" + panel);
        tour.BackToShop("Panels/" + panel);
    }
    AskForRating(tour);
    Summon(tour, "Promotion", "more-games");
    Summon(tour, "Preregister", "next-game");
    SignUp(tour);
    Raise(tour, CEventPlayer_OpenCrashReportScreen(""), "error-report");
    tour.Tap({"ErrorReport/Frame/Close"});
    // The prompt is switched on directly, without the conditions that would normally bring it up.
    Scene::FindObject("System/Consent/Prompt")->SetActive(true);
    tour.Stop("consent");
    tour.Tap({"Body/No"});

    // The offer appears in its own time, so the wait is a long one.
    tour.Await("Boosts/Customers", 200);
    tour.Tap({"Boosts/Customers"});
    tour.Stop("boost-offer");
    tour.Tap({"Take/Start"});
    tour.Stop("boost", 0.2);
    // The same boost as in the stop before, once its start has passed.
    tour.Stop("boost-running", 3);
    tour.Await("Boosts/Restock", 200);
    tour.Tap({"Boosts/Restock"});
    tour.Stop("boost-nothing-to-skip");
    tour.Tap({"NothingToDo/Ok"});
    // Comes last, because it does not lead back to the shop.
    LoseTouch(tour);
}

void Ranking(Tour& tour) {
    tour.Begin(EGameStage::Middle);
    // Given before the restart, so that the ranking is opened by a shop that already has these
    // points.
    CPlayerData::m_GlobalPointCached = 12'345;
    tour.Restart();
    tour.Tap({"Features/Leaderboard"});
    tour.Stop("ranking", 1);
    tour.Tap({"Top/Rewards"});
    tour.Stop("ranking-rewards");
    tour.BackTo("Leaderboard/Sheet", "SeasonRewards");
    tour.Tap({"Top/Points"});
    tour.Stop("ranking-points");
    tour.BackTo("Leaderboard/Sheet", "PointSources");
    tour.BackToShop("Leaderboard/Sheet");

    tour.Tap({"Features/DailyReward"});
    tour.Stop("daily-reward");
}

// Has no `Begin`: it goes on with the shop that the leg's earlier launch left in the shared
// folder, now at a later date.
void SeasonEnd(Tour& tour) {
    Playtest& game = tour.Game();
    game.WaitForShop();
    game.Wait(2);
    // Time has passed since that launch, so a report of the absence may lie over the season's
    // result and is closed first.
    if (game.IsVisible("AwayReport/Prompt"))
        tour.Tap({"AwayReport/Prompt/Frame/Close"});
    // One walk serves both outcomes. The page for the winners decides the name of the stop and the
    // button that leads on, "Collect" or "Continue".
    const bool hasWon = game.IsVisible("Pages/Top100");
    tour.Stop(hasWon ? "season-won" : "season-missed");
    tour.Tap({hasWon ? "Body/Collect" : "Body/Continue"});
    tour.Stop("season-new", 3);
    tour.Tap({"NewSeason/Frame/Body/Ok"});
}

void Event(Tour& tour) {
    tour.Begin(EGameStage::Middle);
    // The index becomes part of the stop names, so that legs on different dates do not share them:
    // index 2 would give "event2-shop", "event2" and "event2-refusal".
    const std::string event = fmt::format("event{}", CPlayerData::m_CurrentSpecialEventIndex);
    tour.Stop(event + "-shop");
    // Gems spent through the backend, which counts them for the event.
    constexpr int kGemsSpent = 60;
    // The gems are added first, so that the purchase can be paid whatever the stage left: with 100
    // there are 160 to spend 60 from.
    SetGems(tour.Game(), CPlayerData::m_GemAmount + kGemsSpent);
    PlayFabLogin::Server_ValidateGemPurchase(kGemsSpent, EUpgradeType::None, 0, 0);
    tour.Game().Wait(1);
    tour.Tap({"Features/SpecialEvent"});
    tour.Stop(event);
    tour.Tap({"Calendar/Day5"});
    // A short delay, to see the refusal before it fades.
    tour.Stop(event + "-refusal", 0.1);
    tour.BackToShop("Body/Calendar");
}

// Uses `Enter` rather than `Begin`, to keep the shop and the event's progress from the launch
// before.
void EventEnd(Tour& tour) {
    tour.Enter();
    tour.Tap({"Features/SpecialEvent"});
    // Each pass claims one reward, restarts and opens the event again, until its end page is
    // shown. If that page is there at once, nothing is claimed.
    while (!tour.Game().IsVisible("EndPage")) {
        tour.Tap({"Calendar/Claim"});
        tour.Restart();
        tour.Tap({"Features/SpecialEvent"});
    }
    tour.Stop("event-end");
}

} // namespace ff::legs
