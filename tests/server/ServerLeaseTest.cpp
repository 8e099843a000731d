// One shop for each account, on the backend: which of the account's devices plays it, and the versions of its cloud
// copy, with the shop kept aside when a device chose another. On both stores, with the clock in the test's hands.
#include "server/ServerAttackKit.h"

#include "server/rules/BackendService.h"
#include "server/rules/PlayerData.h"
#include "server/rules/Upkeep.h"
#include "server/store/OpenStore.h"

#include <thread>

namespace ff::server {
namespace {

namespace op = contract;
using attack::EStore;
using enum EBackendError;
using testing::HasSubstr;
using testing::Not;

constexpr double kDay = 86400;
/// As the backend holds them.
constexpr double kHandOver = 10;
// These times are in seconds. This one and the one above run from the other device's first ask,
// and the next from the holder's last call.
constexpr double kHandingOver = 30;
constexpr double kLapse = 60;
// Counted in days, unlike the others, so it is multiplied by kDay before the clock is moved by it.
constexpr double kAsideDays = 30;

std::string NameOf(const testing::TestParamInfo<EStore>& info) {
    return info.param == EStore::Sqlite ? "ServerOnSqlite" : "ServerOnPostgres";
}

/// One device's login to an account.
struct Device {
    std::string player;
    std::string ticket;
    // As answered at the login, and not brought up to date afterwards. What holds now is asked
    // with Lease(device, ELeaseAction::Keep).
    PlayLease lease;
};

/// What a refusal says: its code and its status.
using Said = std::pair<EBackendError, int>;

// A lost lease and a stale copy share this status, so the tests compare the code along with it.
Said Conflict(EBackendError code) {
    return {code, BackendError::kStatusConflict};
}

// The time of the test's start plus `after`, in whole seconds and as text, which is how
// CloudSavedAt is read back. It can be compared exactly because the clock moves only when a test
// skips it.
std::string Seconds(double after) {
    return std::to_string(SecondsOf(std::chrono::floor<std::chrono::seconds>(attack::kStart)) +
                          static_cast<std::int64_t>(after));
}

class ServerLeaseTest : public testing::TestWithParam<EStore> {
protected:
    // The simulated clock belongs to the whole process, so each test sets it back to the same
    // start, whatever the one before it skipped.
    ServerLeaseTest() { WallClock::Simulate(attack::kStart); }

    // Gives the same place at each call, so a test can open a second store on the data of m_Store.
    std::string Where() {
        if (GetParam() == EStore::Postgres)
            return m_Schema->Location();
        return (m_Folder.Path() / "store").string();
    }

    /// Ann's account, or another, from the device of that id, as the game names it.
    Device LogIn(const std::string& device, const std::string& kind = "android", const std::string& account = "ann",
                 Store* store = nullptr) {
        // The account is the identity, and the device is named beside it. Two calls with the same
        // account and different device ids are therefore two devices of one player.
        return LogInAs({"title", {EIdentityKind::Custom, account}, true, "launch", op::PlayDevice{device, kind}},
                       store);
    }

    Device LogInAs(const op::Login::Params& login, Store* store = nullptr) {
        // A login has no ticket to send yet. If it is refused, the check records that and an empty
        // Device is returned, so the test goes on and fails at its next steps as well.
        const auto outcome = op::ReadAnswer<op::Login>(Serve(op::Login::kName, op::Write(login), {}, store), "Login");
        EXPECT_FALSE(outcome.error) << outcome.error->message;
        return outcome.result
                   ? Device{outcome.result->login.playerId, outcome.result->ticket, outcome.result->login.lease}
                   : Device{};
    }

    op::WireAnswer Serve(std::string_view operation, std::string body, const std::string& ticket,
                         Store* store = nullptr) {
        // Calls the service directly, without a network or a server process, which lets a test
        // move the clock between two calls. A call from another thread brings a store of its own.
        return m_Service.Serve(store ? *store : *m_Store,
                               {std::string(operation), ticket, std::move(body), op::ClientHeaderValue(), "127.0.0.1"});
    }

    // The parameters are written and the answer is read through the contract, so the tests cover
    // the form on the wire as well as the rules behind it.
    template <class Op>
    op::Outcome<typename Op::Result> Ask(const Device& device, const typename Op::Params& params) {
        return op::ReadAnswer<Op>(Serve(Op::kName, op::Write(params), device.ticket), Op::kName);
    }

    /// The refusal, if the call was refused.
    template <class Op>
    std::optional<Said> Refused(const Device& device, const typename Op::Params& params) {
        // Empty means that the call was served, so EXPECT_FALSE(Refused<...>(...)) reads as "it
        // went through", and a comparison with a Said checks both code and status.
        const auto outcome = Ask<Op>(device, params);
        return outcome.error ? std::optional(Said{outcome.error->code, outcome.error->status}) : std::nullopt;
    }

    // A device that doesn't get the lease is no error here: the answer comes with isHeld false and
    // names the holder. Only a failed call trips the check.
    PlayLease Lease(const Device& device, ELeaseAction action) {
        const auto outcome = Ask<op::Lease>(device, {action});
        EXPECT_FALSE(outcome.error) << outcome.error->message;
        return outcome.result ? *outcome.result : PlayLease{};
    }

    /// The copy's new version, or the refusal's code as a negative number.
    std::int64_t Save(const Device& device, const KeyValues& values, std::int64_t version,
                      ECloudSave mode = ECloudSave::Newest, std::vector<std::string> grants = {}) {
        // The version passed is the one that the copy was made from, not the one it is to get: a
        // copy made from version 1 is sent with 1 and answered 2. Versions aren't negative, so the
        // sign tells a refusal apart.
        const auto outcome = Ask<op::SaveCloudCopy>(device, {values, version, std::move(grants), mode});
        if (outcome.error)
            return -static_cast<std::int64_t>(outcome.error->code);
        return outcome.result->version;
    }

    KeyValues Read(const Device& device, EUserData kind, const Strings& keys) {
        const auto outcome = Ask<op::GetUserData>(device, {kind, device.player, keys});
        EXPECT_FALSE(outcome.error) << outcome.error->message;
        return outcome.result ? outcome.result->data : KeyValues{};
    }

    std::string Function(const Device& device, const std::string& name, const Parameters& parameters) {
        // A refusal gives "refused" and an answer without a value gives an empty string, so a test
        // can tell the two apart.
        const auto outcome = Ask<op::CallFunction>(device, {name, parameters});
        return outcome.error ? "refused" : outcome.result->value.value_or("");
    }

    std::string WaitingGrants(const Device& device) {
        return Function(device, std::string(kGetUnacknowledgedGrants), {});
    }

    UpkeepDone Upkeep() {
        UpkeepDone done;
        RunTransaction(*m_Store, [&] { done = RunUpkeep(*m_Store, m_Service.Rules(), UpkeepTime(*m_Store)); });
        return done;
    }

    // The order of these members matters. The initializer of m_Store calls Where(), which needs
    // the folder and the schema to exist, and as members go in reverse order, the store is closed
    // before either is removed.
    TempFolder m_Folder;
    std::optional<PostgresSchema> m_Schema =
        GetParam() == EStore::Postgres ? std::make_optional<PostgresSchema>() : std::nullopt;
    std::unique_ptr<Store> m_Store = OpenStore(Where());
    BackendService m_Service{BackendRules::Load(), "the test's store"};
};

INSTANTIATE_TEST_SUITE_P(, ServerLeaseTest, testing::ValuesIn(attack::StoresToTest()), NameOf);

TEST_P(ServerLeaseTest, TheDeviceThatLogsInFirstPlaysAndAnotherOnlyReads) {
    const Device phone = LogIn("phone-id", "android");
    EXPECT_TRUE(phone.lease.isHeld);
    ASSERT_FALSE(Refused<op::UpdateUserData>(phone, {{{"Save", "phone's shop"}}}));
    WallClock::Skip(5);

    const Device tablet = LogIn("tablet-id", "browser");
    ASSERT_EQ(tablet.player, phone.player);
    EXPECT_FALSE(tablet.lease.isHeld);
    EXPECT_EQ(tablet.lease.holderKind, "android");
    // The phone's last call was its save at 0 s; the clock then moved on 5 s. The time told is
    // that of the call and not of the tablet's login.
    EXPECT_EQ(std::to_string(tablet.lease.holderSeen), Seconds(0));

    // Counted after the tablet's login, which may write to the store itself. Whatever is added
    // from here to the comparison would come from a call that should have changed nothing.
    const std::int64_t changes = m_Store->TotalChanges();
    EXPECT_EQ(Refused<op::UpdateUserData>(tablet, {{{"Save", "tablet's shop"}}}), Conflict(LeaseLost));
    EXPECT_EQ(Refused<op::SaveCloudCopy>(tablet, {{{"Save", "tablet's shop"}}, 0, {}, ECloudSave::Replace}),
              Conflict(LeaseLost));
    EXPECT_EQ(Refused<op::SwapCloudCopy>(tablet, {}), Conflict(LeaseLost));
    EXPECT_EQ(Refused<op::CallFunction>(tablet, {"ClaimDailyReward", {{"DestinyLevel", 0}, {"grantKey", "day-1"}}}),
              Conflict(LeaseLost));
    EXPECT_EQ(Refused<op::SetDisplayName>(tablet, {"Tablet Corner"}), Conflict(LeaseLost));
    EXPECT_FALSE(Lease(tablet, ELeaseAction::Keep).isHeld);
    EXPECT_EQ(m_Store->TotalChanges(), changes) << "nothing refused was changed, nor any lease by a Keep";

    // Reads go on.
    EXPECT_EQ(Read(tablet, EUserData::Writable, {"Save"}), (KeyValues{{"Save", "phone's shop"}}));
    EXPECT_THAT(Read(tablet, EUserData::ReadOnly, {"GemAmount"}), testing::Contains(testing::Key("GemAmount")));

    // Every login of the device that plays holds it: the phone restarted, and the ticket that it had before.
    WallClock::Skip(5);
    // The lease belongs to the device and not to the ticket. The same id logging in again gets a
    // second ticket, and both tickets may save.
    const Device restarted = LogIn("phone-id", "android");
    EXPECT_TRUE(restarted.lease.isHeld);
    EXPECT_FALSE(Refused<op::UpdateUserData>(phone, {{{"Save", "phone's shop, later"}}}));
    EXPECT_FALSE(Refused<op::UpdateUserData>(restarted, {{{"Save", "phone's shop, later still"}}}));
    EXPECT_FALSE(LogIn("tablet-id", "browser").lease.isHeld);
}

TEST_P(ServerLeaseTest, ALoginThatNamesNoDeviceStandsForItsDevice) {
    // As an older game logs in: its identity is its device.
    const op::Login::Params old{"title", {EIdentityKind::AndroidDevice, "old-phone"}, true, "launch"};
    const Device first = LogInAs(old);
    EXPECT_TRUE(first.lease.isHeld);
    EXPECT_TRUE(LogInAs(old).lease.isHeld) << "the same device again";
    EXPECT_FALSE(Refused<op::UpdateUserData>(first, {{{"Save", "old phone's shop"}}}));

    // The device id here is the same text as the identity, yet it counts as another device: the
    // two kinds of name are kept apart, so one can't pass for the other.
    const Device linked = LogInAs(
        {"title", {EIdentityKind::AndroidDevice, "old-phone"}, true, "launch", op::PlayDevice{"old-phone", "android"}});
    EXPECT_FALSE(linked.lease.isHeld) << "a device that names itself is another than an identity";
    EXPECT_EQ(linked.lease.holderKind, "android");

    // No id, a kind that isn't known, and an id of 300 characters. They go through Serve because
    // LogInAs takes a refusal for a failure of the test.
    for (const op::PlayDevice& device : {op::PlayDevice{"", "android"}, op::PlayDevice{"tv-id", "tv"},
                                         op::PlayDevice{std::string(300, 'x'), "desktop"}}) {
        const op::Login::Params login{"title", {EIdentityKind::Custom, "zed"}, true, "launch", device};
        const op::WireAnswer answer = Serve(op::Login::kName, op::Write(login), {});
        EXPECT_EQ(answer.status, BackendError::kStatusRefused) << device.kind;
    }
}

// A holder that hears of the ask and goes quiet has 10 s; one that goes on calling is handing over, and has 30.
TEST_P(ServerLeaseTest, AnAskedHolderHandsOverWhenItReleasesOrOnceItsTimeIsUp) {
    enum class EHolder { Releases, GoesQuiet, CallsOn };
    // The lease moves at 3 s for the one that releases, at 10 s for the quiet one and at 30 s for
    // the one that calls on. The last two stop a second short, so that both sides of the limit are
    // seen.
    const struct {
        EHolder holder;
        const char* account;
        int secondsAsked; ///< Before the holder lets go, or the last second that it still holds the lease.
    } cases[] = {
        {EHolder::Releases, "ann", 3},
        {EHolder::GoesQuiet, "bob", static_cast<int>(kHandOver) - 1},
        {EHolder::CallsOn, "cat", static_cast<int>(kHandingOver) - 1},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.account);
        // Each case has an account of its own, so no lease or ask is left over from the one
        // before, though the clock isn't set back.
        const Device phone = LogIn("phone-id", "android", test.account);
        const Device tablet = LogIn("tablet-id", "browser", test.account);
        EXPECT_FALSE(Lease(phone, ELeaseAction::Keep).isAsked);

        // The time to hand over runs from this first ask. The asks repeated each second below
        // don't start it again, or it would never be up.
        const PlayLease asked = Lease(tablet, ELeaseAction::Take);
        EXPECT_FALSE(asked.isHeld);
        EXPECT_EQ(asked.holderKind, "android");
        // By this call the holder learns of the ask. It still holds the lease and may save until
        // it lets go or its time is up.
        const PlayLease told = Lease(phone, ELeaseAction::Keep);
        EXPECT_TRUE(told.isHeld);
        EXPECT_TRUE(told.isAsked);

        // The tablet asks each second; the phone plays on meanwhile, calling or not.
        for (int second = 1; second <= test.secondsAsked; ++second) {
            WallClock::Skip(1);
            EXPECT_FALSE(Lease(tablet, ELeaseAction::Take).isHeld) << second;
            if (test.holder != EHolder::GoesQuiet) {
                EXPECT_TRUE(Lease(phone, ELeaseAction::Keep).isAsked) << second;
            }
        }
        EXPECT_FALSE(Refused<op::UpdateUserData>(phone, {{{"Save", "phone's last"}}}));
        if (test.holder == EHolder::Releases) {
            EXPECT_FALSE(Lease(phone, ELeaseAction::Release).isHeld);
            EXPECT_EQ(Refused<op::UpdateUserData>(phone, {{{"Save", "phone's after letting go"}}}),
                      Conflict(LeaseLost));
        } else {
            // From 9 to 10 s, or from 29 to 30 s. After a release no time has to pass: the tablet
            // gets the lease in the same second.
            WallClock::Skip(1);
        }
        EXPECT_TRUE(Lease(tablet, ELeaseAction::Take).isHeld);

        const PlayLease moved = Lease(phone, ELeaseAction::Keep);
        EXPECT_FALSE(moved.isHeld);
        EXPECT_EQ(moved.holderKind, "browser");
        EXPECT_EQ(moved.holderAway, 0) << "the tablet has just called";
        EXPECT_EQ(Refused<op::UpdateUserData>(phone, {{{"Save", "phone's too late"}}}), Conflict(LeaseLost));
        EXPECT_FALSE(Refused<op::UpdateUserData>(tablet, {{{"Save", "tablet's"}}}));
        // The ask that moved the lease must not stay behind, or the tablet would be told at once
        // to hand over what it has just got.
        EXPECT_FALSE(Lease(tablet, ELeaseAction::Keep).isAsked) << "the ask was answered";
        EXPECT_EQ(Read(tablet, EUserData::Writable, {"Save"}), (KeyValues{{"Save", "tablet's"}}));
    }
}

TEST_P(ServerLeaseTest, AHolderThatStopsCallingLosesTheShopAMinuteAfterItsLastCall) {
    const Device phone = LogIn("phone-id", "android");
    WallClock::Skip(30);
    EXPECT_TRUE(Lease(phone, ELeaseAction::Keep).isHeld);

    // The phone called at 0 and 30 s, and it is now 89 s: 59 s since the last call, so the lease
    // holds. Counted from the login it would have lapsed at 60 s, so this shows that a Keep renews
    // it.
    WallClock::Skip(kLapse - 1);
    const Device tablet = LogIn("tablet-id", "desktop");
    EXPECT_FALSE(tablet.lease.isHeld);
    EXPECT_EQ(std::to_string(tablet.lease.holderSeen), Seconds(30)) << "when the phone last called";
    EXPECT_EQ(tablet.lease.holderAway, static_cast<std::int64_t>(kLapse) - 1);

    WallClock::Skip(1);
    // At 90 s the full minute is over. The tablet hadn't asked before, and its first Take gets the
    // lease without the 10 s that a holder still there would have.
    EXPECT_TRUE(Lease(tablet, ELeaseAction::Take).isHeld) << "no ask waits for a holder that has gone";
    EXPECT_FALSE(Lease(phone, ELeaseAction::Keep).isHeld);
    // Coming back gives the phone no claim to the lease: it is in the tablet's hands now, and a
    // login doesn't take it from a holder that still calls.
    const Device back = LogIn("phone-id", "android");
    EXPECT_FALSE(back.lease.isHeld) << "the tablet has just called";
    EXPECT_EQ(back.lease.holderKind, "desktop");
}

TEST_P(ServerLeaseTest, TwoDevicesThatLogInAtOnceLeaveOneHolder) {
    // Each thread works on a store of its own, as two servers on the same data would; the service
    // itself is shared.
    const std::unique_ptr<Store> other = OpenStore(Where());
    for (int round = 0; round < 8; ++round) {
        // A new account each round, so the two logins compete to create the player as well as to
        // take the lease. The check on the players' ids shows that they ended up with the same
        // one.
        const std::string account = "player-" + std::to_string(round);
        Device first, second;
        std::thread beside([&] { second = LogIn("tablet-id", "browser", account, other.get()); });
        first = LogIn("phone-id", "android", account);
        // `second` is written by the other thread, so it may be read only after this.
        beside.join();
        ASSERT_EQ(first.player, second.player);
        EXPECT_NE(first.lease.isHeld, second.lease.isHeld) << account;
        // Asked again, because the answers to the logins show what each was told, and this shows
        // what the store kept.
        EXPECT_NE(Lease(first, ELeaseAction::Keep).isHeld, Lease(second, ELeaseAction::Keep).isHeld) << account;
    }
}

TEST_P(ServerLeaseTest, EveryChangeOfADeviceThatDoesntPlayIsRefusedAndEveryReadServed) {
    LogIn("phone-id");
    const Device tablet = LogIn("tablet-id");
    ASSERT_FALSE(tablet.lease.isHeld);
    // Goes through the contract's list of operations, so an operation added there is tested
    // without a line here, provided that its kNeedsLease is right.
    op::Operations::ForEach([&]<class Op>() {
        if constexpr (Op::kNeedsTicket) {
            const std::int64_t changes = m_Store->TotalChanges();
            // The parameters are left at their defaults, and many operations may refuse them for
            // other reasons. One that needs the lease must still answer LeaseLost, so the lease
            // has to be checked before the parameters.
            const op::WireAnswer answer = Serve(Op::kName, op::Write(typename Op::Params{}), tablet.ticket);
            const bool isLeaseLost =
                answer.status == BackendError::kStatusConflict && op::ReadError(answer, Op::kName).code == LeaseLost;
            EXPECT_EQ(isLeaseLost, Op::kNeedsLease) << Op::kName << ": " << answer.body;
            if (isLeaseLost) {
                EXPECT_EQ(m_Store->TotalChanges(), changes) << Op::kName;
            }
        }
    });
}

TEST_P(ServerLeaseTest, ACopyIsTakenOnlyWhenMadeFromTheNewestVersion) {
    const Device phone = LogIn("phone-id");
    EXPECT_EQ(phone.lease.cloudVersion, 0);
    EXPECT_EQ(Read(phone, EUserData::Writable, {"CloudVersion", "CloudSavedAt"}), (KeyValues{{"CloudVersion", "0"}}))
        << "no copy was written yet";
    // Version 0 stands for no copy at all, so the first copy is made from 0 and becomes 1.
    EXPECT_EQ(Save(phone, {{"m_FamePoint", "10"}, {"m_RebornCount", "1"}}, 0), 1);
    WallClock::Skip(60);
    EXPECT_EQ(Save(phone, {{"m_FamePoint", "20"}}, 1), 2) << "made from the version that it was answered";

    // The tablet played on from the phone's first copy.
    EXPECT_FALSE(Lease(phone, ELeaseAction::Release).isHeld);
    const Device tablet = LogIn("tablet-id");
    ASSERT_TRUE(tablet.lease.isHeld);
    const std::int64_t changes = m_Store->TotalChanges();
    // The newest version is 2 and was written by the phone, so a copy made from 1 lacks what the
    // phone did since. Taking it would put the fame back from 20 to 15.
    EXPECT_EQ(Save(tablet, {{"m_FamePoint", "15"}, {"m_PackOpenCount", "3"}}, 1), -static_cast<int>(StaleCloudCopy));
    EXPECT_EQ(Refused<op::SaveCloudCopy>(tablet, {{{"m_FamePoint", "15"}}, 0, {}, ECloudSave::Newest}),
              Conflict(StaleCloudCopy));
    EXPECT_EQ(m_Store->TotalChanges(), changes);
    const Strings keys = {"m_FamePoint", "m_RebornCount", "m_PackOpenCount", "CloudVersion", "CloudSavedAt"};
    // m_RebornCount was in the first copy and not in the second, and it is still there: a save
    // changes the keys that it names and leaves the others. m_PackOpenCount came only with the
    // refused copy and is absent.
    EXPECT_EQ(
        Read(tablet, EUserData::Writable, keys),
        (KeyValues{
            {"m_FamePoint", "20"}, {"m_RebornCount", "1"}, {"CloudVersion", "2"}, {"CloudSavedAt", Seconds(60)}}));

    // A copy made from a version past the newest: the backend lost what it was made from, not the copy.
    WallClock::Skip(60);
    // The newest is 2 and the copy says 7. It is taken as 8, one past the higher of the two, so a
    // version that a device already knows isn't given out again for something else.
    EXPECT_EQ(Save(tablet, {{"m_FamePoint", "30"}}, 7), 8);
    EXPECT_EQ(
        Read(tablet, EUserData::Writable, keys),
        (KeyValues{
            {"m_FamePoint", "30"}, {"m_RebornCount", "1"}, {"CloudVersion", "8"}, {"CloudSavedAt", Seconds(120)}}));
    EXPECT_EQ(Lease(tablet, ELeaseAction::Keep).cloudVersion, 8);
    EXPECT_EQ(Lease(phone, ELeaseAction::Keep).cloudVersion, 8) << "told to the device that doesn't play too";
    EXPECT_EQ(LogIn("tablet-id").lease.cloudVersion, 8);

    // Nobody writes what the backend keeps beside the copy.
    for (const char* key : {"CloudVersion", "CloudSavedAt"}) {
        // Tried by both ways of writing. In a cloud save the forbidden key takes the whole call
        // down with it: m_FamePoint stays at 30 and doesn't become 40.
        EXPECT_EQ(Refused<op::UpdateUserData>(tablet, {{{key, "99"}}}), Said(NotAllowed, 400)) << key;
        EXPECT_EQ(Save(tablet, {{key, "99"}, {"m_FamePoint", "40"}}, 8), -static_cast<int>(NotAllowed)) << key;
    }
    EXPECT_EQ(Read(tablet, EUserData::Writable, {"m_FamePoint", "CloudVersion"}),
              (KeyValues{{"m_FamePoint", "30"}, {"CloudVersion", "8"}}));
}

// A device's copies go on from each other, though it may not have kept the versions that it was answered, as after a
// kill; a copy made from before another device's is stale, whoever sends it.
TEST_P(ServerLeaseTest, ADevicesOwnCopiesGoOnFromEachOther) {
    const Device phone = LogIn("phone-id");
    EXPECT_EQ(Save(phone, {{"m_FamePoint", "10"}}, 0), 1);
    EXPECT_EQ(Save(phone, {{"m_FamePoint", "20"}}, 1), 2);
    // Made from 1 while the newest is 2, which is stale by the numbers. It is taken because the
    // phone wrote version 2 itself, so nothing of another device is overwritten.
    EXPECT_EQ(Save(phone, {{"m_FamePoint", "30"}}, 1), 3) << "killed before it kept version 2";

    EXPECT_FALSE(Lease(phone, ELeaseAction::Release).isHeld);
    const Device tablet = LogIn("tablet-id");
    ASSERT_TRUE(tablet.lease.isHeld);
    // The same gap of one version as the phone had above, but version 3 is the phone's and not the
    // tablet's, so here it is stale.
    EXPECT_EQ(Save(tablet, {{"m_FamePoint", "25"}}, 2), -static_cast<int>(StaleCloudCopy))
        << "made from a copy that the phone went on from";
    EXPECT_EQ(Save(tablet, {{"m_FamePoint", "40"}}, 3), 4);

    EXPECT_FALSE(Lease(tablet, ELeaseAction::Release).isHeld);
    const Device back = LogIn("phone-id");
    ASSERT_TRUE(back.lease.isHeld);
    // The phone wrote versions 1 to 3, but 4 came from the tablet. One version of another device
    // in between is enough to refuse the copy.
    EXPECT_EQ(Save(back, {{"m_FamePoint", "35"}}, 3), -static_cast<int>(StaleCloudCopy)) << "the tablet wrote since";
    EXPECT_EQ(Read(back, EUserData::Writable, {"m_FamePoint"}), (KeyValues{{"m_FamePoint", "40"}}));
    EXPECT_EQ(Save(back, {{"m_FamePoint", "45"}}, 4), 5);
}

TEST_P(ServerLeaseTest, TheShopKeptAsideIsSwappedBackForThirtyDays) {
    const Device phone = LogIn("phone-id");
    const Strings keys = {"Shop", "Coins", "CloudSavedAt"};
    EXPECT_EQ(Save(phone, {{"Shop", "phone's"}, {"Coins", "5"}}, 0), 1);
    EXPECT_TRUE(Read(phone, EUserData::Aside, keys).empty());
    EXPECT_EQ(Refused<op::SwapCloudCopy>(phone, {}), Said(NotFound, 400)) << "nothing is kept aside";

    // The tablet played from an older copy, and its player keeps the tablet's shop.
    WallClock::Skip(100);
    // Replace is the player's choice, so the version isn't compared: 0 is sent while the newest is
    // 1. The copy that was there is moved aside, and the new one becomes 2.
    EXPECT_EQ(Save(phone, {{"Shop", "tablet's"}, {"Coins", "7"}}, 0, ECloudSave::Replace), 2);
    const KeyValues phones{{"Shop", "phone's"}, {"Coins", "5"}, {"CloudSavedAt", Seconds(0)}};
    const KeyValues tablets{{"Shop", "tablet's"}, {"Coins", "7"}, {"CloudSavedAt", Seconds(100)}};
    EXPECT_EQ(Read(phone, EUserData::Writable, keys), tablets);
    EXPECT_EQ(Read(phone, EUserData::Aside, keys), phones);

    // Taken back, and the taking undone.
    WallClock::Skip(100);
    // The two shops change places, and each keeps the time at which it was saved. The swap counts
    // as a new version, so a copy that another device made from version 2 is stale after it.
    EXPECT_EQ(Ask<op::SwapCloudCopy>(phone, {}).result->version, 3);
    EXPECT_EQ(Read(phone, EUserData::Writable, keys), phones);
    EXPECT_EQ(Read(phone, EUserData::Aside, keys), tablets);
    EXPECT_EQ(Ask<op::SwapCloudCopy>(phone, {}).result->version, 4);
    EXPECT_EQ(Read(phone, EUserData::Writable, keys), tablets);
    EXPECT_EQ(Read(phone, EUserData::Aside, keys), phones);

    // Another device's shop kept aside in the player's choice of this one: the copy and its version stay.
    EXPECT_EQ(Save(phone, {{"Shop", "laptop's"}}, 0, ECloudSave::SetAside), 4);
    EXPECT_EQ(Read(phone, EUserData::Writable, keys), tablets);
    // The phone's shop that was aside is gone as a whole. Had the new one been merged into it,
    // Coins would still be here with 5.
    EXPECT_EQ(Read(phone, EUserData::Aside, keys), (KeyValues{{"Shop", "laptop's"}, {"CloudSavedAt", Seconds(200)}}));
    // Only the latest shop is kept aside.
    EXPECT_EQ(Save(phone, {{"Shop", "phone's again"}, {"Coins", "6"}}, 4, ECloudSave::Replace), 5);
    // The copy that was replaced takes the place of the laptop's shop, with its own time of
    // saving, 100 s. Its thirty days run from 200 s, when it was set aside.
    EXPECT_EQ(Read(phone, EUserData::Aside, keys), tablets);

    // Only its own player reads it.
    const Device bob = LogIn("bobs-phone", "android", "bob");
    EXPECT_TRUE(Ask<op::GetUserData>(bob, {EUserData::Aside, phone.player, keys}).error);

    // Set aside at 200 s; a day past its thirty, the upkeep erases it.
    WallClock::Skip(kAsideDays * kDay - 1);
    // One second before the thirty days are over, with a new login so that the ticket and the
    // lease are fresh.
    const Device later = LogIn("phone-id");
    EXPECT_EQ(Read(later, EUserData::Aside, keys), tablets);
    WallClock::Skip(1);
    // The read stops giving it on the second, while the row stays in the store until the upkeep a
    // day later. Reading therefore can't rely on the upkeep to end the thirty days.
    EXPECT_TRUE(Read(later, EUserData::Aside, keys).empty());
    EXPECT_EQ(Refused<op::SwapCloudCopy>(later, {}), Said(NotFound, 400));
    EXPECT_EQ(Upkeep().erasedAsides, 0) << "kept a day more, for clocks that differ";
    WallClock::Skip(kDay);
    EXPECT_EQ(Upkeep().erasedAsides, 1);
    EXPECT_THAT(m_Store->Column("SELECT key FROM aside_data"), testing::IsEmpty());
    EXPECT_EQ(Read(later, EUserData::Writable, {"Shop", "CloudVersion"}),
              (KeyValues{{"Shop", "phone's again"}, {"CloudVersion", "5"}}));
}

TEST_P(ServerLeaseTest, AGrantIsAcknowledgedOnlyByACopyThatIsTaken) {
    const Device phone = LogIn("phone-id");
    for (const char* key : {"daily-1", "daily-2"})
        ASSERT_NE(Function(phone, "ClaimDailyReward",
                           {{"watchAd", false}, {"DestinyLevel", 0}, {"grantKey", std::string(key)}}),
                  "refused");
    ASSERT_EQ(Save(phone, {{"Shop", "before the reward"}}, 0), 1);
    // The tablet plays a while, and the phone comes back with a copy made before the tablet's.
    ASSERT_FALSE(Lease(phone, ELeaseAction::Release).isHeld);
    const Device tablet = LogIn("tablet-id");
    ASSERT_EQ(Save(tablet, {{"Shop", "the tablet's"}}, 1), 2);
    ASSERT_FALSE(Lease(tablet, ELeaseAction::Release).isHeld);
    const Device back = LogIn("phone-id");

    // A grant named in a refused copy must go on waiting: were it crossed off, the reward would be
    // in no copy and would not be offered again.
    EXPECT_EQ(Save(back, {{"Shop", "with the reward"}}, 1, ECloudSave::Newest, {"daily-1"}),
              -static_cast<int>(StaleCloudCopy));
    // The shop set aside has the reward, but the copy that is played doesn't, so this acknowledges
    // nothing. The version stays at 2 for the same reason.
    EXPECT_EQ(Save(back, {{"Shop", "with the reward"}}, 1, ECloudSave::SetAside, {"daily-1"}), 2);
    EXPECT_THAT(WaitingGrants(back), HasSubstr("daily-1")) << "no copy that was taken holds it";

    // The copy is made from the newest version and taken as 3, which acknowledges the grant that
    // it names and leaves daily-2 waiting.
    EXPECT_EQ(Save(back, {{"Shop", "with the reward"}}, 2, ECloudSave::Newest, {"daily-1"}), 3);
    EXPECT_THAT(WaitingGrants(back), Not(HasSubstr("daily-1")));
    EXPECT_THAT(WaitingGrants(back), HasSubstr("daily-2"));
    // Replace is a copy that is taken too, so it acknowledges its grant even though the version
    // sent with it is 0.
    EXPECT_EQ(Save(back, {{"Shop", "with both"}}, 0, ECloudSave::Replace, {"daily-2"}), 4);
    EXPECT_THAT(WaitingGrants(back), Not(HasSubstr("daily-2")));
}

TEST_P(ServerLeaseTest, TheShopKeptAsideTakesRoomInThePlayersShare) {
    const Device phone = LogIn("phone-id");
    const std::string shop(4000, 's');
    // Room for one such copy and a bit, not for two.
    m_Service.Rules().maxStoredBytesPerPlayer = StoredBytes(*m_Store, phone.player) + 6000;
    ASSERT_EQ(Save(phone, {{"Shop", shop}}, 0), 1);

    // The old copy would go aside with 4000 characters and the new one has 4001: over 8000 where
    // there is room for 6000. The refusal must come before anything is moved, as the reads below
    // show.
    EXPECT_EQ(Save(phone, {{"Shop", shop + "!"}}, 1, ECloudSave::Replace), -static_cast<int>(PlayerDataFull));
    EXPECT_EQ(Save(phone, {{"Shop", shop}}, 1, ECloudSave::SetAside), -static_cast<int>(PlayerDataFull));
    EXPECT_EQ(Read(phone, EUserData::Writable, {"Shop", "CloudVersion"}),
              (KeyValues{{"Shop", shop}, {"CloudVersion", "1"}}));
    EXPECT_TRUE(Read(phone, EUserData::Aside, {"Shop"}).empty());

    // A copy that takes less room goes in, and leaves room to keep it aside.
    EXPECT_EQ(Save(phone, {{"Shop", "small"}}, 1), 2);
    // The plain save before this one kept nothing aside, so 4000 characters gave way to five. Now
    // the old and the new copy fit side by side.
    EXPECT_EQ(Save(phone, {{"Shop", "smaller"}}, 0, ECloudSave::Replace), 3);
    EXPECT_EQ(Read(phone, EUserData::Aside, {"Shop"}), (KeyValues{{"Shop", "small"}}));
}

TEST_P(ServerLeaseTest, ACopyPastItsBoundsIsRefusedWhole) {
    const Device phone = LogIn("phone-id");
    ASSERT_EQ(Save(phone, {{"Shop", "kept"}}, 0), 1);
    KeyValues tooMany;
    // The loop runs up to and including the limit, so there is one key too many. The grants below
    // are counted in the same way.
    for (std::size_t key = 0; key <= BackendClient::kMaxKeysPerCopy; ++key)
        tooMany["key-" + std::to_string(key)] = "x";
    std::vector<std::string> grants;
    for (std::size_t grant = 0; grant <= kMaxGrantsAtOnce; ++grant)
        grants.push_back("grant-" + std::to_string(grant));
    // The cases about keys and grants send the right version, 1, so they can't be refused as
    // stale. The highest 64-bit version is refused because the next one, a step further, couldn't
    // be counted.
    const struct {
        const char* what;
        CloudUpload upload;
    } cases[] = {
        {"too many keys", {tooMany, 1}},
        {"a version past any", {{{"Shop", "forged"}}, std::numeric_limits<std::int64_t>::max()}},
        {"too many grants", {{{"Shop", "forged"}}, 1, grants}},
        {"a malformed grant", {{{"Shop", "forged"}}, 1, {"a grant; DROP TABLE grants"}}},
        {"an empty shop set aside", {{}, 1, {}, ECloudSave::SetAside}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Refused<op::SaveCloudCopy>(phone, c.upload), Said(InvalidRequest, 400));
    }
    // key-0 was the first of the keys in the copy that had too many. That it is absent shows that
    // the copy wasn't cut to the limit and kept in part.
    EXPECT_EQ(Read(phone, EUserData::Writable, {"Shop", "key-0", "CloudVersion"}),
              (KeyValues{{"Shop", "kept"}, {"CloudVersion", "1"}}));
    EXPECT_TRUE(Read(phone, EUserData::Aside, {"Shop"}).empty());
}

// A game that logged in before the store kept leases goes on with its ticket, which names no device, until a device
// of the account takes the lease; and it is told to log in again when it asks for the lease itself.
TEST_P(ServerLeaseTest, ATicketFromBeforeTheLeasePlaysUntilADeviceTakesIt) {
    const Device old = LogIn("old-phone");
    // Together with the next line this makes the store look as it did before leases: a session
    // that names no device, and no holder for the account.
    m_Store->Execute("UPDATE sessions SET device = '', device_kind = ''");
    m_Store->Execute("DELETE FROM play_leases");
    EXPECT_FALSE(Refused<op::UpdateUserData>(old, {{{"Save", "from before"}}}));
    // A lease is given to a device, and this ticket has none to give it to. The save above passes
    // because nobody holds the lease, not because this ticket does.
    EXPECT_EQ(Refused<op::Lease>(old, {ELeaseAction::Keep}), Said(NotLoggedIn, BackendError::kStatusNotLoggedIn));

    // The login gets the lease at once, without asking or waiting, though the old ticket has just
    // saved: a ticket without a device isn't a holder. From here on it can't save.
    const Device tablet = LogIn("tablet-id", "browser");
    EXPECT_TRUE(tablet.lease.isHeld);
    EXPECT_EQ(Refused<op::UpdateUserData>(old, {{{"Save", "from before, later"}}}), Conflict(LeaseLost));
    EXPECT_EQ(Read(tablet, EUserData::Writable, {"Save"}), (KeyValues{{"Save", "from before"}}));
}

} // namespace
} // namespace ff::server
