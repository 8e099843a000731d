#include "host/render/Renderer.h"

#include "host/render/ImagePainter.h"
#include "host/render/KeptQuads.h"
#include "host/render/LabelPainter.h"
#include "host/render/MeshPass.h"
#include "host/render/PackedColor.h"
#include "host/render/RenderTarget.h"
#include "platform/Application.h"
#include "platform/Assets.h"
#include "platform/Engine.h"
#include "platform/Time.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderers.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

#include <cstring>
#include <glm/gtc/matrix_transform.hpp>
#include <unordered_set>

namespace ff::host {
namespace {

constexpr Color kBackgroundWithoutCamera = Color::Hex(0x2B2140);
constexpr float kSmallestBillboard = 16; ///< Pixels of raster.
constexpr std::chrono::milliseconds kRasterAllowance(8);

/// The atlas should hold several screens' worth of pixels: a pack's reveal at 540 × 960 draws four, and its shelves
/// leave much of their room empty. A smaller one makes pictures that are on the screen push each other out.
int AtlasSideFor(glm::ivec2 screen, int largest) {
    constexpr int kTallestWithSmallAtlas = 640;
    return std::min(largest, screen.y > kTallestWithSmallAtlas ? 4096 : 2048);
}

/// The side of the largest texture that the GPU takes. On the page each question to WebGL is a call out of the game.
int LargestTextureSide() {
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    return largest;
}

/// Four samples a pixel smooth the edges of a display that shows a point as a pixel. Where two or more pixels make a
/// point, a stair of one is too small to see, while a phone's GPU is short of fill and memory traffic for a screen of
/// over two million pixels: the world is drawn with one sample. Denser still, it is drawn a little smaller, as an eye
/// can tell nothing finer than three pixels a point, and labels in the world stay sharp up to that.
RenderTarget::Fill FillFor(float pixelsPerPoint) {
    constexpr float kFewerSamples = 1.5f;
    constexpr float kDense = 2;
    constexpr float kFinestWorld = 3;
    if (pixelsPerPoint < kFewerSamples)
        return {4, 1};
    if (pixelsPerPoint < kDense)
        return {2, 1};
    return {1, std::min(1.f, kFinestWorld / pixelsPerPoint)};
}

/// The plane through `position` spanned by `right` and `up`, turned by `degrees`.
Mat4 Facing(Vec3 position, Vec3 right, Vec3 up, float degrees) {
    const float cosine = std::cos(glm::radians(degrees));
    const float sine = std::sin(glm::radians(degrees));
    return {Vec4(right * cosine + up * sine, 0), Vec4(up * cosine - right * sine, 0), Vec4(0), Vec4(position, 1)};
}

bool HidesDisplay(const SceneObject& object, const Image* box, const Inherited& inherited) {
    // Few objects are solid boxes, so those go first.
    if (!box || box->m_Sprite || box->m_Material || box->m_IsAdditive || box->m_Fill != EFill::Whole ||
        !(box->m_CornerRadius <= 0) || !(box->m_Color.a >= 1) || !(box->m_BottomColor.value_or(box->m_Color).a >= 1) ||
        inherited.alpha < 1 || inherited.clip)
        return false;
    const Surface surface = Surface::OnScreen(object.ToWorld(), 1);
    const Rect pixels = surface.ToPixels(object.LocalRect());
    const Vec2 widestGaps = glm::max(pixels.min, Display::Size() - pixels.max);
    return surface.isAligned && !(std::max(widestGaps.x, widestGaps.y) >= 0.5f);
}

} // namespace

class Renderer::Passes {
public:
    explicit Passes(TextShaper& shaper) : m_Labels(shaper) {}

    void Draw(int zoom, SpriteCache::Duration allowance);
    /// The frontmost box that hides everything behind it, as the loading screen's and a reveal's do.
    const SceneObject* FindCover(const std::vector<Canvas*>& canvases);

    RenderTarget m_Target;
    const int m_LargestTexture = LargestTextureSide();
    SpriteCache m_Sprites{Assets::Path("assets/art")};
    int m_DrawCalls = 0;
    std::size_t m_BytesSent = 0;
    float m_PixelsPerPoint = 1;

    bool IsHalfMade() const { return m_IsHalfMade; }
    void SetExtraLabelCost(SpriteCache::Duration cost) { m_Labels.SetExtraCost(cost); }
    void SetLabelPixelsPerPoint(float pixels) { m_Labels.SetPixelsPerPoint(pixels); }
    std::int64_t GlyphsPainted() const { return m_Labels.GlyphsPainted(); }

private:
    void DrawWorld(const View& view, const std::vector<Canvas*>& canvases);
    /// Leaves out what lies behind `cover`, if there is one.
    void DrawInterface(Vec2 screen, float zoom, const std::vector<Canvas*>& canvases, const SceneObject* cover);
    /// `surfaceAt` makes the surface for a transform. `kept` is what `m_Kept` knows of the object.
    void PaintObject(const SceneObject& object, std::span<KeptQuads::Entry> kept, const auto& surfaceAt);
    void PaintParticles(const ParticleSystem& system, Vec3 right, Vec3 up, const auto& surfaceAt);
    void PaintBillboard(const Surface& surface, Sprite sprite, Vec2 size, Vec4 color);
    /// Paints the objects of a canvas, and the stand-ins of branches that can't be drawn whole yet. `surfaceFor`
    /// makes a `surfaceAt` for what the object inherits. Leaves out what lies behind `cover` until it is reached.
    void PaintCanvas(const Canvas& canvas, const auto& surfaceFor, const SceneObject*& cover);
    /// Whatever in this frame is left for later.
    int Postponed() const { return m_Sprites.Refusals() + m_Labels.Deferred(); }

    /// Of `Postponed`, what the stand-ins of branches drawn whole made up for.
    int m_Covered = 0;
    /// Whether a branch was seen half made, because the atlas made room in the middle of it and its stand-in had to
    /// wait as well.
    bool m_IsHalfMade = false;
    /// The branches that this frame and the last one drew whole.
    std::unordered_set<const DrawnWhole*> m_WholeNow, m_WholeBefore;

    MeshPass m_Meshes{m_Sprites.Library()};
    QuadBatch m_Quads;
    LabelPainter m_Labels;
    std::optional<Atlas> m_Atlas;
    KeptQuads m_Kept;
    KeptQuads::Inputs m_Inputs;
    /// While the canvases are painted: what is as it was adds its kept quads.
    bool m_IsKeeping = false;
    bool m_HasDrawnWorld = false;
};

void Renderer::Passes::PaintCanvas(const Canvas& canvas, const auto& surfaceFor, const SceneObject*& cover) {
    struct Whole {
        const SceneObject* object;
        const DrawnWhole* whole;
        Inherited inherited;
        QuadBatch::Mark mark;
        int postponed;
        int covered;
        bool wasUrgent;
    };
    struct Companion {
        const SceneObject* object;
        bool wasUrgent;
        bool wereLabelsUrgent;
    };
    std::vector<Whole> wholes;
    std::vector<const SceneObject*> leftOut;
    // The companions of branches that this frame shows whole come with them: a mark on a card's face is never seen
    // without its word, though it pops up a moment later than the face.
    std::vector<const SceneObject*> shownWith;
    std::vector<Companion> companions;
    const auto leaveWhole = [&] {
        const Whole whole = wholes.back();
        wholes.pop_back();
        m_Sprites.SetUrgent(whole.wasUrgent);
        // What a branch inside stood in for is no gap in this one.
        const int postponed = Postponed() - whole.postponed;
        const bool isWhole = postponed == m_Covered - whole.covered;
        if (isWhole || (whole.whole->m_IsHeldAtFirstOnly && m_WholeBefore.contains(whole.whole))) {
            m_WholeNow.insert(whole.whole);
            for (const Handle<SceneObject>& companion : whole.whole->m_Companions)
                if (companion)
                    shownWith.push_back(companion.Get());
            return;
        }
        m_Covered = whole.covered + postponed;
        // What was drawn already when the atlas made room stays, and the stand-in covers it. So the stand-in
        // can't wait for time: of a face half drawn it is all that the eye would see.
        const bool isRewound = m_Quads.Rewind(whole.mark);
        const SceneObject* standIn = whole.whole->m_StandIn.Get();
        const int before = Postponed();
        if (standIn) {
            m_Sprites.SetUrgent(true);
            PaintObject(*standIn, m_Kept.Of(*standIn), surfaceFor(whole.inherited));
            m_Sprites.SetUrgent(whole.wasUrgent);
        }
        m_IsHalfMade |= !isRewound && (!standIn || Postponed() != before);
        for (const Handle<SceneObject>& companion : whole.whole->m_Companions)
            if (companion)
                leftOut.push_back(companion.Get());
    };
    canvas.Walk(
        [&](SceneObject& object, const Inherited& inherited) {
            if (cover && cover != &object)
                return;
            cover = nullptr;
            if (std::ranges::any_of(leftOut, [&](const SceneObject* out) { return object.IsInside(*out); }))
                return;
            if (std::ranges::find(shownWith, &object) != shownWith.end()) {
                companions.push_back({&object, m_Sprites.IsUrgent(), m_Labels.IsUrgent()});
                m_Sprites.SetUrgent(true);
                m_Labels.SetUrgent(true);
            }
            const std::span<KeptQuads::Entry> kept = m_Kept.Of(object);
            if (const DrawnWhole* whole = KeptQuads::WholeOf(kept)) {
                wholes.push_back(
                    {&object, whole, inherited, m_Quads.Here(), Postponed(), m_Covered, m_Sprites.IsUrgent()});
                // A face that has shown keeps showing, whatever the time: turning back to its stand-in would flicker.
                if (whole->m_StandIn && m_WholeBefore.contains(whole))
                    m_Sprites.SetUrgent(true);
            }
            PaintObject(object, kept, surfaceFor(inherited));
        },
        [&](SceneObject& object) {
            if (!wholes.empty() && wholes.back().object == &object)
                leaveWhole();
            if (!companions.empty() && companions.back().object == &object) {
                m_Sprites.SetUrgent(companions.back().wasUrgent);
                m_Labels.SetUrgent(companions.back().wereLabelsUrgent);
                companions.pop_back();
            }
        });
}

const SceneObject* Renderer::Passes::FindCover(const std::vector<Canvas*>& canvases) {
    const SceneObject* cover = nullptr;
    for (const Canvas* canvas : canvases) {
        if (canvas->m_Space != ECanvasSpace::Screen)
            continue;
        canvas->Walk([&](const SceneObject& object, const Inherited& inherited) {
            if (HidesDisplay(object, KeptQuads::ImageOf(m_Kept.Of(object)), inherited))
                cover = &object;
        });
    }
    return cover;
}

void Renderer::Passes::PaintParticles(const ParticleSystem& system, Vec3 right, Vec3 up, const auto& surfaceAt) {
    for (const Particle& particle : system.Particles())
        PaintBillboard(surfaceAt(Facing(particle.position, right, up, particle.angle)), system.m_Settings.sprite,
                       Vec2(particle.size), Premultiplied(particle.color, system.m_Settings.isAdditive));
}

void Renderer::Passes::PaintObject(const SceneObject& object, std::span<KeptQuads::Entry> entries,
                                   const auto& surfaceAt) {
    for (KeptQuads::Entry& kept : entries) {
        const Component* component = kept.component.Get();
        if (kept.kind == KeptQuads::EKind::Other || !component->IsEnabled())
            continue;
        switch (kept.kind) {
        case KeptQuads::EKind::Image: {
            const auto& image = static_cast<const Image&>(*component);
            const Surface surface = surfaceAt(object.ToWorld());
            if (!m_IsKeeping) {
                ImagePainter(m_Quads, *m_Atlas, m_Sprites, surface, image).Paint();
                break;
            }
            KeptQuads::Collect(m_Inputs, surface, image);
            if (KeptQuads::AddAgain(kept, m_Inputs, m_Quads, *m_Atlas, m_Sprites))
                break;
            KeptQuads::Painting painting(kept, m_Quads, *m_Atlas, m_Sprites);
            ImagePainter(m_Quads, *m_Atlas, m_Sprites, surface, image).Paint();
            painting.Keep(m_Inputs);
            break;
        }
        case KeptQuads::EKind::Label: {
            const auto& label = static_cast<const Label&>(*component);
            const Surface surface = surfaceAt(object.ToWorld());
            if (!m_IsKeeping) {
                m_Labels.Paint(m_Quads, *m_Atlas, surface, label);
                break;
            }
            KeptQuads::Collect(m_Inputs, surface, label);
            if (KeptQuads::AddAgain(kept, m_Inputs, m_Quads, *m_Atlas, m_Sprites)) {
                m_Labels.Keep(surface, label);
                break;
            }
            KeptQuads::Painting painting(kept, m_Quads, *m_Atlas, m_Sprites);
            if (!m_Labels.Paint(m_Quads, *m_Atlas, surface, label))
                painting.IsUnsettled();
            painting.Keep(m_Inputs);
            break;
        }
        case KeptQuads::EKind::Particles:
            PaintParticles(static_cast<const ParticleSystem&>(*component), Normalized(object.ToWorld()[0]),
                           Normalized(object.ToWorld()[1]), surfaceAt);
            break;
        case KeptQuads::EKind::DrawnWhole:
        case KeptQuads::EKind::Other: break;
        }
    }
}

/// Billboards come in every size at once, so they share rasters an octave apart. Without a sprite one is a square.
void Renderer::Passes::PaintBillboard(const Surface& surface, Sprite sprite, Vec2 size, Vec4 color) {
    const Rect pixels = surface.ToPixels(Rect{-size / 2.f, size / 2.f});
    if (!surface.Shows(pixels))
        return;
    const Vec2 rasterSize = glm::exp2(glm::ceil(glm::log2(glm::max(pixels.Size(), kSmallestBillboard))));
    const auto white = [] { return Bitmap{1, 1, {~0u}}; };
    const std::optional<AtlasRegion> region =
        sprite ? m_Sprites.Get(*m_Atlas, sprite.Name(), rasterSize) : m_Atlas->FindOrAdd(CacheKey('w'), white);
    if (region)
        m_Quads.Add(surface, Quad::Of(pixels, *region, color));
}

void Renderer::Passes::DrawWorld(const View& view, const std::vector<Canvas*>& canvases) {
    if (!std::exchange(m_HasDrawnWorld, true))
        m_Quads.WarmUpSheen(2); // The world's and the interface's.
    m_Meshes.Draw(view);
    m_Quads.Begin(*m_Atlas, view.m_ToClip);
    // The world's quads are in the world's units, so a sign stays as it was however the camera glides, until the
    // step of its pixels a unit changes.
    m_IsKeeping = true;
    for (const Canvas* canvas : canvases) {
        if (canvas->m_Space != ECanvasSpace::World)
            continue;
        const SceneObject* cover = nullptr;
        PaintCanvas(
            *canvas,
            [&](const Inherited& inherited) {
                return [&view, alpha = inherited.alpha](const Mat4& toWorld) {
                    Surface surface = Surface::InWorld(toWorld, view);
                    surface.alpha *= alpha;
                    return surface;
                };
            },
            cover);
    }
    m_IsKeeping = false;
    const auto inWorld = [&](const Mat4& toWorld) { return Surface::InWorld(toWorld, view); };
    for (const SpriteRenderer* renderer : SpriteRenderer::AllAwake()) {
        const Mat4& toWorld = renderer->Object().ToWorld();
        if (renderer->m_Sprite)
            PaintBillboard(inWorld(Facing(toWorld[3], view.m_Right, view.m_Up, 0)), renderer->m_Sprite,
                           renderer->m_Size * Vec2(Length(toWorld[0]), Length(toWorld[1])),
                           Premultiplied(renderer->m_Color));
    }
    for (const ParticleSystem* system : ParticleSystem::AllAwake())
        if (!system->IsOnCanvas())
            PaintParticles(*system, view.m_Right, view.m_Up, inWorld);
    m_Quads.Flush();
}

void Renderer::Passes::DrawInterface(Vec2 screen, float zoom, const std::vector<Canvas*>& canvases,
                                     const SceneObject* cover) {
    m_Quads.Begin(*m_Atlas, glm::ortho(0.f, screen.x, 0.f, screen.y));
    m_IsKeeping = true;
    const Rect whole{{0, 0}, screen};
    for (const Canvas* canvas : canvases) {
        if (canvas->m_Space != ECanvasSpace::Screen)
            continue;
        PaintCanvas(
            *canvas,
            [&](const Inherited& inherited) {
                return [&, inherited](const Mat4& toWorld) {
                    Surface surface = Surface::OnScreen(toWorld, zoom);
                    surface.alpha *= inherited.alpha;
                    surface.clip = whole;
                    if (const auto& clip = inherited.clip)
                        surface.clip = whole.Intersect({glm::round(clip->min * zoom), glm::round(clip->max * zoom)});
                    return surface;
                };
            },
            cover);
    }
    m_IsKeeping = false;
    m_Quads.Flush();
}

void Renderer::Passes::Draw(int zoom, SpriteCache::Duration allowance) {
    const glm::ivec2 screen = glm::ivec2(Display::Width(), Display::Height()) * zoom;
    if (const int side = AtlasSideFor(screen, m_LargestTexture); !m_Atlas || m_Atlas->Side() != side) {
        m_Atlas.emplace(side, [this] { m_Quads.Flush(); });
        m_Kept.Clear();
    }
    m_Atlas->BeginFrame();
    m_Kept.BeginFrame();
    m_Quads.BeginFrame();
    m_Sprites.BeginFrame(allowance, Time::Now());
    m_Labels.BeginFrame(allowance);
    m_Covered = 0;
    m_IsHalfMade = false;
    m_WholeBefore.swap(m_WholeNow);
    m_WholeNow.clear();

    const std::vector<Canvas*> canvases = Canvas::InDrawingOrder();
    const SceneObject* cover = FindCover(canvases);
    if (cover) {
        m_Target.BeginInterfaceAlone(screen);
    } else {
        const Camera* camera = Camera::Main();
        m_Target.BeginWorld(screen, FillFor(m_PixelsPerPoint * static_cast<float>(zoom)),
                            Premultiplied(camera ? camera->m_Background : kBackgroundWithoutCamera));
        if (camera)
            DrawWorld(View(*camera, m_Target.WorldSize().y), canvases);
        m_Target.BeginInterface();
    }
    DrawInterface(screen, static_cast<float>(zoom), canvases, cover);
    m_DrawCalls = m_Meshes.TakeDrawCalls() + m_Quads.TakeDrawCalls();
    m_BytesSent = m_Meshes.TakeBytesSent() + m_Quads.TakeBytesSent();
}

Renderer::Renderer(TextShaper& shaper) : m_Passes(std::make_unique<Passes>(shaper)) {}

Renderer::~Renderer() = default;

void Renderer::Draw(int zoom) {
    Engine::PrepareDrawing();
    m_Passes->Draw(zoom, SpriteCache::Duration::max());
}

void Renderer::DrawInTime() {
    Engine::PrepareDrawing();
    m_Passes->Draw(1, kRasterAllowance);
}

void Renderer::CopyToWindow() const {
    m_Passes->m_Target.CopyToWindow();
}

Bitmap Renderer::ReadPixels() const {
    return m_Passes->m_Target.ReadPixels();
}

Picture Renderer::Capture(int scale) {
    // The first drawing takes the change of size for an animation.
    Draw(scale);
    Draw(scale);
    const Bitmap bitmap = ReadPixels();
    Picture picture{bitmap.width, bitmap.height, std::vector<std::uint8_t>(bitmap.pixels.size() * 4)};
    std::memcpy(picture.rgba.data(), bitmap.pixels.data(), picture.rgba.size());
    return picture;
}

void Renderer::SetPixelsPerPoint(float pixels) {
    m_Passes->m_PixelsPerPoint = pixels;
    m_Passes->SetLabelPixelsPerPoint(pixels);
}

int Renderer::DrawCalls() const {
    return m_Passes->m_DrawCalls;
}

std::size_t Renderer::BytesSent() const {
    return m_Passes->m_BytesSent;
}

std::int64_t Renderer::GlyphsPainted() const {
    return m_Passes->GlyphsPainted();
}

std::int64_t Renderer::PicturesRasterised() const {
    return m_Passes->m_Sprites.Rasterised();
}

const std::set<std::string>& Renderer::MissingPictures() const {
    return m_Passes->m_Sprites.Library().Missing();
}

const std::set<std::string>& Renderer::WaitingPictures() const {
    return m_Passes->m_Sprites.Waiting();
}

void Renderer::SetExtraRasterCost(std::chrono::steady_clock::duration cost) {
    m_Passes->m_Sprites.SetExtraCost(cost);
}

void Renderer::SetExtraLabelCost(std::chrono::steady_clock::duration cost) {
    m_Passes->SetExtraLabelCost(cost);
}

bool Renderer::IsComplete() const {
    SvgLibrary& library = m_Passes->m_Sprites.Library();
    return !m_Passes->IsHalfMade() && std::ranges::none_of(m_Passes->m_Sprites.Waiting(), [&](const std::string& name) {
        return !library.IsReady(name);
    });
}

Bitmap Renderer::Rasterise(const std::string& picture, int side) {
    return m_Passes->m_Sprites.Library().Rasterise(picture, side, side);
}

} // namespace ff::host
