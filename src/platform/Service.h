// How the game reaches an interface that the host implements.
#pragma once

#include "platform/Fault.h"

namespace ff {

template <class Interface>
class Service {
public:
    /// The implementation. Asking for one that nobody provides is a fault.
    static Interface& Get() {
        if (!m_Current)
            RaiseFault(__PRETTY_FUNCTION__);
        return *m_Current;
    }
    static Interface* Find() { return m_Current; }

    /// The host keeps ownership, and provides `nullptr` before the implementation goes away.
    static void Provide(Interface* implementation) { m_Current = implementation; }

private:
    static inline Interface* m_Current = nullptr;
};

/// Provides an implementation for as long as it lives itself.
template <class Interface>
class ProvidedService {
public:
    explicit ProvidedService(Interface& implementation) : m_Previous(Service<Interface>::Find()) {
        Service<Interface>::Provide(&implementation);
    }
    ~ProvidedService() { Service<Interface>::Provide(m_Previous); }
    ProvidedService(const ProvidedService&) = delete;
    ProvidedService& operator=(const ProvidedService&) = delete;

private:
    Interface* m_Previous;
};

} // namespace ff
