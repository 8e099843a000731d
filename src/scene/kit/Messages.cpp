/*
 * Builds the contents of messages to the player: a banner that hides itself, a picture with text
 * under it, and answer buttons. The banner combines a one-shot object, which times the hiding,
 * with a pop-in on its child; the other two only place widgets in the parent they are given.
 */
#include "scene/kit/Messages.h"

#include "scene/kit/Motion.h"

namespace ff::scene {

using namespace theme;

namespace {

/// A notice: a banner with the icon at its left, then the message.
constexpr Vec2 kNotice{720, 130};
constexpr float kNoticeCorner = 40;
// Taller than the banner and raised by 10, so the icon sticks out 15 units above its upper edge.
// It ends at 154, and the text starts at 166.
const Place kNoticeIcon = Place::Left(14, 10, 140, 140);
const Place kNoticeText = Place::Fill(166, 10, 30, 10);
/// A pitch: the picture in its rays, and the message under it.
const Place kPitchPicture = Place::Top(0, 14, 320, 320);
const Place kPitchText = Place::TopBand(344, 204, kGap);
/// An answer alone stands in the middle.
constexpr float kOnlyAnswerWidth = 480;

} // namespace

SceneObject& AddNotice(SceneObject& parent, std::string_view icon, Text text, Color color) {
    constexpr float kSeconds = 2;
    // Comes back hidden, so the pop-in added below first plays when a caller shows the notice.
    SceneObject& notice = AddOneShot(parent, kSeconds);
    notice.SetPlace(Place::Size(kNotice.x, kNotice.y));
    Image& banner = AddPanel(notice, "Banner", Place::Fill(), color, kNoticeCorner);
    banner.m_BottomColor = color.Darker(0.15f);
    AddPopIn(banner.Object(), 0.5f);
    AddIcon(banner.Object(), "Icon", kNoticeIcon, icon);
    AddLabel(banner.Object(), "Message", kNoticeText, std::move(text), kLight.Sized(46));
    return notice;
}

Image& AddPitch(SceneObject& parent, std::string_view picture, Color rays, Text text) {
    Image& image = AddShowpiece(parent, kPitchPicture, picture, rays);
    AddLabel(parent, "Message", kPitchText, std::move(text), kParagraph.Sized(42));
    return image;
}

Button& AddAnswer(SceneObject& parent, std::string name, EAnswer side, Text text, Color color) {
    // Two answers and the gap between them fill the parent's width, so the parent must have its
    // size before this is called.
    const float half = (parent.Size().x - kGap) / 2;
    const Place place = side == EAnswer::Only   ? Place::Bottom(0, 0, kOnlyAnswerWidth, kAnswerHeight)
                        : side == EAnswer::Left ? Place::BottomLeft(0, 0, half, kAnswerHeight)
                                                : Place::BottomRight(0, 0, half, kAnswerHeight);
    return AddButton(parent, std::move(name), place, std::move(text), color).button;
}

} // namespace ff::scene
