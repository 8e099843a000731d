// Ownership of one reference to an object of Pango or librsvg.
#pragma once

#include <memory>

extern "C" void g_object_unref(void* object);

namespace ff::host {

struct GObjectRelease {
    void operator()(void* object) const { g_object_unref(object); }
};

template <class T>
using GObjectPtr = std::unique_ptr<T, GObjectRelease>;

} // namespace ff::host
