/*
 * Enabling saves the current _ZTest before overwriting it; disabling writes back what the last
 * enable saved.
 */
#include "shell/visuals/ZTestSetter.h"

namespace Vitrel {

void ZTestSetter::OnEnable() {
    if (!m_material) return;
    m_savedValue = m_material->GetFloat("_ZTest");
    m_material->SetFloat("_ZTest", static_cast<float>(m_value));
}

void ZTestSetter::OnDisable() {
    if (m_material) m_material->SetFloat("_ZTest", m_savedValue);
}

}  // namespace Vitrel
