// Keeps a copy of every record of one type that the bus delivers while it lives.
#pragma once

#include "core/events/CEventManager.h"

namespace ff {

template <class Record>
class EventSpy : public Tracked {
public:
    EventSpy() { CEventManager::AddListener(this, &EventSpy::OnRecord); }

    int Count() const { return m_Seen.Count(); }
    const Record& Last() const { return m_Seen.back(); }

    List<Record> m_Seen;

private:
    void OnRecord(const Record& record) { m_Seen.push_back(record); }
};

} // namespace ff
