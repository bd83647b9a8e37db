#pragma once
// One thing a level waits for to end: the balls gone, the objective bricks
// destroyed, a score made, the lives spent or the clock run down. A condition
// watches its part of play from construction, reports itself reached once
// and then stops watching; destroying it stops the watching as well.
#include <string_view>

#include "base/Event.h"
#include "gameplay/entities/EntityInterfaces.h"

namespace Vitrel::Gameplay {

class LevelEndCondition : public IDestroyable {
public:
    ~LevelEndCondition() override = default;
    LevelEndCondition(const LevelEndCondition&) = delete;
    LevelEndCondition& operator=(const LevelEndCondition&) = delete;

    bool IsReached() const { return m_isReached; }
    // How far play has come towards the condition (the HUD's reading).
    virtual float Progress() const = 0;
    // The condition's class name, as the reached line prints it.
    virtual std::string_view Name() const = 0;

    // IDestroyable
    void AddDestroyed(DestroyHandler handler) override { m_destroyed.Add(std::move(handler)); }
    void RemoveDestroyed(const DestroyHandler& handler) override { m_destroyed.Remove(handler); }
    // Stops watching play, then tells the Destroyed listeners.
    void Destroy(bool isIngame) override;

    // Raised once, with the condition, when it is reached.
    Base::Event<LevelEndCondition*> Reached;

    // The category the level flow logs under ("Gameplay").
    static int LogCategory();

protected:
    LevelEndCondition() = default;
    // Withdraws every subscription the condition holds. Called when it is
    // reached and when it is destroyed, so nothing calls into a condition
    // that has gone (the score and lives controllers outlive the level).
    virtual void StopWatching() = 0;
    // Stops watching, logs, sets IsReached and raises Reached; a second call
    // does nothing.
    void MarkAsReached();

private:
    Base::Event<IDestroyable*, bool> m_destroyed;
    bool m_isReached = false;
};

}  // namespace Vitrel::Gameplay
