#pragma once
// Hands the animation events of an animator below the results screen (the
// credits counter's drain) to the screen: clips call only the components
// of their own animator's object.
#include "engine/animation/AnimationTarget.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"

namespace Vitrel::UI {

class ResultsScreen;

class ResultsEventRelay final : public Engine::Cloneable<ResultsEventRelay>, public Engine::AnimationTarget {
public:
    void Awake() override;

    // Authored.
    Engine::Ref<ResultsScreen> m_screen;
};

}  // namespace Vitrel::UI
