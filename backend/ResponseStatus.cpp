/*
 * Turns the two status enums into their names, or into a decimal number for a value without a
 * name.
 */
#include "backend/ResponseStatus.h"

namespace Corvane::RequestManager {

std::string ToString(ResponseErrorType type) {
    switch (type) {
        case ResponseErrorType::NoError: return "NoError";
        case ResponseErrorType::ResponseError: return "ResponseError";
        case ResponseErrorType::NetworkError: return "NetworkError";
        case ResponseErrorType::Timeout: return "Timeout";
    }
    // Reached when an integer cast to the enum matches no case: 7 gives "7". Having no default
    // label lets compilers warn about an enumerator left out.
    return std::to_string(static_cast<int32_t>(type));
}

std::string ToString(ErrorResponses verdict) {
    switch (verdict) {
        case ErrorResponses::Continue: return "Continue";
        case ErrorResponses::Retry: return "Retry";
        case ErrorResponses::Fatal: return "Fatal";
    }
    return std::to_string(static_cast<int32_t>(verdict));
}

}  // namespace Corvane::RequestManager
