#pragma once
// Shows one tip, chosen at random from its keys, each time its scene loads.
#include <memory>

#include "core/BaseSingleton.h"
#include "engine/runtime/Ref.h"
#include "ui/localisation/LocaliseSmartText.h"
#include "ui/menus/tips/TipsKeys.h"

namespace Vitrel::UI {

class TipsManager final : public Engine::Cloneable<TipsManager, Corvane::Core::SceneSingleton<TipsManager>> {
public:
    // Authored.
    Engine::Ref<Corvane::UI::Localisation::LocaliseSmartText> m_localise;
    std::shared_ptr<TipsKeys> m_keys;

    TipsManager() = default;
    TipsManager(const TipsManager& other) : Cloneable(other), m_localise(other.m_localise), m_keys(other.m_keys) {}

    void Awake() override;
    // The tip shown, -1 before one is chosen or without keys.
    int CurrentTipIndex() const { return m_currentTipIndex; }

private:
    int m_currentTipIndex = -1;
};

}  // namespace Vitrel::UI
