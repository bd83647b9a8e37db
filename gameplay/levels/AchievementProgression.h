#pragma once
// How far one condition of an achievement has come, in memory only: nothing
// saves it, so every run starts with nothing completed. OnMarkedDirty is
// raised on every change; nothing in the game listens.
#include "base/Event.h"

namespace Vitrel::Gameplay {

class AchievementProgression {
public:
    virtual ~AchievementProgression() = default;

    bool IsCompleted() const { return m_isCompleted; }
    Base::Event<AchievementProgression&> OnMarkedDirty;

    void MarkDirty() { OnMarkedDirty.Invoke(*this); }
    void MarkCompleted() {
        m_isCompleted = true;
        MarkDirty();
    }

private:
    bool m_isCompleted = false;
};

// The number (index + 1) of the world last cleared.
class AchievementProgressionWorldClear final : public AchievementProgression {
public:
    int WorldCleared = 0;
};

}  // namespace Vitrel::Gameplay
