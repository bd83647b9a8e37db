#pragma once
// Owns the tutorial's on-screen guides: the darkenator and the arrows.
// Everything is hidden from the moment it wakes. A copy that wakes while
// the kept one lives (its scene loaded again) removes its own object.
#include "core/BaseSingleton.h"

namespace Corvane::Tutorial {

class TutorialArrowController;
class TutorialDarkenator;

class TutorialViewController : public Engine::Cloneable<TutorialViewController, Core::Singleton<TutorialViewController>> {
public:
    void Awake() override;
    void OnDestroy() override;

    TutorialDarkenator* Darkenator() const { return m_darkenator; }
    TutorialArrowController* Arrows() const { return m_arrows; }

    virtual void HideAll();

    static void RegisterContentType();

    TutorialDarkenator* m_darkenator = nullptr;
    TutorialArrowController* m_arrows = nullptr;
};

}  // namespace Corvane::Tutorial
