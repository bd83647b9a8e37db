#pragma once
// Shown before play resumes after a pause: while its authored countdown
// animation runs, all player input is locked and the pause dimmer is gone;
// the animation's closing event (OnAnimationDone) unlocks input and runs
// the content's "AnimEnd" set.
#include <string>

#include "engine/animation/AnimationTarget.h"
#include "ui/screens/data/UnpauseCountdownContentData.h"
#include "ui/screens/generic/AGenericScreen.h"

namespace Vitrel::UI {

class UnpauseCountdownScreen final
    : public Engine::Cloneable<UnpauseCountdownScreen, AGenericScreen<Data::Content::UnpauseCountdownContentData>>,
      public Engine::AnimationTarget {
public:
    static constexpr const char* AnimEndSet = "AnimEnd";

    void Awake() override;
    void Show() override;
    void OnAnimationDone();

    bool InputLocked() const { return m_inputLocked; }

protected:
    void DoAction(const std::string&) override {}
    void OnDisposing() override;

private:
    void LockInput(bool locked);

    bool m_inputLocked = false;
};

}  // namespace Vitrel::UI
