// A list of listeners, bound when the scene is built: a button's click, a slider's value.
#pragma once

#include <functional>
#include <vector>

#include "platform/Handle.h"

namespace ff {

template <class... Arguments>
class Signal {
public:
    void Add(std::function<void(Arguments...)> listener) { m_Listeners.push_back(std::move(listener)); }

    /// Binds a method, with leading arguments if given: `Add(screen, &Screen::OnPressTab, 2)`. The target is weak.
    template <std::derived_from<Tracked> T, class Method, class... Bound>
    void Add(T& target, Method method, Bound... bound) {
        Add([handle = Handle<T>(target), method, bound...](Arguments... arguments) {
            if (handle)
                std::invoke(method, *handle, bound..., arguments...);
        });
    }

    void Raise(Arguments... arguments) const {
        // A listener may add another.
        for (const auto& listener : std::vector(m_Listeners))
            listener(arguments...);
    }

private:
    std::vector<std::function<void(Arguments...)>> m_Listeners;
};

} // namespace ff
