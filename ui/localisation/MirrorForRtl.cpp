/*
 * Sets the sign of the object's x scale from the global text direction, on enabling and after each
 * language change while enabled. Disabling only stops listening and leaves the scale as last set.
 */
#include "ui/localisation/MirrorForRtl.h"

#include <cmath>

#include "localisation/LocalisationManager.h"

namespace Corvane::UI::Localisation {

using Corvane::Localisation::BidiMode;
using Corvane::Localisation::LocalisationManager;

void MirrorForRtl::OnEnable() {
    Apply();
    LocalisationManager::OnLanguageChangedEvent.Add(Base::Action(this, &MirrorForRtl::Apply));
}

void MirrorForRtl::OnDisable() {
    LocalisationManager::OnLanguageChangedEvent.Remove(Base::Action(this, &MirrorForRtl::Apply));
}

void MirrorForRtl::Apply() {
    const LocalisationManager* manager = LocalisationManager::Instance();
    const bool rightToLeft = manager && manager->GlobalBidiMode() == BidiMode::RightToLeft;
    Engine::Vector3 scale = transform()->localScale();
    // Taking the absolute value first makes repeated calls harmless: 2 becomes -2 and stays -2,
    // then returns to 2 for left to right. An authored negative x therefore loses its sign.
    // Without a manager the direction counts as left to right.
    scale.x = rightToLeft ? -std::fabs(scale.x) : std::fabs(scale.x);
    transform()->SetLocalScale(scale);
}

}  // namespace Corvane::UI::Localisation
