/*
 * Realigns the layout group when the component is enabled and again at every language change until
 * it is disabled. OnDisable removes the same action that OnEnable added.
 */
#include "ui/menus/widgets/MirrorLayoutGroupForRTL.h"

#include "engine/runtime/GameObject.h"
#include "localisation/LocalisationManager.h"

namespace Vitrel::UI {

using Corvane::Localisation::BidiMode;
using Corvane::Localisation::LocalisationManager;

void MirrorLayoutGroupForRTL::OnEnable() {
    if (!m_layoutGroup) m_layoutGroup = gameObject()->GetComponent<Engine::LayoutGroup>();
    LanguageChanged();
    LocalisationManager::OnLanguageChangedEvent.Add(Base::Action(this, &MirrorLayoutGroupForRTL::LanguageChanged));
}

void MirrorLayoutGroupForRTL::OnDisable() {
    LocalisationManager::OnLanguageChangedEvent.Remove(Base::Action(this, &MirrorLayoutGroupForRTL::LanguageChanged));
}

void MirrorLayoutGroupForRTL::LanguageChanged() {
    Engine::LayoutGroup* group = m_layoutGroup.get();
    if (!group) return;
    const LocalisationManager* manager = LocalisationManager::Exists() ? LocalisationManager::Instance() : nullptr;
    const bool rightToLeft = manager && manager->GlobalBidiMode() == BidiMode::RightToLeft;
    // Left when exactly one or none of the two conditions would flip it: a left-aligned group
    // gives false == false, so left, in English, and true == false, so right, in Arabic. Without a
    // manager the language counts as left-to-right.
    const bool left = rightToLeft == (m_justifyMode == JustifyModes::RightAlignedInEnglish);
    group->SetChildAlignment(SwitchSide(group->childAlignment(), left));
    if (ILayoutRebuilder* rebuilder = m_layoutRebuilder.get()) rebuilder->RebuildLayout();
}

}  // namespace Vitrel::UI
