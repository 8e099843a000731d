/*
 * Stores each distinct sprite name once and lets sprites point at it.
 */
#include "platform/render/Sprite.h"

#include <set>

namespace ff {

namespace {

std::set<std::string, std::less<>>& Names() {
    // Set nodes don't move and nothing is erased here, so equal names give equal pointers, which
    // is what comparison relies on.
    static std::set<std::string, std::less<>> names;
    return names;
}

} // namespace

Sprite::Sprite(std::string_view name) {
    if (name.empty())
        return;
    const auto known = Names().find(name);
    m_Name = &*(known != Names().end() ? known : Names().emplace(name).first);
}

const std::string& Sprite::Name() const {
    static const std::string none;
    return m_Name ? *m_Name : none;
}

std::vector<std::string> Sprite::AllNames() {
    return {Names().begin(), Names().end()};
}

} // namespace ff
