#include "host/render/Bitmap.h"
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

TEST_F(RendererTest, AMissingPictureIsListedAndStandsInAsADisc) {
    AddBox(*m_Canvas, Place::Size(200, 200), kWhite).m_Sprite = Sprite("no/such/picture");
    Draw();
    EXPECT_NE(At(0, 0), kBlack);
    EXPECT_EQ(At(90, 90), kBlack);
    EXPECT_EQ(Game().Stats().missingPictures, std::set<std::string>{"no/such/picture"});
}

TEST_F(RendererTest, AFrameThatOutgrowsTheAtlasIsStillRight) {
    Label& label = m_Canvas->AddChild("Title", Place::Top(0, 0, 800, 100)).Add<Label>();
    label.SetText("Foil & Fame");
    Draw();
    const std::vector title(m_Frame.pixels.begin(), m_Frame.pixels.begin() + 50 * m_Frame.width);
    ASSERT_GT(std::set(title.begin(), title.end()).size(), 10u) << "the text has no smoothed edges";

    for (float side = 1000; side < 1080; side += 2)
        AddBox(*m_Canvas, Place::Size(side, side), kWhite).m_Sprite = Sprite("no/such/picture");
    for (int frame = 0; frame < 2; ++frame) {
        Draw();
        EXPECT_GT(Game().Stats().drawCalls, 1);
        EXPECT_TRUE(std::equal(title.begin(), title.end(), m_Frame.pixels.begin()));
    }
}

} // namespace
} // namespace ff
