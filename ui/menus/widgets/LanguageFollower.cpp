/*
 * Ties a component's language refresh to its enabled state, with subclasses supplying the refresh
 * itself.
 */
#include "ui/menus/widgets/LanguageFollower.h"

#include "localisation/LocalisationManager.h"

namespace Vitrel::UI {

using Corvane::Localisation::LocalisationManager;

void LanguageFollower::OnEnable() {
    const Base::Action handler(this, &LanguageFollower::LanguageChanged);
    // Removing first keeps a repeated enable from adding a second, equal handler.
    LocalisationManager::OnLanguageChangedEvent.Remove(handler);
    LocalisationManager::OnLanguageChangedEvent.Add(handler);
    // Before Start has run, applying is left to Start, so the first enable does not do it twice.
    if (m_started) OnLanguageChanged();
}

void LanguageFollower::Start() {
    m_started = true;
    OnLanguageChanged();
}

void LanguageFollower::OnDisable() {
    LocalisationManager::OnLanguageChangedEvent.Remove(Base::Action(this, &LanguageFollower::LanguageChanged));
}

void LanguageFollower::OnDestroy() {
    LocalisationManager::OnLanguageChangedEvent.Remove(Base::Action(this, &LanguageFollower::LanguageChanged));
}

}  // namespace Vitrel::UI
