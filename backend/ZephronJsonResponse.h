#pragma once
// Every backend answer, whatever its content type, is read as one JSON
// object; an error body {"error": {"code": n, "message": text}} at any
// HTTP status gives a ResponseError status with that code.
#include "backend/Error.h"
#include "backend/JsonResponse.h"
#include "backend/ResponseHandlerRegistry.h"

namespace Corvane::Zephron {

class ZephronJsonResponse : public RequestManager::JsonResponse<Error> {
protected:
    std::optional<RequestManager::ResponseStatus<Error>> ParseResponse() override;
};

class ZephronResponseHandlerRegistry : public RequestManager::ResponseHandlerRegistry<Error> {
protected:
    void RegisterDefaultResponseHandlers() override;
    ResponsePtr CreateFallbackHandler() override;
};

}  // namespace Corvane::Zephron
