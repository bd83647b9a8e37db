#include "platform/sdk/LumoraGamesSdk.h"

#include <atomic>
#include <memory>
#include <mutex>

#include "platform/sdk/SdkProvider.h"

namespace Lumora::Games {
namespace {

struct Facade {
    std::mutex lock;
    std::atomic<ILumoraGamesSdk*> instance{nullptr};
    std::unique_ptr<ILumoraGamesSdk> SdkInstance;  // owns instance
};

Facade& F() {
    static Facade s_facade;
    return s_facade;
}

}  // namespace

ILumoraGamesSdk& LumoraGamesSdk::Instance() {
    Facade& f = F();
    if (ILumoraGamesSdk* sdk = f.instance.load(std::memory_order_acquire)) return *sdk;
    std::lock_guard lock(f.lock);
    if (!f.SdkInstance) {
        f.SdkInstance = std::make_unique<LumoraGamesSdkInternal>(SdkProvider::GetSdk());
        f.instance.store(f.SdkInstance.get(), std::memory_order_release);
    }
    return *f.SdkInstance;
}

void LumoraGamesSdk::ResetForTests() {
    Facade& f = F();
    std::lock_guard lock(f.lock);
    f.instance.store(nullptr, std::memory_order_release);
    f.SdkInstance.reset();
}

}  // namespace Lumora::Games
