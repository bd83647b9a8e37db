#pragma once
// The life cycle of a component that shows something in the current
// language: it applies before its first frame, again whenever it is enabled
// after that, and on every language change while it is enabled. It is on
// the language event at most once, however often it is enabled.
#include "engine/runtime/Component.h"

namespace Vitrel::UI {

class LanguageFollower : public Engine::Behaviour {
public:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    bool Started() const { return m_started; }

protected:
    LanguageFollower() = default;
    // A copy has not started and is on no event.
    LanguageFollower(const LanguageFollower& other) : Engine::Behaviour(other) {}

    virtual void OnLanguageChanged() = 0;

private:
    void LanguageChanged() { OnLanguageChanged(); }

    bool m_started = false;
};

}  // namespace Vitrel::UI
