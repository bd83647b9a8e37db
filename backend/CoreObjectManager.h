#pragma once
// Where services find the backend's request manager and service manager.
// Both are set by the backend manager as it starts and cleared when it goes.
#include "backend/ARequestManager.h"
#include "backend/Error.h"
#include "backend/IOnlineServiceManager.h"

namespace Corvane::Zephron {

struct CoreObjectManager {
    static inline RequestManager::ARequestManager<Error>* ServerConnection = nullptr;
    static inline IOnlineServiceManager* ServiceManager = nullptr;
};

}  // namespace Corvane::Zephron
