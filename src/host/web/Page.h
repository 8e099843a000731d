// The calls into the page's script (page/glue.js).
#pragma once

#include "host/render/Bitmap.h"

#include <glm/vec2.hpp>
#include <string>

namespace ff::host::page {

/// The language that the address asks for with "lang=CODE", or none.
std::string Language();
/// The server that all players share, when it is what served the page; empty otherwise.
std::string BackendAddress();
/// The game-services profile's name that the sign-in fills in, from "profile=NAME".
std::string Profile();
/// Gives the canvas as many pixels as it covers on the display. Returns them, and the pixels in a CSS pixel.
glm::vec2 FitCanvas(float& pixelsPerPoint);
/// From now on the page hands the game its input.
void SetRunning(bool isRunning);
void ShowKeyboard(bool isShown);
/// Sets `window.ffReady`, for scripts that wait for the game: the first whole frame is on the canvas.
void MarkShown();
/// Copies the data folder to IndexedDB, if anything in it has changed since the last copy, and tells `DataFolder`
/// how the last copy that ended fared.
void FlushSaves();
/// What the page's painter holds, `width` × `height` at its top left, as a bitmap that copies itself into a
/// texture. `isClear`: its outermost pixels are clear, as a glyph's margin is, and so is its border.
Bitmap Painted(int width, int height, bool isClear = false);
/// Has the browser fetch and decode every sound, the shortest first, while the game goes on.
void FetchSounds();
/// False if the browser refused.
bool OpenLink(const std::string& url);

} // namespace ff::host::page
