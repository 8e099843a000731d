/*
 * Names the legs of the tour and walks one of them, launch by launch. Each launch plays its own
 * game inside a `ChildLaunch` and hands back only whether its looks were content. The launches of
 * a leg run in order on one data folder, which is how a later walk can go on with the shop that an
 * earlier one left.
 */
#include "tour/Legs.h"

#include "playtest/ChildLaunch.h"
#include "playtest/TempFolder.h"
#include "tour/Tour.h"

#include <iostream>

namespace ff {

const std::vector<TourLeg>& TourLegs() {
    using namespace legs;
    static const std::vector<TourLeg> all{
        {"tutorial", {{Tutorial}}},
        {"new-shop", {{NewShop}}},
        {"rooms", {{Rooms}}},
        {"management", {{Management}}},
        {"visitors", {{Visitors}}},
        {"packs", {{Packs}}},
        {"albums", {{Albums}}},
        {"reborn", {{Reborn}}},
        {"settings", {{Settings}}},
        {"prompts", {{Prompts}}},
        {"season", {{Ranking}, {SeasonEnd, "2027-04-02T09:00:00Z"}, {SeasonEnd, "2027-06-02T09:00:00Z"}}},
        {"pumpkin-parade", {{Event, "2027-02-07T09:00:00Z"}}},
        {"snow-festival", {{Event, "2027-03-07T09:00:00Z"}}},
        {"gem-gala", {{Event, "2027-04-07T09:00:00Z"}, {EventEnd, "2027-04-20T09:00:00Z"}}},
        {"showcase", {{Showcase}}},
    };
    return all;
}

bool WalkLeg(const TourLeg& leg, LaunchOptions options,
             const std::function<bool(Playtest& game, const std::string& stop)>& look,
             const std::function<void(Playtest& game)>& prepare) {
    const TempFolder device;
    options.dataFolder = device.Path();
    // A seed from the caller wins; without one, every launch starts from seed 1.
    options.seed = options.seed.value_or(1);
    bool isClean = true;
    for (const TourLeg::Launch& launch : leg.launches) {
        options.clock = ParseUtcTime(launch.clock);
        const ChildLaunch child([&] {
            Playtest game(options);
            if (prepare)
                prepare(game);
            bool isContent = true;
            // `&=` does not short-circuit, so `look` runs at each stop even after a flaw, and the
            // walk goes on.
            Tour tour(game, [&](const std::string& stop) { isContent &= look(game, stop); });
            try {
                launch.walk(tour);
            } catch (const PlaytestError& error) {
                std::cout << leg.name << " is stuck: " << error.what() << std::endl;
                // The result is not needed, since a stuck launch fails anyway.
                look(game, "stuck");
                return false;
            }
            game.Quit();
            return isContent;
        });
        // The child is waited for even when an earlier launch failed.
        isClean &= child.Wait().isClean;
    }
    return isClean;
}

} // namespace ff
