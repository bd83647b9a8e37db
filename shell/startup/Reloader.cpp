/*
 * Drives one start-up from building the task data to opening the first screen. Create starts the
 * initializer; its Done event leads to OnInitDone, which subscribes to the splash and reports
 * back, and the splash's Done event leads to StartScene and Dispose. _instance owns the object, so
 * the handlers that may clear it hold a local copy until they return.
 */
#include "shell/startup/Reloader.h"

#include <string>

#include "engine/runtime/Application.h"
#include "engine/runtime/Debug.h"
#include "shell/startup/InitData.h"
#include "shell/startup/InitializerCreator.h"
#include "shell/startup/SplashScreenController.h"
#include "shell/startup/StartupSteps.h"

namespace Vitrel::Initialize {
namespace {
// Rethrowing gives access to the exception behind the pointer. A null pointer gives an empty text,
// and the last catch covers thrown values not derived from std::exception.
std::string MessageOf(const std::exception_ptr& error) {
    if (!error) return "";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "Unknown exception";
    }
}
}  // namespace

void Reloader::Create(std::function<void()> onDoneInitCallback) {
    if (_instance) return;
    // _instance is set before Initialize, because an initializer that finishes during Start calls
    // OnInitDone, which copies _instance to stay alive.
    _instance = std::shared_ptr<Reloader>(new Reloader(std::move(onDoneInitCallback)));
    _instance->Initialize();
}

Reloader::Reloader(std::function<void()> onDoneInitCallback) : _onDoneInitCallback(std::move(onDoneInitCallback)) {
    m_startScene = Base::Action(this, &Reloader::StartScene);
}

Reloader::~Reloader() {
    if (SplashScreenController* splash = m_splash.get()) splash->Done.Remove(m_startScene);
    if (_initializer) _initializer->Dispose();
}

void Reloader::Initialize() {
    _initializer = Mirel::Initialize::InitializerCreator::Create(Mirel::Initialize::InitType::Queue);
    _initializer->Done().Add(Base::Delegate<void(Mirel::Common::IEnvironmental*)>(this, &Reloader::OnInitDone));
    _initializer->Error().Add(
        Base::Delegate<void(Mirel::Initialize::TaskPtr, std::exception_ptr)>(this, &Reloader::OnInitError));
    InitData data;
    m_servicesTask = data.ServicesTask();
    _initializer->Start(data);
}

void Reloader::OnInitDone(Mirel::Common::IEnvironmental* environment) {
    std::shared_ptr<Reloader> keep = _instance;  // the splash may start the scene at once
    _environment = environment;
    if (m_servicesTask) m_services = m_servicesTask->Services();
    if (SplashScreenController* splash = Engine::FindObjectOfType<SplashScreenController>()) {
        m_splash = Engine::Ref<SplashScreenController>(splash);
        // Must come before the callback below: if the cards have already ended, the callback makes
        // the splash raise Done at once, and a later subscription would miss it.
        splash->Done.Add(m_startScene);
    }
    if (_onDoneInitCallback) _onDoneInitCallback();
}

void Reloader::StartScene() {
    std::shared_ptr<Reloader> keep = _instance;
    // A null environment, or one that is not a Services, gives null here and takes the error
    // branch.
    auto* services = dynamic_cast<Vitrel::Services*>(_environment);
    if (services && services->UIManager)
        services->UIManager->Start();
    else
        Engine::Debug::LogError("Start-up ended without a screen manager: no screen can open");
    Dispose();
}

void Reloader::Dispose() {
    if (SplashScreenController* splash = m_splash.get()) splash->Done.Remove(m_startScene);
    m_splash = {};
    if (_initializer) {
        _initializer->Dispose();
        _initializer.reset();
    }
    // The comparison keeps an object that is no longer the current instance from clearing its
    // successor.
    if (_instance.get() == this) _instance.reset();
}

void Reloader::OnInitError(Mirel::Initialize::TaskPtr task, std::exception_ptr error) {
    std::string stack;  // no stack traces are kept here
    Engine::Debug::LogError("Initializations failed on " + (task ? StartupSteps::TypeName(*task) : std::string("null")) +
                            " with message " + MessageOf(error) + " and stack:\n " + stack);
    if (_initializer) {
        _initializer->Dispose();
        _initializer.reset();
    }
}

}  // namespace Vitrel::Initialize
