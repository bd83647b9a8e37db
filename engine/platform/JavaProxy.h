#pragma once
// A C++ object that implements a Java interface: the Java side calls its
// methods by name, on threads of its own choosing.
//
// Lifetime: whoever holds the shared_ptr owns the proxy. A Java side that
// keeps a proxy registered (an event listener) holds it weakly, so a proxy
// whose owner has let go is never called: the delivery is dropped. One that
// answers once (a result callback) holds it until it has answered. An owner
// whose proxy forwards into the owner itself calls Detach() in its
// destructor: Detach waits for a call running on another thread and drops
// every later one.
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "engine/platform/JavaValue.h"

namespace Engine {

class JavaProxy {
public:
    explicit JavaProxy(std::string interfaceName) : m_interfaceName(std::move(interfaceName)) {}
    virtual ~JavaProxy() = default;
    JavaProxy(const JavaProxy&) = delete;
    JavaProxy& operator=(const JavaProxy&) = delete;

    // The Java interface this proxy implements.
    const std::string& InterfaceName() const { return m_interfaceName; }

    // One call of an interface method. May run on any thread.
    virtual JavaValue Invoke(const std::string& method, const JavaArgs& arguments) = 0;

    // How the Java side calls the proxy: runs Invoke unless the proxy is
    // detached; false when the call was dropped. Calls of one proxy do not
    // overlap.
    bool Deliver(const std::string& method, const JavaArgs& arguments, JavaValue* result = nullptr);

    void Detach();
    bool IsDetached() const;

private:
    std::string m_interfaceName;
    mutable std::recursive_mutex m_mutex;  // recursive: Invoke may detach its own proxy
    bool m_detached = false;
};

// Calls a proxy that the Java side holds weakly; false when its owner has
// gone or detached it.
bool DeliverToProxy(const std::weak_ptr<JavaProxy>& proxy, const std::string& method, const JavaArgs& arguments);

// A proxy over a function, for callers that need no class of their own.
class FunctionJavaProxy final : public JavaProxy {
public:
    using Handler = std::function<JavaValue(const std::string& method, const JavaArgs& arguments)>;
    FunctionJavaProxy(std::string interfaceName, Handler handler)
        : JavaProxy(std::move(interfaceName)), m_handler(std::move(handler)) {}
    JavaValue Invoke(const std::string& method, const JavaArgs& arguments) override {
        return m_handler ? m_handler(method, arguments) : JavaValue();
    }

private:
    Handler m_handler;
};

}  // namespace Engine
