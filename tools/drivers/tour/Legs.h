// The legs of the tour. `TourLegs` lists them.
#pragma once

namespace ff {
class Tour;
}

namespace ff::legs {

// Legs_Shop.cpp
void Tutorial(Tour& tour);
void NewShop(Tour& tour);
void Rooms(Tour& tour);
void Management(Tour& tour);
void Visitors(Tour& tour);

// Legs_Cards.cpp
void Packs(Tour& tour);
void Albums(Tour& tour);
void Reborn(Tour& tour);
/// The README's pictures.
void Showcase(Tour& tour);

// Legs_Services.cpp
void Settings(Tour& tour);
void Prompts(Tour& tour);
void Ranking(Tour& tour);
void SeasonEnd(Tour& tour);
void Event(Tour& tour);
void EventEnd(Tour& tour);

} // namespace ff::legs
