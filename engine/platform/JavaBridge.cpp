#include "engine/platform/JavaBridge.h"

#include <mutex>

#include "engine/platform/DefaultStandIns.h"
#include "engine/platform/InProcessJavaBridge.h"

namespace Engine {
namespace {

struct CurrentBridge {
    std::mutex mutex;
    std::shared_ptr<JavaBridge> bridge;
};

CurrentBridge& S() {
    static CurrentBridge s_current;
    return s_current;
}

}  // namespace

JavaBridge& JavaBridge::Current() { return *CurrentShared(); }

std::shared_ptr<JavaBridge> JavaBridge::CurrentShared() {
    CurrentBridge& s = S();
    std::lock_guard lock(s.mutex);
    if (!s.bridge) {
        auto bridge = std::make_shared<InProcessJavaBridge>();
        InstallDefaultStandIns(*bridge);
        s.bridge = std::move(bridge);
    }
    return s.bridge;
}

std::shared_ptr<JavaBridge> JavaBridge::SetCurrent(std::shared_ptr<JavaBridge> bridge) {
    CurrentBridge& s = S();
    std::lock_guard lock(s.mutex);
    s.bridge.swap(bridge);
    return bridge;
}

}  // namespace Engine
