// The base of every event record.
#pragma once

namespace ff {

struct CEvent {
    virtual ~CEvent() = default;
};

} // namespace ff
