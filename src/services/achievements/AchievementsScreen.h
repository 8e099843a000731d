// The achievements' view: every achievement, with the progress that the game services hold for it.
#pragma once

#include "core/enums/ServiceEnums.h"
#include "platform/device/Achievements.h"
#include "platform/text/Text.h"
#include "shell/screens/GenericSliderScreen.h"

namespace ff {

class Image;
class Label;

class AchievementsScreen final : public GenericSliderScreen {
public:
    struct Row {
        Handle<Image> progressBar;
        Handle<Label> progressText;
        Handle<SceneObject> completedMark;
    };

    static Text GetTitle(EAchievementID id);

    /// Opens once the progress has arrived.
    void Show();

    /// In the order of `EAchievementID`.
    List<Row> m_Rows;
    Handle<Label> m_SummaryText;

private:
    void OnCloseScreen() override;
    void OnLoaded(const std::vector<Achievement>& achievements, const std::string& error);
};

} // namespace ff
