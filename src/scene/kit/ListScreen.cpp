#include "scene/kit/ListScreen.h"

#include "platform/animation/Animator.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutGroup.h"
#include "shell/screens/GenericSliderScreen.h"

namespace ff::scene {

using namespace theme;

namespace {

constexpr float kRowSpacing = 14;
/// The least height of a list beside what stays in place above and below it: a row and a part of the next.
constexpr float kLeastList = 260;
/// Before the first row and after the last, for badges that stick out.
constexpr float kEndPadding = 12;
/// The notice of an empty list: a picture, if it has one, over the text.
constexpr float kEmptyWidth = 760;
constexpr float kEmptyTextHeight = 180;
constexpr float kEmptyWithPicture = 540;
const Place kEmptyPicture = Place::Top(0, 0, 340, 340);

/// In a list too short for the notice's picture, the text shows alone.
class EmptyListNotice : public Component {
public:
    EmptyListNotice(SceneObject& rows, SceneObject& notice, SceneObject* picture)
        : m_Rows(rows), m_Notice(notice), m_Picture(picture) {}

private:
    void OnLayout() override {
        m_Notice->SetActive(std::ranges::none_of(m_Rows->Children(), &SceneObject::IsActive));
        if (!m_Picture)
            return;
        const bool hasRoom = Object().Size().y >= kEmptyWithPicture;
        if (m_Picture->IsActive() != hasRoom) {
            m_Picture->SetActive(hasRoom);
            m_Notice->SetSize({kEmptyWidth, hasRoom ? kEmptyWithPicture : kEmptyTextHeight});
        }
    }

    Handle<SceneObject> m_Rows;
    Handle<SceneObject> m_Notice;
    Handle<SceneObject> m_Picture;
};

/// Of no height, with its pivot and its anchor on an edge of the parent: 0 the lower, 1 the upper.
Place OnEdge(float edge) {
    return {.anchorMin = {0, edge}, .anchorMax = {1, edge}, .pivot = {0.5f, edge}};
}

SceneObject& AddRowsGroup(SceneObject& content, const ListOptions& options) {
    Place place = OnEdge(1);
    place.position.y = -kEndPadding;
    SceneObject& rows = content.AddChild("Rows", place);
    if (options.columns > 1)
        rows.Add<GridLayout>(options.columns, options.cellSize).m_Spacing = kRowSpacing;
    else
        rows.Add<VerticalLayout>().m_Spacing = kRowSpacing;
    return rows;
}

void AddEmptyNotice(SceneObject& area, SceneObject& rows, const ListOptions& options) {
    const bool hasPicture = !options.emptyPicture.empty();
    SceneObject& notice =
        area.AddChild("Empty", Place::Size(kEmptyWidth, hasPicture ? kEmptyWithPicture : kEmptyTextHeight));
    if (hasPicture)
        AddShowpiece(notice, kEmptyPicture, options.emptyPicture, kWellEdge);
    AddLabel(notice, "Text", Place::BottomBand(0, kEmptyTextHeight), *options.emptyText, kParagraph.In(kSoftInk));
    area.Add<EmptyListNotice>(rows, notice, hasPicture ? notice.Children().front() : nullptr);
}

/// A thumb in the sheet's margin, which says that there is more, and how much.
void AddScrollThumb(SceneObject& area, const GenericSliderScreen& screen) {
    constexpr float kWidth = 10;
    Image& thumb = AddBox(area, "Thumb", Place::Size(kWidth, 0), kHeader.WithAlpha(0.35f), kRound);
    area.Add<Animator>([&area, &screen, &thumb](const Animator&, float, float) {
        thumb.SetEnabled(screen.m_MaxPosX > 0);
        const float track = area.Size().y;
        const float length = track * track / (track + screen.m_MaxPosX);
        const float scrolled = Clamp01(screen.m_LerpPosX / std::max(screen.m_MaxPosX, 1.0f));
        thumb.Object().SetPlace(Place::TopRight(-kWidth - 6, (track - length) * scrolled, kWidth, length));
    });
}

} // namespace

ListArea AddList(GenericSliderScreen& screen, const Panel& panel, const ListOptions& options) {
    const auto withGap = [](float height) { return height > 0 ? height + kGap : 0; };
    SceneObject& area = panel.body.AddChild(
        "List", Place::Fill(0, withGap(options.topHeight) - kEndPadding, 0, withGap(options.bottomHeight)));
    SceneObject& top = panel.body.AddChild("Top", Place::TopBand(0, options.topHeight));
    SceneObject& bottom = panel.body.AddChild("Bottom", Place::BottomBand(0, options.bottomHeight));

    SceneObject& viewport = area.AddChild("View", Place::Fill(-kEndPadding, 0, -kEndPadding, 0));
    viewport.Add<Clip>();
    SceneObject& content = viewport.AddChild("Content", OnEdge(1));
    SceneObject& rows = AddRowsGroup(content, options);
    SceneObject& pool = viewport.AddChild("Pool", Place::Fill());
    AddScrollThumb(area, screen);
    if (options.emptyText)
        AddEmptyNotice(area, rows, options);

    // Room for a row at least, besides what stays in place.
    const bool hasFixedParts = options.topHeight + options.bottomHeight > 0;
    KeepBodyInFrame(panel, hasFixedParts ? withGap(options.topHeight) + withGap(options.bottomHeight) + kLeastList : 0);
    screen.m_AnimGrp = panel.frame;
    screen.m_PoolUIGrp = pool;
    screen.m_VerticalLayoutGrp = rows;
    screen.m_SliderGrp = content;
    screen.m_ScrollEndComparer = viewport.AddChild("LowerEdge", OnEdge(0));
    screen.m_ScrollEndPos = screen.m_ScrollEndComparer->AddChild("ListEnd", OnEdge(0));
    screen.m_ScrollEndPosOffsetYAmount = -kEndPadding;
    return {top, bottom, viewport, pool, rows};
}

ListScreen AddListScreen(GenericSliderScreen& screen, Text title, const ListOptions& options) {
    const Panel panel = AddSheet(screen, std::move(title), options.height);
    return {panel, AddList(screen, panel, options)};
}

} // namespace ff::scene
