#pragma once
// Joins the splash and the start-up: the maker's card starts the start-up;
// once the cards have ended and the start-up is done it raises Done (the
// first screen starts) and hides the splash, which then removes itself.
#include "base/Delegate.h"
#include "base/Event.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"

namespace Vitrel {

class SplashShower;

class SplashScreenController : public Engine::Cloneable<SplashScreenController, Engine::Behaviour> {
public:
    // The card whose showing starts the start-up.
    static constexpr const char* START_UP_CARD = "SplashItemCorvane";

    Base::Event<> Done;

    void Awake() override;
    void OnDestroy() override;
    // The start-up's done callback.
    void OnReloaderInitDone();

    SplashShower* _splashShower = nullptr;
    bool _previewShowed = false;
    bool _initDone = false;

    static void RegisterContent();

private:
    void OnSplashShown(std::string name);
    void OnCompleted();
    void OnHidden();
    void TryFinish();
    void Unsubscribe();

    Engine::Ref<SplashShower> m_shower;  // the player may go first when the scene unloads
    Base::Delegate<void(std::string)> m_shown;
    Base::Action m_completed;
    Base::Action m_hidden;
    bool m_completedWarned = false;
};

}  // namespace Vitrel
