#pragma once
// How services and game code reach the backend's services: by class.
#include <functional>
#include <memory>

#include "backend/OnlineService.h"

namespace Corvane::Zephron {

class IOnlineServiceManager {
public:
    virtual ~IOnlineServiceManager() = default;

    // The first service, in construction order, that is a T; null when none.
    template <typename T>
    T* GetService() const {
        return dynamic_cast<T*>(FindService([](const OnlineService& s) { return dynamic_cast<const T*>(&s) != nullptr; }));
    }
    // Adds a service; started at once when the manager already runs others.
    template <typename T>
    void AddService(std::shared_ptr<T> service) {
        AddOnlineService(std::move(service));
    }

    // The first service, in construction order, that matches; null when none.
    virtual OnlineService* FindService(const std::function<bool(const OnlineService&)>& matches) const = 0;
    virtual void AddOnlineService(std::shared_ptr<OnlineService> service) = 0;
};

}  // namespace Corvane::Zephron
