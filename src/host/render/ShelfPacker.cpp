/*
 * Packs rectangles left to right on shelves that split the square from top to bottom. A request
 * goes to a shelf of its rounded height with width to spare, or else the stalest neighbouring
 * shelves are emptied and recut. Using one rectangle stamps its whole shelf with the current
 * round, and a shelf stamped in this round cannot be evicted, so room comes back only as
 * `BeginRound` is called.
 */
#include "host/render/ShelfPacker.h"

#include <algorithm>
#include <bit>

namespace ff::host {
namespace {

/// Rounds up by a quarter at most, so that rectangles of nearly the same height share a shelf.
int ShelfHeight(int height) {
    // A height of 70 gives a step of 16 and a shelf of 80; a height of 20 gives the smallest step,
    // 8, and a shelf of 24.
    const int step = std::max(8, static_cast<int>(std::bit_floor(static_cast<unsigned>(height))) / 4);
    return (height + step - 1) / step * step;
}

} // namespace

ShelfPacker::ShelfPacker(int side) : m_Side(side) {
    // One empty shelf covers the whole square, and `OpenShelf` cuts the others from it.
    m_Shelves[0].height = side;
}

std::optional<ShelfPacker::Place> ShelfPacker::Find(Key key) {
    const auto found = m_Entries.find(key);
    if (found == m_Entries.end())
        return std::nullopt;
    found->second.shelf->lastRound = m_Round;
    return found->second.place;
}

ShelfPacker::Shelves::const_iterator ShelfPacker::ShelfWithRoom(int shelfHeight, int width) const {
    return std::ranges::find_if(m_Shelves, [&](const auto& candidate) {
        return candidate.second.height == shelfHeight && candidate.second.usedWidth + width <= m_Side;
    });
}

bool ShelfPacker::HasRoom(int width, int height) const {
    const int shelfHeight = ShelfHeight(height);
    // The comparison is strict: in round 7 a run qualifies only if last used in round 5 or
    // earlier.
    return width <= m_Side && (ShelfWithRoom(shelfHeight, width) != m_Shelves.end() ||
                               StalestRun(shelfHeight, m_Round - 1) != m_Shelves.end());
}

std::optional<ShelfPacker::Place> ShelfPacker::Add(Key key, int width, int height) {
    if (width > m_Side)
        return std::nullopt;
    const int shelfHeight = ShelfHeight(height);
    const auto withRoom = ShelfWithRoom(shelfHeight, width);
    auto home = m_Shelves.erase(withRoom, withRoom); // The same shelf, but one that may be changed.
    if (home == m_Shelves.end())
        home = OpenShelf(shelfHeight);
    if (home == m_Shelves.end())
        return std::nullopt;

    // Entries keep a pointer to this shelf, which holds because map nodes stay put until erased.
    auto& [top, shelf] = *home;
    const Place place{shelf.usedWidth, top, width, height};
    shelf.usedWidth += width;
    shelf.lastRound = m_Round;
    shelf.keys.push_back(key);
    // Added again while it is still there, it has moved.
    m_Moves += !m_Entries.insert_or_assign(key, Entry{place, &shelf}).second;
    return place;
}

void ShelfPacker::TouchShelf(int y) {
    if (const auto shelf = m_Shelves.find(y); shelf != m_Shelves.end())
        shelf->second.lastRound = m_Round;
}

ShelfPacker::Shelves::const_iterator ShelfPacker::StalestRun(int height, std::int64_t round) const {
    auto best = m_Shelves.end();
    std::int64_t bestRound = round;
    for (auto first = m_Shelves.begin(); first != m_Shelves.end(); ++first) {
        int total = 0;
        std::int64_t newest = 0;
        for (auto next = first; next != m_Shelves.end() && total < height; ++next) {
            total += next->second.height;
            newest = std::max(newest, next->second.lastRound);
        }
        // A run is as fresh as its most recently used shelf. On a tie the topmost run wins.
        if (total >= height && newest < bestRound) {
            best = first;
            bestRound = newest;
        }
    }
    return best;
}

/// Replaces the stalest run of neighbouring shelves that is high enough with an empty shelf.
ShelfPacker::Shelves::iterator ShelfPacker::OpenShelf(int height) {
    const auto run = StalestRun(height, m_Round);
    auto best = m_Shelves.erase(run, run);
    if (best == m_Shelves.end())
        return best;

    const int top = best->first;
    int freed = 0;
    while (freed < height) {
        freed += best->second.height;
        m_Moves += !best->second.keys.empty();
        for (const Key key : best->second.keys)
            m_Entries.erase(key);
        best = m_Shelves.erase(best);
    }
    // Shelves of 16 and 32 emptied for a height of 40 leave an empty one of 8 below, so the square
    // stays covered.
    if (freed > height)
        m_Shelves[top + height].height = freed - height;
    return m_Shelves.emplace(top, Shelf{.height = height}).first;
}

} // namespace ff::host
