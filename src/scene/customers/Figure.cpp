/*
 * Puts a person together under a walker from the shared meshes. The joints hang from one body
 * object, so lifting or swaying it carries the head and limbs along, while the shadow sits on the
 * walker itself and stays on the ground. The renderers are grouped by what gets coloured together,
 * and the animator receives a FigurePoser that holds handles to the joints.
 */
#include "scene/customers/Figure.h"

#include "platform/animation/Animator.h"
#include "platform/render/Renderers.h"
#include "scene/customers/FigureModels.h"
#include "scene/customers/FigurePoser.h"
#include "shopfloor/customers/FigureRenderer.h"
#include "shopfloor/customers/PathWalker.h"

namespace ff::scene {

namespace {

using namespace figure;

SceneObject& AddJoint(SceneObject& body, std::string name, float x, float y) {
    SceneObject& joint = body.AddChild(std::move(name));
    joint.SetLocalPosition({x, y, 0});
    return joint;
}

} // namespace

Figure AddFigure(PathWalker& walker, int variation) {
    static const Material shadow = Material::Make({}, EShader::Transparent);
    const FigureModels& models = GetFigureModels();
    walker.Object().Add<MeshRenderer>(models.shadow, shadow);

    SceneObject& body = walker.Object().AddChild("Body");
    const Figure joints{
        .body = body,
        .head = AddJoint(body, "Head", 0, kNeckHeight),
        .leftArm = AddJoint(body, "LeftArm", -kShoulderOffset, kShoulderHeight),
        .rightArm = AddJoint(body, "RightArm", kShoulderOffset, kShoulderHeight),
        .leftLeg = AddJoint(body, "LeftLeg", -kHipOffset, kHipHeight),
        .rightLeg = AddJoint(body, "RightLeg", kHipOffset, kHipHeight),
    };
    auto& renderer = body.Add<FigureRenderer>();
    renderer.m_Outfit = body.Add<MeshRenderer>();
    // Like the outfit, the hair starts without a mesh, because it differs from wearer to wearer.
    renderer.m_Hair = joints.head->Add<MeshRenderer>();
    // Kept out of m_SkinParts, so that the skin's material does not cover the colours of the eyes
    // and mouth.
    joints.head->Add<MeshRenderer>(models.face);
    renderer.m_SkinParts = {joints.head->Add<MeshRenderer>(models.head), joints.leftArm->Add<MeshRenderer>(models.arm),
                            joints.rightArm->Add<MeshRenderer>(models.arm)};
    renderer.m_Legs = {joints.leftLeg->Add<MeshRenderer>(models.leg), joints.rightLeg->Add<MeshRenderer>(models.leg)};

    walker.m_Mesh = renderer;
    walker.m_Anim = body.Add<Animator>(FigurePoser(joints, variation));
    walker.m_MoveSpeed = kWalkerMoveSpeed;
    return joints;
}

} // namespace ff::scene
