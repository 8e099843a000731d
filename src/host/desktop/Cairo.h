// The Cairo plumbing that paints a bitmap.
#pragma once

#include "host/render/Bitmap.h"

#include <cairo.h>
#include <functional>

namespace ff::host {

/// Makes a clear bitmap and lets `painter` draw on it.
Bitmap PaintWithCairo(int width, int height, const std::function<void(cairo_t*)>& painter);

} // namespace ff::host
