#pragma once
// The run's achievements, built once at start-up from the authored list:
// play reports every event through RegisterEvent, and the controller
// re-broadcasts it to each condition still listening. Only achievements
// for this platform (the Android bit) are built; completion is logged and
// kept in memory only.
#include <map>
#include <memory>
#include <vector>

#include "base/Event.h"
#include "gameplay/levels/Achievement.h"
#include "gameplay/levels/AchievementData.h"
#include "gameplay/levels/IAchievementsEventsDispatcher.h"
#include "shell/startup/IAchievementsController.h"

namespace Vitrel::Gameplay {

class AchievementsController final : public IAchievementsController, public IAchievementsEventsDispatcher {
public:
    // A missing condition data throws Base::ArgumentNullException; an
    // unknown kind, or an id used twice, Base::ArgumentException.
    explicit AchievementsController(const std::vector<AchievementData>& achievementsData);
    ~AchievementsController() override;
    AchievementsController(const AchievementsController&) = delete;
    AchievementsController& operator=(const AchievementsController&) = delete;

    void RegisterEvent(const AchievementEventArgs& args) override;
    // The id must be one of the built achievements; any other answers false.
    bool IsAchievementCompleted(AchievementId id) const;
    // The completion handler: only lets go of the achievement.
    void OnCompleted(Achievement& achievement);

    void AddAchievementEventRegistered(EventRegisteredHandler handler) override;
    void RemoveAchievementEventRegistered(const EventRegisteredHandler& handler) override;

    // Built achievements, for tests and tools.
    size_t Count() const { return _achievements.size(); }

private:
    std::unique_ptr<AchievementCondition> GetAchievementCondition(
        const std::shared_ptr<AchievementConditionData>& conditionData);

    // Declared first: the conditions let go of it as they are destroyed.
    Base::Event<const AchievementEventArgs&> AchievementEventRegistered;
    std::map<AchievementId, std::unique_ptr<Achievement>> _achievements;
};

}  // namespace Vitrel::Gameplay
