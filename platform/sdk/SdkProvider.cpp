#include "platform/sdk/SdkProvider.h"

#include <atomic>
#include <mutex>

#include "engine/content/ContentType.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "platform/sdk/AndroidSdk.h"
#include "platform/sdk/LmLog.h"
#include "platform/sdk/LumoraGamesSdk.h"
#include "platform/sdk/ResponseManager.h"

namespace Lumora::Games {
namespace {

struct ProviderState {
    std::mutex initializationLock;
    std::atomic<IPlatformSdk*> platformSdk{nullptr};
    std::unique_ptr<IPlatformSdk> _platformSdkImpl;  // owns platformSdk
    std::mutex threadMutex;
    std::thread::id mainThread;
    Engine::Ref<SdkProvider> kept;  // main thread only
};

ProviderState& S() {
    static ProviderState s_state;
    return s_state;
}

}  // namespace

IPlatformSdk& SdkProvider::GetSdk() {
    if (IPlatformSdk* sdk = S().platformSdk.load(std::memory_order_acquire)) return *sdk;
    InitializeSdkImpl();
    return *S().platformSdk.load(std::memory_order_acquire);
}

void SdkProvider::InitializeSdkImpl() {
    ProviderState& s = S();
    std::lock_guard lock(s.initializationLock);
    if (s.platformSdk.load(std::memory_order_relaxed)) return;
    if (Engine::Application::Platform() == Engine::RuntimePlatform::Android)
        s._platformSdkImpl = std::make_unique<AndroidSdk>();
    else
        s._platformSdkImpl = std::make_unique<PlatformSdk>();
    // Stored first, so code run by the crash-reporter set-up already sees it.
    s.platformSdk.store(s._platformSdkImpl.get(), std::memory_order_release);
    s._platformSdkImpl->SetupCrashReporter();
}

std::thread::id SdkProvider::GetMainThread() {
    std::lock_guard lock(S().threadMutex);
    return S().mainThread;
}

void SdkProvider::Awake() {
    ProviderState& s = S();
    {
        std::lock_guard lock(s.threadMutex);
        s.mainThread = std::this_thread::get_id();
    }
    if (s.kept && s.kept.get() != this) {
        LmLog::Log("SdkProvider on " + gameObject()->name() + ": the pump already runs; this copy removes itself");
        Engine::Object::Destroy(gameObject());
        return;
    }
    // Kept before the back end is made: should making it fail, the pump
    // still runs and the failure is reported where it happens.
    s.kept = this;
    Engine::Object::DontDestroyOnLoad(gameObject());
    GetSdk();
    LmLog::Log("SdkProvider created on " + gameObject()->name());
}

void SdkProvider::Update() {
    if (S().kept.get() != this) return;  // a copy waiting for its removal
    ResponseManager::DispatchResponseOnUiThread();
    GetSdk().NotifyUpdate();
}

void SdkProvider::RegisterContent() { Engine::ContentType<SdkProvider>("Lumora.Games.SdkProvider"); }

void SdkProvider::ResetForTests() {
    ProviderState& s = S();
    LumoraGamesSdk::ResetForTests();  // first: the facade's lock is never held under the provider's
    std::unique_ptr<IPlatformSdk> previous;
    {
        std::lock_guard lock(s.initializationLock);
        s.platformSdk.store(nullptr, std::memory_order_release);
        previous = std::move(s._platformSdkImpl);
    }
    {
        std::lock_guard lock(s.threadMutex);
        s.mainThread = {};
    }
    s.kept.reset();
}

}  // namespace Lumora::Games
