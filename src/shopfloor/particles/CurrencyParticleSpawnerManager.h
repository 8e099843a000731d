// Celebrates a reward with a burst of icons that fly to its balance on the currency bar.
#pragma once

#include <deque>

#include "core/CSingleton.h"
#include "core/enums/AppEnums.h"

namespace ff {

class CurrencyManager;
class CurrencyParticleSpawner;

class CurrencyParticleSpawnerManager final : public CSingleton<CurrencyParticleSpawnerManager> {
public:
    /// With `useCallBack` each gem adds one to the bar as it arrives; without, the bar is frozen for a second.
    /// A burst that is not instant takes its turn in a queue.
    static void StartSpawn(ECurrencyType currencyType, int spawnCount, bool useCallBack = false,
                           bool spawnInstantly = true);
    static void ReachedDestination(ECurrencyType currencyType);

    /// By currency.
    List<Handle<CurrencyParticleSpawner>> m_CurrencySpawnerList;
    Handle<CurrencyManager> m_CurrencyManager;
    float m_QueueWaitTime = 2;

private:
    struct Burst {
        ECurrencyType currencyType;
        int amount;
    };

    void OnCreated() override;
    void OnDeactivated() override;
    void Play(Burst burst);
    Routine DelayEnableCurrencyTextLerp();
    Routine DelayStartNextQueue();

    List<bool> m_UseCallback;
    /// The first entry is the one that is playing.
    std::deque<Burst> m_Queue;
};

} // namespace ff
