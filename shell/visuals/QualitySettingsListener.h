#pragma once
// Base of scene components that follow the quality tier: subscribes to the
// manager's change event when enabled and applies the entry in force at once
// (the event does not replay); unsubscribes when disabled only while the
// manager still exists, so teardown order does not matter. In a scene
// without the manager it does nothing and the authored look stays.
#include "shell/visuals/QualitySettingsManager.h"

namespace Vitrel {

class QualitySettingsListener : public Engine::Behaviour {
public:
    using Entry = QualitySettingsManager::PlatformQualitySetting;

    QualitySettingsListener() = default;
    // A copy listens for itself: its handler is bound to the copy, not to
    // the component it was copied from.
    QualitySettingsListener(const QualitySettingsListener& other) : Engine::Behaviour(other) {}

    void OnEnable() override;
    void OnDisable() override;
    // Called with the entry in force; null means none, which changes nothing.
    virtual void Apply(const Entry* entry) = 0;

private:
    Base::Delegate<void(const Entry*)> m_handler{this, &QualitySettingsListener::Apply};
};

}  // namespace Vitrel
