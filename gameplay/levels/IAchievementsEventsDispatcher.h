#pragma once
// Where the achievements' conditions hear every reported event: the
// achievements controller re-broadcasts each one it is given.
#include "base/Delegate.h"
#include "gameplay/entities/AchievementEventArgs.h"

namespace Vitrel::Gameplay {

class IAchievementsEventsDispatcher {
public:
    using EventRegisteredHandler = Base::Delegate<void(const AchievementEventArgs& args)>;

    virtual ~IAchievementsEventsDispatcher() = default;
    virtual void AddAchievementEventRegistered(EventRegisteredHandler handler) = 0;
    virtual void RemoveAchievementEventRegistered(const EventRegisteredHandler& handler) = 0;
};

}  // namespace Vitrel::Gameplay
