// Asks whether the player's data may be used for adverts, and stores the answer. It is seen only if
// the scene starts with it shown.
#pragma once

#include "platform/scene/Component.h"

#include <string_view>

namespace ff {

class GDPR_Screen : public Component {
public:
    /// Preference keys: 1 once the player has answered, and 1 if the answer was yes.
    static constexpr std::string_view kAnsweredKey = "result_gdpr";
    static constexpr std::string_view kConsentKey = "result_gdpr_sdk";

    void onYesClick() { Answer(true); }
    void onNoClick() { Answer(false); }
    /// Opens the privacy policy.
    void onPLClick();
    void CloseScreen();
    void OpenScreen() {}
    void Init() {}

    Handle<SceneObject> m_ScreenGrp;

private:
    void Answer(bool consents);
};

} // namespace ff
