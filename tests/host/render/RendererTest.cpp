#include "host/render/Renderer.h"

#include <algorithm>
#include <cmath>

#include "host/render/Bitmap.h"
#include "platform/Assets.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderers.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "support/PlayTest.h"

namespace ff {
namespace {

constexpr std::uint32_t kBlack = 0x000000, kRed = 0xFF0000, kGreen = 0x00FF00, kWhite = 0xFFFFFF;

/// A black view along z from the origin, under an empty canvas.
class RendererTest : public PlayTest {
protected:
    RendererTest() {
        m_Options.buildScene = [this] {
            Scene::Create("Camera").Add<Camera>().m_Background = Color::Hex(kBlack);
            m_Canvas = Scene::Create("Canvas");
            m_Canvas->Add<Canvas>();
        };
        Game().Step();
    }

    static Image& AddBox(SceneObject& parent, Place place, std::uint32_t rgb) {
        Image& image = parent.AddChild("Box", place).Add<Image>();
        image.m_Color = Color::Hex(rgb);
        return image;
    }

    /// A unit triangle that faces the camera.
    static SceneObject& AddTriangle(Vec3 position, Color color, EShader shader) {
        const Mesh mesh = Mesh::Define("test/triangle", [] {
            return MeshData{{{{-0.5f, -0.5f, 0}}, {{0, 0.5f, 0}}, {{0.5f, -0.5f, 0}}}};
        });
        SceneObject& object = Scene::Create("Triangle");
        object.Add<MeshRenderer>(mesh, Material::Make(color, shader));
        object.SetPosition(position);
        return object;
    }

    void Draw() { m_Frame = Game().Draw(); }

    struct Title {
        Label& label;
        /// The top rows of the frame, which show it.
        std::vector<std::uint32_t> pixels;
    };
    /// A title across the top, drawn until it settles.
    Title DrawTitle() {
        Label& label = m_Canvas->AddChild("Title", Place::Top(0, 0, 800, 100)).Add<Label>();
        label.SetText("Foil & Fame");
        // The first drawing puts new words on whole pixels.
        Draw();
        Draw();
        std::vector title(m_Frame.pixels.begin(), m_Frame.pixels.begin() + 50 * m_Frame.width);
        EXPECT_GT(std::set(title.begin(), title.end()).size(), 10u) << "the text has no smoothed edges";
        return {label, std::move(title)};
    }

    /// Every monster's picture, each at a size of its own, more than the atlas holds at once.
    static void AddEveryMonster(SceneObject& parent) {
        float side = 700;
        for (const auto& file : std::filesystem::directory_iterator(Assets::Path("assets/art/monsters"))) {
            AddBox(parent, Place::Size(side, side), kWhite).m_Sprite =
                Sprite("monsters/" + file.path().stem().string());
            side = side < 1080 ? side + 3 : 700;
        }
    }
    /// As the window does, on a machine where every new picture takes longer than a frame allows.
    void DrawOnASlowMachine() {
        Game().TheRenderer().SetExtraRasterCost(std::chrono::seconds(1));
        m_Frame = Game().DrawInTime();
    }

    /// 0xRRGGBB at an offset from the screen's middle, in interface units.
    std::uint32_t At(int x, int y) const {
        const std::uint32_t pixel = m_Frame.pixels.at((480 - y / 2) * m_Frame.width + 270 + x / 2);
        return (pixel & 0xFF) << 16 | (pixel & 0xFF00) | (pixel >> 16 & 0xFF);
    }

    Handle<SceneObject> m_Canvas;
    host::Bitmap m_Frame;
};

TEST_F(RendererTest, NearerMeshesHideFartherOnesAndBacksAreNotDrawn) {
    SceneObject& nearer = AddTriangle({0, 0, 10}, Color::Hex(kRed), EShader::Unlit);
    AddTriangle({0, 0, 12}, Color::Hex(kGreen), EShader::Unlit).SetLocalScale(2);
    Draw();
    EXPECT_EQ(At(0, 0), kRed);

    nearer.SetLocalRotation(Euler(0, 180, 0));
    AddTriangle({0, 0, 11}, Color::Hex(kBlack, 0.6f), EShader::Transparent);
    AddTriangle({0, 0, 13}, Color::Hex(kRed, 0.6f), EShader::Transparent);
    Draw();
    EXPECT_EQ(At(0, 0), 0x006600u);
}

// The objects' places among the others and their batches are kept from frame to frame while nothing that decides
// them changes.
TEST_F(RendererTest, AMeshThatIsMirroredOrTakesAnotherShapeIsDrawnSoInTheNextFrame) {
    // From here a hundredth of a world unit is one unit of the interface.
    Camera::Main()->m_FieldOfView = 90;
    SceneObject& triangle = AddTriangle({0, 0, 9.6f}, Color::Hex(kRed), EShader::Unlit);
    AddTriangle({0.5f, 0.3f, 9.7f}, Color::Hex(kGreen), EShader::Unlit).SetLocalScale(0.2f);
    const Mesh square = Mesh::Define("test/two-wide", [] {
        MeshData mesh;
        for (const Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(-1, -1), Vec2(1, 1), Vec2(1, -1)})
            mesh.vertices.push_back({.position = Vec3(corner, 0)});
        return mesh;
    });
    struct Case {
        const char* change;
        std::function<void()> make;
        std::function<bool()> shows;
    };
    const std::vector<Case> cases{
        // Its corners turn the other way round, so it would be culled as a back.
        {"mirrored",
         [&] {
             triangle.SetLocalScale({-1, 1, 1});
         },
         [&] { return At(0, 0) == kRed; }},
        {"another shape", [&] { triangle.Get<MeshRenderer>()->m_Mesh = square; },
         [&] { return At(-70, 70) == kRed && At(70, 70) == kRed; }},
        {"mirrored back", [&] { triangle.SetLocalScale(1); }, [&] { return At(-70, -70) == kRed; }},
    };
    Draw();
    Draw();
    ASSERT_EQ(At(0, 0), kRed);
    ASSERT_EQ(At(-70, 70), kBlack);
    for (const Case& row : cases) {
        row.make();
        Draw();
        EXPECT_TRUE(row.shows()) << row.change;
    }
}

TEST_F(RendererTest, OnTheDensestDisplaysTheWorldIsDrawnSmallerAndStretchedOverTheWholePicture) {
    AddTriangle({0, 0, 10}, Color::Hex(kRed), EShader::Unlit);
    Draw();
    const host::Bitmap sharp = m_Frame;
    Game().TheRenderer().SetPixelsPerPoint(4);
    Draw();
    ASSERT_EQ(m_Frame.pixels.size(), sharp.pixels.size());
    // Only the edges are softer.
    std::size_t unlike = 0;
    for (std::size_t i = 0; i < sharp.pixels.size(); ++i)
        unlike += std::abs(static_cast<int>(sharp.pixels[i] & 0xFF) - static_cast<int>(m_Frame.pixels[i] & 0xFF)) > 16;
    EXPECT_GT(unlike, 0u) << "drawn at full size";
    EXPECT_LT(unlike, sharp.pixels.size() / 200);
}

// Drawn with one sample a pixel at the picture's size, as on a phone, the world goes into the picture itself; a
// change of density either way still draws it whole, with its depth, under the interface.
TEST_F(RendererTest, AtEveryDensityTheWorldKeepsItsDepthUnderTheInterface) {
    AddTriangle({0, 0, 10}, Color::Hex(kRed), EShader::Unlit);
    AddTriangle({0, 0, 12}, Color::Hex(kGreen), EShader::Unlit).SetLocalScale(2);
    AddBox(*m_Canvas, Place::Center(0, 400, 100, 100), kWhite);
    for (const float pixelsPerPoint : {1.f, 2.5f, 4.f, 2.5f, 1.f, 2.5f}) {
        Game().TheRenderer().SetPixelsPerPoint(pixelsPerPoint);
        Draw();
        EXPECT_EQ(At(0, 0), kRed) << pixelsPerPoint;
        EXPECT_EQ(At(0, -500), kGreen) << pixelsPerPoint;
        EXPECT_EQ(At(0, 400), kWhite) << pixelsPerPoint;
        EXPECT_EQ(At(400, 300), kBlack) << pixelsPerPoint;
    }
}

TEST_F(RendererTest, OnlyASolidCoverSparesWhatLiesBehindIt) {
    AddTriangle({0, 0, 10}, Color::Hex(kRed), EShader::Unlit);
    Image& cover = AddBox(*m_Canvas, Place::Fill(-10), kBlack);
    AddBox(*m_Canvas, Place::Center(0, 400, 100, 100), kWhite);
    Draw();
    EXPECT_EQ(At(0, 0), kBlack);
    EXPECT_EQ(At(0, 400), kWhite);
    EXPECT_EQ(Game().Stats().drawCalls, 1);

    cover.Object().Add<CanvasGroup>().m_Alpha = 0.6f;
    Draw();
    EXPECT_EQ(At(0, 0), 0x660000u);
}

TEST_F(RendererTest, BoxesAreRoundedOutlinedClippedAndFadedInOneDrawCall) {
    Image& box = AddBox(*m_Canvas, Place::Center(0, 400, 400, 200), kRed);
    box.m_CornerRadius = 60;
    box.m_OutlineWidth = 12;
    box.m_OutlineColor = Color::Hex(kGreen);

    SceneObject& list = m_Canvas->AddChild("List", Place::Size(200, 200));
    list.Add<Clip>();
    list.Add<CanvasGroup>().m_Alpha = 0.4f;
    AddBox(list, Place::Size(600, 60), kWhite).Object().SetLocalRotation(Euler(0, 0, 45));
    Draw();

    EXPECT_EQ(At(0, 400), kRed);
    EXPECT_EQ(At(194, 400), kGreen);
    EXPECT_EQ(At(194, 494), kBlack);
    EXPECT_EQ(At(90, 90), 0x666666u);
    EXPECT_EQ(At(110, 110), kBlack);
    EXPECT_EQ(Game().Stats().drawCalls, 1);
}

TEST_F(RendererTest, FillsShowTheirShare) {
    struct Case {
        EFill fill;
        float amount;
        const char* quarters; ///< Clockwise from the upper right.
    };
    Image& box = AddBox(*m_Canvas, Place::Size(400, 400), kWhite);
    for (const Case& row : {Case{EFill::FromLeft, 0.5f, "..##"}, Case{EFill::FromBottom, 0.5f, ".##."},
                            Case{EFill::Clockwise, 0.2f, "#..."}, Case{EFill::Clockwise, 0.5f, "##.."},
                            Case{EFill::Clockwise, 0.8f, "###."}, Case{EFill::Clockwise, 0, "...."}}) {
        box.m_Fill = row.fill;
        box.m_FillAmount = row.amount;
        Draw();
        std::string quarters;
        for (const std::uint32_t color : {At(100, 100), At(100, -100), At(-100, -100), At(-100, 100)})
            quarters += color == kWhite ? '#' : '.';
        EXPECT_EQ(quarters, row.quarters) << row.amount;
    }
}

TEST_F(RendererTest, APictureIsTheSameOnAMeshALineABillboardAndInTheRimOfNineSlices) {
    const Sprite picture("app_icon"); // 512 units square.
    Image& image = AddBox(*m_Canvas, Place::Size(512, 512), kWhite);
    image.m_Sprite = picture;
    Draw();
    const host::Bitmap plain = m_Frame;
    // The share of the pixels, in a band of the plain picture from its left edge, that the frame has `shift` further
    // on.
    const auto likeness = [&](int width, int shift = 0) {
        Draw();
        int alike = 0;
        for (int y = 480 - 128; y < 480 + 128; ++y)
            for (int x = 270 - 128; x < 270 - 128 + width; ++x) {
                const auto green = [&](const host::Bitmap& frame, int column) {
                    return static_cast<int>(frame.pixels.at(y * frame.width + column) >> 8 & 0xFF);
                };
                alike += std::abs(green(plain, x) - green(m_Frame, x + shift)) < 16;
            }
        return alike / (256.0 * width);
    };
    constexpr double kAlike = 0.95;

    image.m_SliceBorder = 200;
    image.Object().SetPlace(Place::Size(912, 512));
    EXPECT_GT(likeness(100, -100), kAlike) << "nine slices";
    image.Object().SetActive(false);

    // From here a hundredth of a world unit is one unit of the interface.
    constexpr float kDepth = 9.6f, kSide = 5.12f;
    Camera::Main()->m_FieldOfView = 90;
    const Material material = Material::Make(Color::Hex(kWhite), EShader::Transparent);
    material.Edit().texture = picture;
    SceneObject& object = Scene::Create("Picture");
    object.SetPosition({0, 0, kDepth});

    auto& mesh = object.Add<MeshRenderer>(
        Mesh::Define("test/square",
                     [=] {
                         MeshData square;
                         for (const Vec2 uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(0, 0), Vec2(1, 1), Vec2(1, 0)})
                             square.vertices.push_back({.position = Vec3((uv - 0.5f) * kSide, 0), .uv = uv});
                         return square;
                     }),
        material);
    EXPECT_GT(likeness(256), kAlike) << "mesh";
    mesh.SetEnabled(false);

    auto& line = object.Add<LineRenderer>();
    line.m_Points = {Vec3(-kSide / 2, 0, kDepth), Vec3(kSide / 2, 0, kDepth)};
    line.m_Width = kSide;
    line.m_Material = material;
    EXPECT_GT(likeness(256), kAlike) << "line";
    line.SetEnabled(false);

    auto& billboard = object.Add<SpriteRenderer>();
    billboard.m_Sprite = picture;
    billboard.m_Size = Vec2(kSide);
    object.SetLocalRotation(Euler(0, 70, 0));
    EXPECT_GT(likeness(256), kAlike) << "billboard";
}

TEST_F(RendererTest, AMissingPictureIsListedAndStandsInAsADisc) {
    AddBox(*m_Canvas, Place::Size(200, 200), kWhite).m_Sprite = Sprite("no/such/picture");
    Draw();
    EXPECT_NE(At(0, 0), kBlack);
    EXPECT_EQ(At(90, 90), kBlack);
    EXPECT_EQ(Game().Stats().missingPictures, std::set<std::string>{"no/such/picture"});
}

TEST_F(RendererTest, AFrameThatOutgrowsTheAtlasIsStillRight) {
    const Title title = DrawTitle();
    ASSERT_FALSE(HasFailure());

    // Pictures of their own, as a frame that is short of room makes do with other sizes of the same one.
    AddEveryMonster(*m_Canvas);
    for (int frame = 0; frame < 2; ++frame) {
        Draw();
        EXPECT_GT(Game().Stats().drawCalls, 1);
        EXPECT_TRUE(std::equal(title.pixels.begin(), title.pixels.end(), m_Frame.pixels.begin()));
    }
}

// An object keeps what it painted while it is hidden, but the atlas may give the room of its bitmaps to others.
TEST_F(RendererTest, WhatShowsAgainAfterTheAtlasGaveItsRoomAwayIsPaintedAnew) {
    const Title title = DrawTitle();
    ASSERT_FALSE(HasFailure());

    title.label.Object().SetActive(false);
    SceneObject& pictures = m_Canvas->AddChild("Pictures", Place::Fill());
    AddEveryMonster(pictures);
    Draw();
    Draw();
    pictures.SetActive(false);
    title.label.Object().SetActive(true);
    const std::int64_t painted = Game().TheRenderer().GlyphsPainted();
    Draw();
    ASSERT_GT(Game().TheRenderer().GlyphsPainted(), painted) << "the pictures took the glyphs' room";
    EXPECT_TRUE(std::equal(title.pixels.begin(), title.pixels.end(), m_Frame.pixels.begin()));
}

TEST_F(RendererTest, OnASlowMachineAPictureWaitsTwoFramesAtMost) {
    const std::vector<std::string> pictures{"monsters/ashpup", "monsters/blazeroar", "icons/albums", "icons/arrow_up"};
    float x = -300;
    for (const std::string& picture : pictures)
        AddBox(*m_Canvas, Place::Center(x += 120, 0, 100, 100), kWhite).m_Sprite = Sprite(picture);
    DrawOnASlowMachine();
    EXPECT_EQ(Game().Stats().waitingPictures.size(), pictures.size()) << "the first one's parsing took the time";
    DrawOnASlowMachine();
    EXPECT_EQ(Game().Stats().waitingPictures.size(), pictures.size() - 1);
    DrawOnASlowMachine();
    EXPECT_EQ(Game().Stats().waitingPictures, std::set<std::string>());
}

// A waiting visitor's emote pulses for as long as it shows. Each of its sizes lasts a few frames, on a slow device as
// on a fast one, and none of them is worth rasterising; once it holds still, it gets its own pixels.
TEST_F(RendererTest, APulsingPictureMakesDoWithTheRastersItHasAtAnyFrameRate) {
    struct Case {
        const char* picture;
        int framesPerSecond;
    };
    for (const auto [picture, framesPerSecond] :
         {Case{"emotes/happy", 60}, Case{"emotes/cool", 20}, Case{"emotes/heart", 10}, Case{"emotes/laugh", 5}}) {
        Image& box = AddBox(*m_Canvas, Place::Size(120, 120), kWhite);
        box.m_Sprite = Sprite(picture);
        const auto rasterised = [&] { return Game().TheRenderer().PicturesRasterised(); };
        const auto drawFor = [&](double seconds, const auto& scaleAt) {
            const int steps = 60 / framesPerSecond;
            for (int frame = 0; frame < seconds * framesPerSecond; ++frame) {
                Game().Step(steps);
                box.Object().SetLocalScale(scaleAt(frame / static_cast<float>(framesPerSecond)));
                Draw();
            }
        };
        Draw();
        const std::int64_t shown = rasterised();
        drawFor(2.5, [](float t) { return 1 + 0.12f * std::sin(t * 5); });
        EXPECT_EQ(rasterised(), shown) << "rasters made while it pulsed at " << framesPerSecond << " frames a second";
        drawFor(1, [](float) { return 1.1f; });
        EXPECT_EQ(rasterised(), shown + 1)
            << "rasters made once it held still at " << framesPerSecond << " frames a second";
        box.Object().Destroy();
    }
}

TEST_F(RendererTest, ABranchDrawnWholeShowsItsStandInWhileAPictureInItWaits) {
    SceneObject& face = m_Canvas->AddChild("Face", Place::Size(400, 400));
    AddBox(face, Place::Fill(), kRed);
    AddBox(face, Place::Center(-100, 0, 100, 100), kWhite).m_Sprite = Sprite("monsters/ashpup");
    AddBox(face, Place::Center(100, 0, 100, 100), kWhite).m_Sprite = Sprite("monsters/blazeroar");
    SceneObject& back = AddBox(*m_Canvas, Place::Size(400, 400), kGreen).Object();
    back.SetActive(false);
    face.Add<DrawnWhole>().m_StandIn = back;

    for (int frame = 1; frame <= 2; ++frame) {
        DrawOnASlowMachine();
        EXPECT_EQ(At(0, 150), kGreen) << "the ground lies bare in frame " << frame;
    }
    DrawOnASlowMachine();
    EXPECT_EQ(At(0, 150), kRed);
    EXPECT_NE(At(100, 0), kRed);
}

// A mark that a card is new lies over its face, and never over its back.
TEST_F(RendererTest, ACompanionOfABranchIsLeftOutWhileItsStandInShows) {
    SceneObject& face = m_Canvas->AddChild("Face", Place::Size(400, 400));
    AddBox(face, Place::Fill(), kRed);
    AddBox(face, Place::Center(-100, 0, 100, 100), kWhite).m_Sprite = Sprite("monsters/ashpup");
    SceneObject& back = AddBox(*m_Canvas, Place::Size(400, 400), kGreen).Object();
    back.SetActive(false);
    SceneObject& mark = AddBox(*m_Canvas, Place::Center(0, 150, 60, 60), kWhite).Object();
    auto& whole = face.Add<DrawnWhole>();
    whole.m_StandIn = back;
    whole.m_Companions.push_back(mark);

    DrawOnASlowMachine();
    EXPECT_EQ(At(0, 150), kGreen);
    DrawOnASlowMachine();
    DrawOnASlowMachine();
    EXPECT_EQ(At(0, 150), kWhite);
}

// A mark that a card is new pops up over a face that shows already, and never as an empty badge, though the frame
// has no time left for new labels.
TEST_F(RendererTest, ACompanionOfABranchDrawnWholeComesWithItsWords) {
    constexpr std::uint32_t kBlue = 0x0000FF;
    Game().TheRenderer().SetExtraLabelCost(std::chrono::seconds(1));
    const auto addWord = [](SceneObject& parent, Place place, const std::string& text) {
        auto& label = parent.AddChild("Word", place).Add<Label>();
        label.SetText(text);
        label.m_Size = 90;
        label.m_Color = Color::Hex(kGreen);
    };
    // It takes all of the frame's time for labels.
    addWord(*m_Canvas, Place::Center(0, -350, 400, 120), "Packs");
    SceneObject& face = m_Canvas->AddChild("Face", Place::Size(400, 400));
    AddBox(face, Place::Fill(), kRed);
    Image& mark = AddBox(*m_Canvas, Place::Center(0, 100, 320, 140), kBlue);
    addWord(mark.Object(), Place::Fill(), "NEW");
    face.Add<DrawnWhole>().m_Companions.push_back(mark.Object());
    Image& other = AddBox(*m_Canvas, Place::Center(0, -100, 320, 140), kBlue);
    addWord(other.Object(), Place::Fill(), "NEW");
    const auto hasWord = [&](int y) {
        for (int x = -150; x <= 150; x += 2)
            for (int dy = -60; dy <= 60; dy += 2)
                if ((At(x, y + dy) >> 8 & 0xFF) > 0x80)
                    return true;
        return false;
    };

    DrawOnASlowMachine();
    EXPECT_EQ(At(0, 180), kRed);
    EXPECT_FALSE(hasWord(-100)) << "a label of no branch drawn whole has time to wait";
    EXPECT_TRUE(hasWord(100)) << "the mark shows without its word";
}

// Where the atlas has to make room in the middle of a face, what it drew already stays, so a stand-in that waited as
// well would leave the face half made for the eye.
TEST_F(RendererTest, AStandInThatTheAtlasMakesRoomForDoesNotWait) {
    // Four pictures outside the face fill the atlas, and take nothing away from the face's middle.
    const auto addLarge = [](SceneObject& parent, Vec2 corner, const std::string& picture) {
        AddBox(parent, Place::Center(corner.x * 2400, corner.y * 2400, 4000, 4000), kWhite).m_Sprite = Sprite(picture);
    };
    addLarge(*m_Canvas, {1, 1}, "monsters/ashpup");
    addLarge(*m_Canvas, {-1, 1}, "monsters/blazeroar");
    addLarge(*m_Canvas, {1, -1}, "monsters/blibble");
    addLarge(*m_Canvas, {-1, -1}, "monsters/bloomantler");
    SceneObject& face = m_Canvas->AddChild("Face", Place::Size(400, 400));
    AddBox(face, Place::Fill(), kRed);
    addLarge(face, {1, 1}, "monsters/auroramoth");
    AddBox(face, Place::Center(-100, 0, 100, 100), kWhite).m_Sprite = Sprite("monsters/abyssabell");
    Image& back = AddBox(*m_Canvas, Place::Size(400, 400), kWhite);
    back.m_Sprite = Sprite("cards/back");
    back.Object().SetActive(false);
    face.Add<DrawnWhole>().m_StandIn = back.Object();
    face.SetActive(false);
    Draw();

    face.SetActive(true);
    DrawOnASlowMachine();
    EXPECT_NE(At(0, 150), kRed) << "the face's ground lies bare";
    EXPECT_NE(At(0, 150), kBlack) << "the stand-in is missing";
    EXPECT_TRUE(Game().TheRenderer().IsComplete());
}

// A panel opens with all its words, and a row that scrolls in later needn't hold the rest back.
TEST_F(RendererTest, ABranchHeldAtFirstOnlyWaitsForItsLabelsOnlyAsItOpens) {
    SceneObject& panel = m_Canvas->AddChild("Panel", Place::Size(400, 400));
    AddBox(panel, Place::Fill(), kRed);
    const auto addRow = [&](float y, const std::string& picture, const std::string& text) {
        AddBox(panel, Place::Center(-150, y, 60, 60), kWhite).m_Sprite = Sprite(picture);
        panel.AddChild("Words", Place::Center(50, y, 300, 60)).Add<Label>().SetText(text);
    };
    addRow(100, "monsters/ashpup", "Packs");
    panel.Add<DrawnWhole>().m_IsHeldAtFirstOnly = true;

    DrawOnASlowMachine();
    EXPECT_EQ(At(0, 150), kBlack) << "the panel shows before its label";
    DrawOnASlowMachine();
    EXPECT_EQ(At(0, 150), kRed);
    addRow(-100, "monsters/blazeroar", "Albums");
    DrawOnASlowMachine();
    EXPECT_EQ(At(0, 150), kRed) << "the open panel waits for its new row";
}

TEST_F(RendererTest, ALabelThatOnlyMovesPaintsNoGlyphsOnItsWay) {
    Label& label = m_Canvas->AddChild("Sign", Place::Center(0, 0, 400, 60)).Add<Label>();
    label.SetText("Gold 1234");
    label.m_Size = 40;
    Draw();
    const std::int64_t still = Game().TheRenderer().GlyphsPainted();
    ASSERT_GT(still, 0);
    // A third of a pixel a frame, at half a pixel a unit.
    std::vector<std::int64_t> painted;
    for (int frame = 1; frame <= 9; ++frame) {
        label.Object().SetAnchoredPosition({frame * 2.f / 3, 0});
        Draw();
        painted.push_back(Game().TheRenderer().GlyphsPainted());
    }
    EXPECT_EQ(painted.back(), painted.front())
        << "glyphs painted in each moving frame: " << testing::PrintToString(painted);
}

// On a dense display a third of a pixel is too little to see: a label that comes paints its glyphs once, on whole
// pixels, where on a less dense one it paints them again at their places within a pixel in the next frame.
TEST_F(RendererTest, OnADenseDisplayALabelPaintsItsGlyphsOnce) {
    struct Case {
        float pixelsPerPoint;
        const char* text;
        bool paintsAgain;
    };
    for (const auto [pixelsPerPoint, text, paintsAgain] :
         {Case{1, "Gold 1234", true}, Case{2.625f, "Fame 5678", false}}) {
        Game().TheRenderer().SetPixelsPerPoint(pixelsPerPoint);
        Label& label = m_Canvas->AddChild("Sign", Place::Center(0, 0, 400, 60)).Add<Label>();
        label.SetText(text);
        label.m_Size = 40;
        Draw();
        const std::int64_t painted = Game().TheRenderer().GlyphsPainted();
        Draw();
        Draw();
        EXPECT_EQ(Game().TheRenderer().GlyphsPainted() > painted, paintsAgain)
            << "at " << pixelsPerPoint << " pixels a point";
        label.Object().Destroy();
    }
}

// A pooled popup that shows again grows through the glyphs of its last time, and each frame draws its words at the
// size that it has then.
TEST_F(RendererTest, ALabelThatShowsAgainReusesItsGlyphsAtTheSizeItHasNow) {
    SceneObject& popup = m_Canvas->AddChild("Popup", Place::Center(0, 0, 400, 60));
    Label& label = popup.AddChild("Amount", Place::Fill()).Add<Label>();
    label.SetText("+$1,234");
    label.m_Size = 40;
    constexpr float kGrowth = 0.05f; ///< Of its size, a frame.
    /// Columns of the frame in which something is drawn.
    const auto inkWidth = [&] {
        int left = m_Frame.width, right = -1;
        for (int y = 0; y < m_Frame.height; ++y)
            for (int x = 0; x < m_Frame.width; ++x)
                if ((m_Frame.pixels[y * m_Frame.width + x] & 0xFFFFFF) != 0)
                    left = std::min(left, x), right = std::max(right, x);
        return right - left + 1;
    };
    const auto popIn = [&](float from) {
        std::vector<int> widths;
        for (float scale = from; scale < 1; scale += kGrowth) {
            popup.SetLocalScale(scale);
            Draw();
            widths.push_back(inkWidth());
        }
        popup.SetLocalScale(1);
        Draw();
        Draw();
        return widths;
    };
    popIn(0.3f);
    const host::Bitmap settled = m_Frame;
    const int fullWidth = inkWidth();
    const std::int64_t painted = Game().TheRenderer().GlyphsPainted();

    struct Case {
        const char* shows;
        float from;
        Vec2 at;
    };
    for (const Case& row : {Case{"later in its growth", 0.37f, {0, 0}}, Case{"elsewhere", 0.52f, {200, 0}},
                            Case{"at once whole where it was", 1, {200, 0}}}) {
        popup.SetActive(false);
        Draw();
        popup.SetAnchoredPosition(row.at);
        popup.SetActive(true);
        const std::vector<int> widths = popIn(row.from);
        EXPECT_EQ(Game().TheRenderer().GlyphsPainted(), painted) << "glyphs painted when it shows " << row.shows;
        for (std::size_t frame = 0; frame < widths.size(); ++frame) {
            const float scale = row.from + kGrowth * static_cast<float>(frame);
            EXPECT_NEAR(widths[frame], fullWidth * scale, 3 + fullWidth * scale * 0.03f)
                << "drawn at the wrong size at " << scale << " of its size, showing " << row.shows;
        }
        const int shift = static_cast<int>(row.at.x / 2);
        std::size_t unlike = 0;
        for (int y = 0; y < m_Frame.height; ++y)
            for (int x = std::max(0, -shift); x < m_Frame.width - std::max(0, shift); ++x)
                unlike += m_Frame.pixels[y * m_Frame.width + x + shift] != settled.pixels[y * m_Frame.width + x];
        EXPECT_EQ(unlike, 0u) << "settled unlike the first time, showing " << row.shows;
    }
}

// The interface and the world's objects stay on the GPU: a frame sends only what changed since the last one, and shows
// every change at once, however small.
TEST_F(RendererTest, WhatStaysAsItWasIsNotSentAgainAndEveryChangeShowsAtOnce) {
    SceneObject& triangle = AddTriangle({0, 0, 10}, Color::Hex(kRed), EShader::Unlit);
    SceneObject& aside = AddTriangle({-30, 0, 10}, Color::Hex(kRed), EShader::Unlit);
    Image& box = AddBox(*m_Canvas, Place::Center(300, 400, 200, 200), kRed);
    SceneObject& panel = m_Canvas->AddChild("Panel", Place::Center(-300, 400, 200, 200));
    auto& fade = panel.Add<CanvasGroup>();
    AddBox(panel, Place::Fill(), kWhite);
    Label& label = m_Canvas->AddChild("Sign", Place::Center(0, -600, 600, 100)).Add<Label>();
    label.SetText("Gold 1234");
    Image& under = AddBox(*m_Canvas, Place::Center(0, 200, 200, 200), kRed);
    AddBox(*m_Canvas, Place::Center(0, 200, 100, 100), kWhite);
    SceneObject& bare = m_Canvas->AddChild("Bare", Place::Center(300, 700, 100, 100));
    // A sign on the floor, nearer than the triangle and below it on the screen.
    SceneObject& floorSign = Scene::Create("Floor").AddChild("Sign", Place::Size(400, 60));
    floorSign.Add<Canvas>(ECanvasSpace::World);
    floorSign.SetPosition({0, -0.3f, 9});
    floorSign.SetLocalScale(0.002f);
    auto& floorFade = floorSign.Add<CanvasGroup>();
    Label& floorLabel = floorSign.AddChild("Words", Place::Fill()).Add<Label>();
    floorLabel.SetText("Shelf 12");
    floorLabel.m_Size = 40;
    SceneObject& camera = Camera::Main()->Object();
    const auto pixelsIn = [&](int bottom, int top, int width) {
        std::vector<std::uint32_t> pixels;
        for (int y = bottom; y <= top; y += 2)
            for (int x = -width; x <= width; x += 2)
                pixels.push_back(At(x, y));
        return pixels;
    };
    const auto signPixels = [&] { return pixelsIn(-640, -560, 300); };
    const auto floorPixels = [&] { return pixelsIn(-300, -190, 340); };
    // New words come on whole pixels, and then move to their thirds of a pixel.
    Draw();
    Draw();
    Draw();
    host::Renderer& renderer = Game().TheRenderer();
    EXPECT_EQ(renderer.BytesSent(), 0u) << "a frame like the last one";

    struct Case {
        const char* change;
        std::function<void()> make;
        std::function<bool()> shows;
        /// A camera that only glides sends nothing: the floor's quads are in the world's units.
        bool sends = true;
        /// Words that grow are painted at their own size once they have stopped.
        int framesToSettle = 1;
    };
    std::vector<std::uint32_t> sign = signPixels();
    std::vector<std::uint32_t> floor = floorPixels();
    ASSERT_NE(std::ranges::count(floor, kBlack), std::ssize(floor)) << "the floor's sign is seen";
    const std::vector<Case> cases{
        {"a box's colour", [&] { box.m_Color = Color::Hex(kGreen); }, [&] { return At(300, 400) == kGreen; }},
        {"a box's place",
         [&] {
             box.Object().SetAnchoredPosition({300, 0});
         },
         [&] { return At(300, 400) == kBlack && At(300, 0) == kGreen; }},
        {"a box's fill", [&] { box.m_Fill = EFill::FromLeft, box.m_FillAmount = 0.5f; },
         [&] { return At(250, 0) == kGreen && At(350, 0) == kBlack; }},
        {"a box hidden", [&] { box.Object().SetActive(false); }, [&] { return At(250, 0) == kBlack; }},
        {"and shown again", [&] { box.Object().SetActive(true); }, [&] { return At(250, 0) == kGreen; }},
        {"boxes in another order", [&] { under.Object().SetSiblingIndex(m_Canvas->Children().Count()); },
         [&] { return At(0, 200) == kRed; }},
        {"a box on an object drawn bare", [&] { bare.Add<Image>().m_Color = Color::Hex(kGreen); },
         [&] { return At(300, 700) == kGreen; }},
        {"a parent's fading", [&] { fade.m_Alpha = 0.4f; }, [&] { return At(-300, 400) == 0x666666u; }},
        {"a label's words", [&] { label.SetText("Gold 1235"); }, [&] { return signPixels() != sign; }},
        {"an object's colour",
         [&] { triangle.Get<MeshRenderer>()->m_Material = Material::Make(Color::Hex(kGreen), EShader::Unlit); },
         [&] { return At(0, 0) == kGreen; }},
        {"an object's place",
         [&] {
             aside.SetPosition({0, 0, 9});
         },
         [&] { return At(0, 0) == kRed; }},
        {"a floor sign's words", [&] { floorLabel.SetText("Shelf 13"); }, [&] { return floorPixels() != floor; }},
        {"a floor sign's colour", [&] { floorLabel.m_Color = Color::Hex(kGreen); },
         [&] { return std::ranges::count(floorPixels(), kGreen) > 0; }},
        {"a floor sign's fading", [&] { floorFade.m_Alpha = 0.5f; },
         [&] { return std::ranges::count(floorPixels(), kGreen) == 0 && floorPixels() != floor; }},
        {"a camera that glides",
         [&] {
             camera.SetPosition({0.05f, 0, 0});
         },
         [&] { return floorPixels() != floor; }, false},
        {"a camera that comes nearer",
         [&] {
             camera.SetPosition({0.05f, 0, 4});
         },
         [&] { return floorPixels() != floor; }, true, 2},
    };
    for (const Case& row : cases) {
        sign = signPixels();
        floor = floorPixels();
        row.make();
        Draw();
        EXPECT_TRUE(row.shows()) << row.change;
        if (row.sends) {
            EXPECT_GT(renderer.BytesSent(), 0u) << row.change;
        }
        for (int frame = 0; frame < row.framesToSettle; ++frame)
            Draw();
        EXPECT_EQ(renderer.BytesSent(), 0u) << "after " << row.change;
    }
}

// A card that has turned face up stays so, though the atlas had to give its pictures' room to others.
TEST_F(RendererTest, ABranchOnceDrawnWholeDoesNotTurnBackToItsStandIn) {
    SceneObject& face = m_Canvas->AddChild("Face", Place::Size(400, 400));
    AddBox(face, Place::Fill(), kRed);
    AddBox(face, Place::Center(-100, 0, 100, 100), kWhite).m_Sprite = Sprite("monsters/abyssabell");
    SceneObject& back = AddBox(*m_Canvas, Place::Size(400, 400), kGreen).Object();
    back.SetActive(false);
    face.Add<DrawnWhole>().m_StandIn = back;
    Draw();
    ASSERT_EQ(At(0, 150), kRed);

    // Drawn before the face, they take all of the atlas.
    int index = 0;
    for (const std::string picture :
         {"monsters/ashpup", "monsters/blazeroar", "monsters/blibble", "monsters/bloomantler"}) {
        Image& large =
            AddBox(*m_Canvas, Place::Center(index % 2 ? 2400 : -2400, index < 2 ? 2400 : -2400, 4000, 4000), kWhite);
        large.m_Sprite = Sprite(picture);
        large.Object().SetSiblingIndex(index++);
    }
    for (int frame = 1; frame <= 3; ++frame) {
        DrawOnASlowMachine();
        EXPECT_EQ(At(0, 150), kRed) << "the face turned back in frame " << frame;
    }
}

} // namespace
} // namespace ff
