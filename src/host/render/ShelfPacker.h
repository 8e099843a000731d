// Finds room for rectangles in a square, and takes it back from those that were not used for longest.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

namespace ff::host {

/// Rectangles stand side by side on horizontal shelves, and are evicted a shelf at a time.
class ShelfPacker {
public:
    using Key = std::uint64_t;
    struct Place {
        int x = 0, y = 0, width = 0, height = 0;
    };

    explicit ShelfPacker(int side);

    /// What is found or added from now on is safe from eviction until the next call.
    void BeginRound() { ++m_Round; }
    std::optional<Place> Find(Key key);
    /// Fails only if this round's rectangles leave no room.
    std::optional<Place> Add(Key key, int width, int height);
    /// Whether `Add` would find room without taking it from rectangles of this round or the one before.
    bool HasRoom(int width, int height) const;
    /// Changes whenever a rectangle is taken back or placed anew.
    std::uint64_t Moves() const { return m_Moves; }
    /// Keeps the shelf whose top edge is at `y` as `Find` does for each of its rectangles, if there is one.
    void TouchShelf(int y);

private:
    struct Shelf {
        int height = 0;
        int usedWidth = 0;
        std::int64_t lastRound = 0;
        std::vector<Key> keys;
    };
    struct Entry {
        Place place;
        Shelf* shelf;
    };
    using Shelves = std::map<int, Shelf>; ///< By top edge. Together they cover the square.

    Shelves::iterator OpenShelf(int height);
    /// The first shelf of the stalest run of neighbours that is high enough and was last used before `round`.
    Shelves::const_iterator StalestRun(int height, std::int64_t round) const;
    Shelves::const_iterator ShelfWithRoom(int shelfHeight, int width) const;

    int m_Side;
    std::int64_t m_Round = 1;
    std::uint64_t m_Moves = 0;
    Shelves m_Shelves;
    std::unordered_map<Key, Entry> m_Entries;
};

} // namespace ff::host
