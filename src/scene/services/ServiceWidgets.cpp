/*
 * Makes the shared pieces of the prompts: a notice that hides itself, a pitch and an answer
 * button. The pitch and the answers are placed to fit together in one body, so their numbers must
 * change together.
 */
#include "scene/services/ServiceWidgets.h"

#include "scene/customers/Effects.h"
#include "scene/management/StockWidgets.h"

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
    // The icon ends at 14 + 140 = 154, so the text starts 12 after it.
    AddLabel(banner.Object(), "Message", Place::Fill(166, 10, 30, 10), std::move(text), kLight.Sized(46));
    return notice;
}

void AddPitch(SceneObject& parent, std::string_view picture, Color rays, Text text) {
    AddShowpiece(parent, Place::Top(0, 10, 350, 350), picture, rays);
    // The picture ends at 10 + 350 = 360, 20 above the text. The 156 at the foot clears the
    // answers, which reach 4 + 130 = 134. A body 700 high leaves 700 - 380 - 156 = 164 for the
    // text.
    AddLabel(parent, "Message", Place::Fill(30, 380, 30, 156), std::move(text), kParagraph);
}

Button& AddAnswer(SceneObject& parent, std::string name, EAnswer side, Text text, Color color) {
    // A pair is centred at -205 and 205. With a width of 385 the left one ends at -12.5 and the
    // right one starts at 12.5, which leaves 25 between them and spans 795 of the 820 in
    // kPitchSize.
    const Place place = side == EAnswer::Only ? Place::Bottom(0, 4, 460, 130)
                                              : Place::Bottom(side == EAnswer::Left ? -205 : 205, 4, 385, 130);
    return AddButton(parent, std::move(name), place, std::move(text), color).button;
}

} // namespace ff::scene
