#include "engine/platform/NetworkStateReceiver.h"

#include <atomic>
#include <mutex>

#include "engine/runtime/Application.h"

namespace Engine {
namespace {
std::atomic<bool> s_connected{true};
std::mutex s_mutex;
std::string& Name() {
    static std::string name;
    return name;
}
}  // namespace

bool NetworkStateReceiver::IsConnected() { return s_connected.load(); }

void NetworkStateReceiver::SetReceiverName(const std::string& objectName) {
    std::lock_guard lock(s_mutex);
    Name() = objectName;
}

const std::string& NetworkStateReceiver::ReceiverName() {
    std::lock_guard lock(s_mutex);
    return Name();
}

void NetworkStateReceiver::SetConnected(bool connected) {
    s_connected.store(connected);
    std::string name;
    {
        std::lock_guard lock(s_mutex);
        name = Name();
    }
    Application* app = Application::Current();
    if (app && !name.empty()) app->SendMessage(name, "OnNetworkConnectivityChanged", connected ? "true" : "false");
}

}  // namespace Engine
