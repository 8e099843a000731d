// Draws the scene. Apart from `Engine::PrepareDrawing`, it only reads it.
#pragma once

#include "host/render/Bitmap.h"
#include "platform/device/Gallery.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <set>
#include <string>

namespace ff::host {

class TextShaper;

/// It needs a current OpenGL context for all its life.
class Renderer : public ScreenCapture {
public:
    explicit Renderer(TextShaper& shaper);
    ~Renderer() override;

    /// Draws a frame off screen, with `zoom` pixels for each pixel of the display.
    void Draw(int zoom = 1);
    /// The same, but pictures and labels that this frame has no time left to rasterise come in the next ones.
    void DrawInTime();
    void CopyToWindow() const;
    Bitmap ReadPixels() const;
    Picture Capture(int scale) override;

    /// How many of the display's pixels make one of the host's points: a CSS pixel on the web. The denser the display,
    /// the smaller the edges that smoothing would mend, so the world is drawn with fewer samples.
    void SetPixelsPerPoint(float pixels);
    /// Of the last frame.
    int DrawCalls() const;
    /// Bytes of quads and of objects' places that the last frame sent to the GPU: none for what stayed as it was.
    std::size_t BytesSent() const;
    /// Glyphs painted for the atlas so far: a label that only moves paints none.
    std::int64_t GlyphsPainted() const;
    /// Pictures rasterised for the atlas so far: one that pulses is rasterised once.
    std::int64_t PicturesRasterised() const;
    const std::set<std::string>& MissingPictures() const;
    /// Those that the last frame asked for and had no time to rasterise at any size.
    const std::set<std::string>& WaitingPictures() const;
    /// Makes every new picture cost this much more of a frame's allowance, as on a slower machine.
    void SetExtraRasterCost(std::chrono::steady_clock::duration cost);
    /// Makes every new label cost this much more of a frame's allowance.
    void SetExtraLabelCost(std::chrono::steady_clock::duration cost);
    /// False if the last frame left out a picture that the host had yet to parse, or showed a branch that is drawn
    /// whole half made: such a frame is best not shown.
    bool IsComplete() const;
    Bitmap Rasterise(const std::string& picture, int side);

private:
    class Passes;
    std::unique_ptr<Passes> m_Passes;
};

} // namespace ff::host
