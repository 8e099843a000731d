// Says what a boost does and for how long before it is taken, so that a stray tap never spends one, and keeps the
// time left of the crowd that one brought in sight while it lasts.
#pragma once

#include "platform/List.h"
#include "platform/render/Sprite.h"
#include "shell/screens/ModalScreen.h"

#include <functional>

namespace ff {

class Image;
class Label;

/// The boosts of the shop's edges and of its floor.
enum class EBoost { Crowd, Express, Coins, Gems, Rush };

/// Whether an hour off would bring any order sooner. The restock orders answer this and the next, from the floor above
/// (`management/restock/RestockOrders.cpp`).
bool HasOrderOnItsWay();
/// A delivery that has arrived and waits for Collect is no order on its way, and an hour off would do nothing for it.
bool HasDeliveryToCollect();
/// Seconds left of the boost of who comes in, or 0 if none runs.
float CrowdSecondsLeft();

class BoostPrompt final : public ModalScreen {
public:
    /// `take` grants the boost, if the player says so and it would do anything now.
    void Offer(EBoost boost, std::function<void()> take);
    void OnPressTake();

    Handle<Label> m_Title, m_Effect, m_Duration;
    Handle<Image> m_Picture;
    /// The answers to a boost that would do something, and the one to a boost that would not.
    Handle<SceneObject> m_TakeGrp, m_NothingToDoGrp;
    /// By `EBoost`.
    List<Sprite> m_Pictures;

    /// Shown while a crowd that a boost brought in still comes, with its seconds left.
    Handle<SceneObject> m_ClockGrp;
    Handle<Image> m_ClockIcon;
    Handle<Label> m_ClockText;

private:
    void OnFrame() override;
    /// Whether the boost would do anything now.
    bool IsOfUse() const;
    void ShowWhatItDoes();

    EBoost m_Boost = EBoost::Crowd;
    /// Of the boosts that bring a crowd, the one taken last, whose picture the clock shows.
    EBoost m_ClockBoost = EBoost::Crowd;
    bool m_IsShownOfUse = false;
    std::function<void()> m_Take;
};

} // namespace ff
