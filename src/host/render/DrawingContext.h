// An OpenGL ES 3 context, kept current for as long as it lives, for a renderer that is not the window's.
#pragma once

#include <memory>

namespace ff::host {

class DrawingContext {
public:
    virtual ~DrawingContext() = default;
};

/// The host's own. Throws std::runtime_error if there is no way to draw.
std::unique_ptr<DrawingContext> OpenDrawingContext();

} // namespace ff::host
