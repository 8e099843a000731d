// A play-through that watches what the game tells the outside: links, analytics events and achievements.
#pragma once

#include "backend/login/GameServiceManager.h"
#include "backend/login/PlayFabLogin.h"
#include "host/backend/BackendServices.h"
#include "host/device/DeviceServices.h"
#include "services/achievements/AchievementManager.h"
#include "support/ShopkeeperTest.h"
#include "support/SteeredBackend.h"

#include <fstream>
#include <gmock/gmock.h>

namespace ff {

class ServicesPlayTest : public ShopkeeperTest {
protected:
    const std::vector<std::string>& Links() { return Game().App().Device().m_Links.Recorded(); }

    // An hour away brings up the report. The extra second after it becomes visible gives it time
    // to settle before anything is tapped.
    void ReturnToAwayReport() {
        Game().Away(3600);
        ASSERT_TRUE(Game().WaitUntil([&] { return Game().IsVisible("AwayReport/Prompt"); }));
        Game().Wait(1);
    }
    void CloseAwayReport() { Tap({"AwayReport/Prompt/Frame/Close"}); }

    /// The logged line of each analytics event of that name.
    std::vector<std::string> Reported(const std::string& event) const {
        // Read afresh on each call. The closing quote in the pattern makes the name match whole,
        // so asking for "level" does not return the lines of "level_up". A missing log gives an
        // empty list.
        std::ifstream log(m_Options.dataFolder / host::LocalAnalytics::kFileName);
        std::vector<std::string> lines;
        for (std::string line; std::getline(log, line);)
            if (line.find("\"event\":\"" + event + '"') != std::string::npos)
                lines.push_back(line);
        return lines;
    }

    void SignIn() {
        GameServiceManager::ConnectGameService();
        Game().Wait(2);
    }
    double Progress(EAchievementID id) {
        // Stays -1 if no answer sets it, which sets that case apart from a real progress of 0.
        double percent = -1;
        // The id serves as an index into the answer, so this relies on the list having an entry
        // for each id, in the order of the enum.
        Service<Achievements>::Get().Load(AchievementManager::GetAllIds(), [&](const auto& list, const auto&) {
            percent = list.at(static_cast<int>(id)).percent;
        });
        Game().Wait(0.2);
        return percent;
    }
};

} // namespace ff
