#pragma once
// Each player's power meter for the whole world: filled by collected shards
// and bat hits, drained by the shield, emptied by a brick hitting the bat.
// A full meter (MaxPower) charges the shard storm; the tutorial may block,
// cap or speed up the filling.
#include <vector>

#include "base/Event.h"

namespace Vitrel::Audio {
class IAudioController;
}

namespace Vitrel::Gameplay {

class PowerController {
public:
    static constexpr float MaxPower = 1000.0f;

    // `prevPowers` carries the meters of the previous world unchanged; empty
    // gives one empty meter per player.
    PowerController(int numPlayers, Audio::IAudioController* audioController, std::vector<float> prevPowers = {});

    void AddPower(int playerIndx, float power);
    // With `distribute` the amount is shared out first (integer division).
    void AddPowerToAll(int power, bool distribute);
    // Takes at most what the meter holds, through AddPower.
    void DecreasePower(int playerIndex, float power);
    // Stores the amount as it is: no cap, no tutorial rule.
    void SetPower(int playerIndex, float amount);
    void ResetPowerToAll();
    float GetPower(int playerIndex) const;
    int NumberOfPlayers() const { return static_cast<int>(_powers.size()); }
    bool IsCharged(int playerIndex) const { return GetPower(playerIndex) >= MaxPower; }
    bool AreAllCharged() const;

    void OnShardStormStarted() { ShardStormStarted.Invoke(); }
    void OnShardStormEnded() { ShardStormEnded.Invoke(); }
    void OnFragmentCollected(int playerIndex, int count, bool shared) { FragmentCollected.Invoke(playerIndex, count, shared); }

    Base::Event<> PowerCharged;
    Base::Event<int, float> PowerChanged;
    Base::Event<int, int, bool> FragmentCollected;
    Base::Event<> ShardStormStarted;
    Base::Event<> ShardStormEnded;

private:
    bool IsPlayer(int playerIndex) const;

    std::vector<float> _powers;
    Audio::IAudioController* _audioController;
};

}  // namespace Vitrel::Gameplay
