#include "backend/calls/Grants.h"

#include "backend/calls/GrantGoods.h"
#include "backend/calls/Requests.h"
#include "backend/cloudsave/PlayFabSaveData.h"
#include "core/events/CEventManager.h"
#include "core/manager/GameLife.h"
#include "core/state/CPlayerData.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/backend/Grants.h"
#include "platform/data/DataError.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <set>

namespace ff::Grants {
namespace {

using Player = CPlayerData;

/// Grants whose goods have been handed out and not saved yet.
std::set<std::string, std::less<>> g_Unsaved;

/// The keys of the calls that this run has sent and not heard back from, with the login that sent them.
std::map<std::string, int, std::less<>> g_InFlight;

SavedGrant* Find(std::string_view key) {
    const auto found = std::ranges::find(Player::m_Grants, key, &SavedGrant::key);
    return found == Player::m_Grants.end() ? nullptr : &*found;
}

bool IsInFlight(const std::string& key) {
    const auto found = g_InFlight.find(key);
    return found != g_InFlight.end() && found->second == PlayFabLogin::m_LoginSerial;
}

/// Once the goods that were queued have been delivered: saves them, and sends the cloud copy that holds them, with
/// which the backend hears that they are saved. Those it has heard of are forgotten when it answers.
void SaveAndAcknowledge() {
    CEventManager::WhenDelivered([] {
        PlayFabSaveData::NoteShopPlayed();
        if (!GameLife::Current().SaveForBackend())
            return;
        g_Unsaved.clear();
        PlayFabSaveData::SaveCloudData();
    });
}

void ApplyServed(const std::vector<GrantRecord>& served) {
    bool isChanged = false;
    for (const GrantRecord& record : served) {
        SavedGrant* grant = Find(record.key);
        if (grant && grant->isApplied)
            continue;
        const SavedGrant applied{record.key, record.function, ParametersText(record.parameters), true};
        if (grant)
            *grant = applied;
        else
            Player::m_Grants.push_back(applied);
        g_Unsaved.insert(record.key);
        GrantGoods::HandOut(record.function, record.parameters, record.answer.value_or(""), false);
        isChanged = true;
    }
    // What the backend doesn't list has either never reached it or been acknowledged already. A list that was cut
    // short says nothing of the rest.
    if (served.size() < kMaxGrantsAtOnce) {
        isChanged |= std::erase_if(Player::m_Grants, [&](const SavedGrant& grant) {
                         return !IsInFlight(grant.key) &&
                                std::ranges::find(served, grant.key, &GrantRecord::key) == served.end();
                     }) > 0;
    }
    // Applied grants that are still listed wait for the next copy, which goes once the gate has opened.
    if (isChanged)
        SaveAndAcknowledge();
}

} // namespace

// The save's counter moves on with every save, and so with every grant that is kept. The clock tells apart two runs
// that went on from the same save.
std::string NewKey(std::string_view kind) {
    const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(WallClock::Now().time_since_epoch());
    return fmt::format("{}-{}.{}-{}", kind, Player::m_SaveCycle, Player::m_SaveIndex, now.count());
}

bool Keep(const std::string& key, const std::string& function, Parameters& parameters) {
    parameters[std::string(kGrantKeyParameter)] = key;
    const SavedGrant kept{key, function, ParametersText(parameters), false};
    SavedGrant* grant = Find(key);
    const bool isNew = grant == nullptr;
    if (isNew)
        Player::m_Grants.push_back(kept);
    else if (!grant->isApplied)
        *grant = kept;
    if (!GameLife::CanSave() || !GameLife::Current().SaveForBackend()) {
        if (isNew)
            std::erase_if(Player::m_Grants, [&](const SavedGrant& other) { return other.key == key; });
        return false;
    }
    g_InFlight[key] = PlayFabLogin::m_LoginSerial;
    return true;
}

void OnAnswer(const std::string& key, const std::optional<std::string>& answer) {
    g_InFlight.erase(key);
    SavedGrant* grant = Find(key);
    if (!grant || grant->isApplied)
        return; // Handed out already, with a login that came first.
    grant->isApplied = true;
    g_Unsaved.insert(key);
    const SavedGrant applied = *grant;
    try {
        GrantGoods::HandOut(applied.function, ParseParameters(applied.parameters), answer.value_or(""), true);
    } catch (const DataError& error) {
        Log::Error("A kept grant's parameters are damaged, so it hands out nothing: {}", error.what());
    }
    SaveAndAcknowledge();
}

bool IsSaved(std::string_view key) {
    return !g_Unsaved.contains(key);
}

void OnFailure(const std::string& key) {
    g_InFlight.erase(key);
}

void Settle(std::function<void()> onSettled) {
    const auto apply = [onSettled = std::move(onSettled)](const std::string& text) {
        try {
            ApplyServed(ParseGrants(text));
        } catch (const DataError& error) {
            Log::Error("The backend's list of grants is damaged, and is left for the next login: {}", error.what());
        }
        onSettled();
    };
    CallFunction(std::string(kGetUnacknowledgedGrants), {}, {.onText = apply});
}

} // namespace ff::Grants
