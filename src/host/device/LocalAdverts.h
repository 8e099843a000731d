// Stands in for the advertising service: a load is answered after a moment, with nothing to show.
#pragma once

#include "platform/Engine.h"
#include "platform/device/Adverts.h"

namespace ff::host {

class LocalAdverts final : public Adverts {
public:
    void Initialize() override { m_IsInitialized = true; }

    void LoadRewarded(const std::string& unitId, LoadReply reply) override {
        constexpr int kLoadFrames = 30;
        if (m_IsInitialized)
            Engine::Post([reply, unitId] { reply(RewardedAdvert{"an empty advert for " + unitId}, {}); }, kLoadFrames);
        else
            Engine::Post([reply] { reply(std::nullopt, "The service is not initialised."); });
    }

private:
    bool m_IsInitialized = false;
};

} // namespace ff::host
