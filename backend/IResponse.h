#pragma once
// What the request manager hands back for a call: a completed response
// (successful or not) or an aborted one (never successful, no status).
#include <memory>
#include <string>

#include "backend/ResponseStatus.h"
#include "core/json/JSONValue.h"
#include "engine/net/WebRequest.h"

namespace Corvane::RequestManager {

template <typename TErrorEnum>
class IResponse {
public:
    virtual ~IResponse() = default;

    virtual bool IsSuccessful() const = 0;
    // The parsed answer object, or null (no body, not JSON, or a response
    // kind that keeps raw bytes).
    virtual const Core::JSONObject* ResponseData() const = 0;
    // The status of the attempt, or null when there is none (aborted).
    virtual const ResponseStatus<TErrorEnum>* Status() const = 0;
    virtual std::string MimeType() const = 0;
    virtual void HandleResponse(std::shared_ptr<Engine::WebRequest> webRequest, bool isTimedOut, float runTime) = 0;
    virtual void Abort() = 0;
    virtual void Complete() = 0;
};

}  // namespace Corvane::RequestManager
