#include "shell/widgets/LerpSlider.h"

#include "platform/Time.h"
#include "platform/scene/SceneObject.h"

namespace ff {

void LerpSlider::SetLerpPos(float posX) {
    m_LerpPos = {posX, m_StartPos.y, 0};
    m_IsLerping = true;
}

void LerpSlider::SetLerpPosY(float posY) {
    m_LerpPos = {m_StartPos.x, posY, 0};
    m_IsLerping = true;
}

// Not on the first frame, which may come after the scroller's has set a goal.
void LerpSlider::OnCreated() {
    m_StartPos = Object().LocalPosition();
}

void LerpSlider::OnFrame() {
    Object().SetLocalPosition(Lerp(Object().LocalPosition(), m_LerpPos, Time::Delta() * m_LerpSpeed));
}

} // namespace ff
