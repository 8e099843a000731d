#include "scene/kit/Messages.h"

#include "scene/kit/Motion.h"

namespace ff::scene {

using namespace theme;

SceneObject& AddNotice(SceneObject& parent, std::string_view icon, Text text, Color color) {
    constexpr float kSeconds = 2;
    SceneObject& notice = AddOneShot(parent, kSeconds);
    notice.SetPlace(Place::Size(720, 130));
    Image& banner = AddPanel(notice, "Banner", Place::Fill(), color, 40);
    banner.m_BottomColor = color.Darker(0.15f);
    AddPopIn(banner.Object(), 0.5f);
    AddIcon(banner.Object(), "Icon", Place::Left(14, 10, 140, 140), icon);
    AddLabel(banner.Object(), "Message", Place::Fill(166, 10, 30, 10), std::move(text), kLight.Sized(46));
    return notice;
}

Image& AddPitch(SceneObject& parent, std::string_view picture, Color rays, Text text) {
    Image& image = AddShowpiece(parent, Place::Top(0, 14, 320, 320), picture, rays);
    AddLabel(parent, "Message", Place::TopBand(344, 204, kGap), std::move(text), kParagraph.Sized(42));
    return image;
}

Button& AddAnswer(SceneObject& parent, std::string name, EAnswer side, Text text, Color color) {
    const float half = (parent.Size().x - kGap) / 2;
    const Place place = side == EAnswer::Only   ? Place::Bottom(0, 0, 480, kAnswerHeight)
                        : side == EAnswer::Left ? Place::BottomLeft(0, 0, half, kAnswerHeight)
                                                : Place::BottomRight(0, 0, half, kAnswerHeight);
    return AddButton(parent, std::move(name), place, std::move(text), color).button;
}

} // namespace ff::scene
