#pragma once
// The backend's names for the request option bits.
#include <cstdint>

#include "backend/Request.h"

namespace Corvane::Zephron {

enum class ZephronRequestOptions : int32_t {
    None = 0,
    RequireAuth = 1,
    OneAtATime = 2,
    AutoRetry = 4,
    // The arguments are sent alone, without the signed envelope.
    NoVerification = 8,
};

VITREL_FLAGS(ZephronRequestOptions)

inline RequestManager::Request::Options ToRequestOptions(ZephronRequestOptions options) {
    return static_cast<RequestManager::Request::Options>(static_cast<int32_t>(options));
}

}  // namespace Corvane::Zephron
