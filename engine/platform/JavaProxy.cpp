#include "engine/platform/JavaProxy.h"

namespace Engine {

bool JavaProxy::Deliver(const std::string& method, const JavaArgs& arguments, JavaValue* result) {
    std::lock_guard lock(m_mutex);
    if (m_detached) return false;
    JavaValue answer = Invoke(method, arguments);
    if (result) *result = std::move(answer);
    return true;
}

void JavaProxy::Detach() {
    std::lock_guard lock(m_mutex);
    m_detached = true;
}

bool JavaProxy::IsDetached() const {
    std::lock_guard lock(m_mutex);
    return m_detached;
}

bool DeliverToProxy(const std::weak_ptr<JavaProxy>& proxy, const std::string& method, const JavaArgs& arguments) {
    std::shared_ptr<JavaProxy> target = proxy.lock();
    return target && target->Deliver(method, arguments);
}

}  // namespace Engine
