// A picture, by name: Sprite("icons/coin") is assets/art/icons/coin.svg. Cheap to copy and to compare.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ff {

class Sprite {
public:
    Sprite() = default;
    explicit Sprite(std::string_view name);

    explicit operator bool() const { return m_Name != nullptr; }
    bool operator==(const Sprite&) const = default;
    /// Empty for no picture. The address is the same for equal sprites, and stays valid.
    const std::string& Name() const;

    /// Every name that was asked for so far.
    static std::vector<std::string> AllNames();

private:
    const std::string* m_Name = nullptr;
};

} // namespace ff
