#pragma once
// The running world as entity code sees it: which world data it plays and
// when the built level starts. The world flow (game flow) derives from it
// and raises the events.
#include "base/Event.h"

namespace Vitrel::Gameplay {

class WorldData;

class WorldProgressController {
public:
    virtual ~WorldProgressController() = default;
    // The world being played (its mode); null before one is chosen.
    virtual const WorldData* CurrentWorldData() const = 0;

    // The player starts the built level.
    Base::Event<> LevelStarted;
};

}  // namespace Vitrel::Gameplay
