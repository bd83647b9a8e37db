#pragma once
// The first-generation continue countdown: the continue title, the count
// caption and the credits left. Its animation reports the count reaching
// zero and the end of the final animation.
#include <memory>

#include "base/Event.h"
#include "engine/animation/AnimationTarget.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "localisation/IRxLocale.h"

namespace Engine {
class MeshTextLabel;
}

namespace Vitrel::UI {

class LocalizedTextLabel;

class ContinueCountScreen final : public Engine::Cloneable<ContinueCountScreen>, public Engine::AnimationTarget {
public:
    using Locale = std::shared_ptr<Mirel::Localization::IRxLocale>;

    ContinueCountScreen() = default;
    // Handlers are not copied.
    ContinueCountScreen(const ContinueCountScreen& other)
        : Engine::Cloneable<ContinueCountScreen>(other),
          Engine::AnimationTarget(),
          _continueLabel(other._continueLabel),
          _continuesCountLabel(other._continuesCountLabel),
          _creditsLabel(other._creditsLabel) {}

    void Show(const Locale& continueLocale, const Locale& countLocale, int credits);
    // Animation events.
    void OnZeroCountTriggered();
    void OnZeroCountAnimEnded();

    // The countdown's clip calls the two events by name.
    void Awake() override;

    static void RegisterContentType();

    Base::Event<> CountedToZero;
    Base::Event<> ZeroCountedFinalAnimEnded;

    Engine::Ref<LocalizedTextLabel> _continueLabel;
    Engine::Ref<LocalizedTextLabel> _continuesCountLabel;
    Engine::Ref<Engine::MeshTextLabel> _creditsLabel;
};

}  // namespace Vitrel::UI
