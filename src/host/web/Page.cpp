/*
 * Wraps the C functions of the page's script for the rest of the game, and opens the canvas's
 * WebGL context. Values cross as numbers, flags and C strings. A string from the page is copied
 * and freed at once, sizes come back in an array that the page fills, and a copy's result comes as
 * an enum's number.
 */
#include "host/web/Page.h"

#include "host/device/SafeLinkOpener.h"
#include "host/render/DrawingContext.h"
#include "host/web/PageContract.h"
#include "platform/storage/DataFolder.h"

#include <algorithm>
#include <cstdlib>
#include <emscripten.h>
#include <emscripten/html5.h>
#include <stdexcept>

// The page's calls (PageContract.h's `kPageCalls`), which the build's library hands to the page's `ffPage`.
extern "C" {
char* ff_page_parameter(const char* name);
char* ff_page_backend_address();
void ff_page_fit_canvas(float* sizes);
void ff_page_set_running(int isRunning);
void ff_page_show_keyboard(int isShown);
void ff_page_mark_shown();
int ff_page_flush_saves();
void ff_page_copy_painted(int x, int y, int width, int height, int isClear);
void ff_page_show_cannot_draw();
int ff_page_open_link(const char* url);
}

namespace ff::host {
namespace {

/// The context of the page's canvas, made once and kept current.
class CanvasContext final : public DrawingContext {};

/// A text that the page handed over, which is ours to free.
std::string Taken(char* bytes) {
    // Copied first, since the pointer is dead after the free; a pointer may be given to `Taken`
    // only once.
    std::string text(bytes);
    std::free(bytes);
    return text;
}

} // namespace

namespace page {

std::string Language() {
    return Taken(ff_page_parameter("lang"));
}

std::string BackendAddress() {
    return Taken(ff_page_backend_address());
}

std::string Profile() {
    return Taken(ff_page_parameter("profile"));
}

glm::vec2 FitCanvas(float& pixelsPerPoint) {
    // In order: width, height, pixels per point. The ones stand for whatever the page leaves
    // unwritten.
    float sizes[3] = {1, 1, 1};
    ff_page_fit_canvas(sizes);
    pixelsPerPoint = sizes[2];
    return {sizes[0], sizes[1]};
}

void SetRunning(bool isRunning) {
    ff_page_set_running(isRunning);
}

void ShowKeyboard(bool isShown) {
    ff_page_show_keyboard(isShown);
}

void MarkShown() {
    ff_page_mark_shown();
}

void FlushSaves() {
    const int answer = ff_page_flush_saves();
    // The answer is the number of an `EFileProblem`. One that `kCopyProblems` lacks becomes
    // `Other`, and is not cast to a value that the enum may not have.
    const auto* known = std::ranges::find_if(
        kCopyProblems, [answer](const auto& problem) { return static_cast<int>(problem.second) == answer; });
    DataFolder::SetCopyProblem(known != kCopyProblems.end() ? known->second : EFileProblem::Other);
}

Bitmap Painted(int width, int height, bool isClear) {
    Bitmap bitmap{width, height, {}, {}};
    // Without an area there is no `copyBordered`. The lambda keeps only sizes, no pixels: the page
    // copies when it is called, so that must come before something else is painted there.
    if (width > 0 && height > 0)
        bitmap.copyBordered = [width, height, isClear](int x, int y) {
            ff_page_copy_painted(x, y, width, height, isClear);
        };
    return bitmap;
}

bool OpenLink(const std::string& url) {
    return ff_page_open_link(url.c_str()) != 0;
}

} // namespace page

std::unique_ptr<DrawingContext> OpenDrawingContext() {
    // The handle outlives the `CanvasContext` objects, so a later call skips the creation and only
    // makes the same context current again.
    static EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = 0;
    if (!context) {
        EmscriptenWebGLContextAttributes attributes;
        // Writes the defaults into every field, so it has to come before the assignments below.
        emscripten_webgl_init_context_attributes(&attributes);
        attributes.alpha = false;
        attributes.depth = false; // The renderer brings its own.
        attributes.stencil = false;
        attributes.antialias = false;
        attributes.majorVersion = 2;
        attributes.minorVersion = 0;
        context = emscripten_webgl_create_context("#canvas", &attributes);
        if (context <= 0) {
            ff_page_show_cannot_draw();
            throw std::runtime_error("this browser can't draw with WebGL 2");
        }
    }
    emscripten_webgl_make_context_current(context);
    return std::make_unique<CanvasContext>();
}

// The callback is left unused, as the outcome is known at once: an empty string means that the
// page opened.
std::string OpenInBrowser(const std::string& url, std::function<void(const std::string& problem)>) {
    return page::OpenLink(url) ? std::string() : "the browser did not open a new page";
}

} // namespace ff::host
