#pragma once
// A plain singleton: one T created on first access and disposed explicitly.
//
//     class SessionManager : public Corvane::Core::SimpleSingleton<SessionManager> { ... };
#include <memory>
#include <string>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "engine/runtime/ComponentType.h"

namespace Corvane::Core {

namespace SingletonDetail {
// "Corvane::Core::SessionManager" -> "Corvane.Core.SessionManager".
std::string DottedName(const std::type_info& type);
}  // namespace SingletonDetail

template <typename T>
class SimpleSingleton {
public:
    virtual ~SimpleSingleton() = default;

    static T* Instance() {
        if (!s_instance) s_instance = std::make_unique<T>();
        return s_instance.get();
    }
    static bool Exists() { return s_instance != nullptr; }

    // Disposes the held instance and forgets it; the next Instance() builds a new one.
    static void Destroy() {
        std::unique_ptr<T> held = std::move(s_instance);
        if (held) held->Dispose();
    }

    virtual void Dispose() {}

protected:
    // Guards against a second instance; does not register this one.
    SimpleSingleton() {
        if (s_instance) {
            throw Base::InvalidOperationException(Base::Format(
                "Singleton {0} already exist! Are you trying to instantiate it manually?", SingletonDetail::DottedName(typeid(T))));
        }
    }

private:
    inline static std::unique_ptr<T> s_instance;
};

}  // namespace Corvane::Core
