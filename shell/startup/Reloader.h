#pragma once
// Runs the start-up: the splash creates it once its maker card has shown;
// it feeds the start-up data to a queue initializer and, when the queue and
// the splash have both ended, starts the screen manager and goes away. A
// failed start-up is logged and keeps the reloader, so no second one starts.
#include <exception>
#include <functional>
#include <memory>

#include "base/Delegate.h"
#include "engine/runtime/Ref.h"
#include "shell/startup/IInitTask.h"
#include "shell/startup/Services.h"

namespace Vitrel {
class CreateServicesTask;
class SplashScreenController;
}

namespace Vitrel::Initialize {

class Reloader {
public:
    // Does nothing while a reloader exists.
    static void Create(std::function<void()> onDoneInitCallback);
    static bool IsExist() { return static_cast<bool>(_instance); }
    // The running reloader; null when there is none.
    static Reloader* Instance() { return _instance.get(); }
    // Drops any reloader, failed ones included (tests run many start-ups).
    static void ResetForTests() { _instance.reset(); }

    // The bag of the finished start-up; null before it finished.
    const std::shared_ptr<Vitrel::Services>& Services() const { return m_services; }

    ~Reloader();

private:
    explicit Reloader(std::function<void()> onDoneInitCallback);
    void Initialize();
    void OnInitDone(Mirel::Common::IEnvironmental* environment);
    void OnInitError(Mirel::Initialize::TaskPtr task, std::exception_ptr error);
    void StartScene();
    void Dispose();

    static inline std::shared_ptr<Reloader> _instance;

    std::shared_ptr<Mirel::Initialize::IInitializer<Mirel::Initialize::IInitTask>> _initializer;
    std::function<void()> _onDoneInitCallback;
    Mirel::Common::IEnvironmental* _environment = nullptr;
    // Keeps the bag alive from the end of the queue to the first screen.
    std::shared_ptr<Vitrel::Services> m_services;
    std::shared_ptr<CreateServicesTask> m_servicesTask;
    Engine::Ref<SplashScreenController> m_splash;
    Base::Action m_startScene;
};

}  // namespace Vitrel::Initialize
