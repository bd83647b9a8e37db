#include "ui/menus/tips/TipsManager.h"

#include "base/Random.h"
#include "core/Log.h"
#include "ui/menus/widgets/LogID.h"

namespace Vitrel::UI {

void TipsManager::Awake() {
    SceneSingleton::Awake();
    if (!m_keys) return;
    const int count = static_cast<int>(m_keys->LocalisedTipKeys.size());
    // An asset without keys has nothing to pick from: the label keeps no tip.
    if (count == 0) {
        Corvane::Core::Log::Warning(Vitrel::LogID::UI(), "TipsManager on {0}: the tips asset has no keys, no tip shown",
                                    gameObject()->name());
        return;
    }
    m_currentTipIndex = Base::Random::Range(0, count);
    if (m_localise) m_localise->SetText(m_keys->LocalisedTipKeys[static_cast<size_t>(m_currentTipIndex)]);
}

}  // namespace Vitrel::UI
