#include "backend/ZephronJsonResponse.h"

#include "backend/Helpers.h"

namespace Corvane::Zephron {

using RequestManager::ResponseErrorType;
using RequestManager::ResponseStatus;

std::optional<ResponseStatus<Error>> ZephronJsonResponse::ParseResponse() {
    // A body that is not a JSON object (a captive portal or a proxy's error
    // page) fails the call instead of passing for a success without data.
    if (!ReadBody())
        return ResponseStatus<Error>(NotJsonDescription(*WebRequest()), ResponseErrorType::ResponseError,
                                     Error::HTTPUnhandled);
    const Core::JSONObject* error = ErrorMember();
    if (error == nullptr) return std::nullopt;
    int32_t code = 0;
    std::string message;
    const bool hasCode = Helpers::TryGetNumericValue<int32_t>(*error, "code", 0, code);
    const bool hasMessage = Helpers::TryGetTypedValue(*error, "message", message);
    if (!hasCode || !hasMessage) return std::nullopt;
    return ResponseStatus<Error>(std::move(message), ResponseErrorType::ResponseError, code);
}

void ZephronResponseHandlerRegistry::RegisterDefaultResponseHandlers() {
    RegisterResponseHandler<ZephronJsonResponse>("application/json");
}

ZephronResponseHandlerRegistry::ResponsePtr ZephronResponseHandlerRegistry::CreateFallbackHandler() {
    return std::make_shared<ZephronJsonResponse>();
}

}  // namespace Corvane::Zephron
