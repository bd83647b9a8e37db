#pragma once
// Where play and the UI report the events achievements are earned by: one
// entry point with an event object of a specific kind. Game flow holds the
// kinds and the controller; start-up creates it and keeps it in the
// services bag.
namespace Vitrel {

class AchievementEventArgs {
public:
    virtual ~AchievementEventArgs() = default;
};

class IAchievementsController {
public:
    virtual ~IAchievementsController() = default;
    virtual void RegisterEvent(const AchievementEventArgs& args) = 0;
};

}  // namespace Vitrel
