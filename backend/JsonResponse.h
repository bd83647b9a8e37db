#pragma once
// A response whose body is a JSON object. An answer that is not a JSON
// object at all (a captive portal's page, a proxy's error page) is a
// failed call with a clear error, never a success without data.
#include <optional>

#include "backend/AResponse.h"
#include "backend/MessageDispatcher.h"
#include "base/Exceptions.h"
#include "core/json/JSON.h"

namespace Corvane::RequestManager {

template <typename TErrorEnum>
class JsonResponse : public AResponse<TErrorEnum> {
public:
    const Core::JSONObject* ResponseData() const override { return m_responseData ? &*m_responseData : nullptr; }
    std::string MimeType() const override { return "application/json"; }

    void Complete() override {
        if (this->IsComplete()) return;
        if (m_responseData && !m_responseData->Empty())
            MessageDispatcher::Instance().OnMessageReceived(&*m_responseData);
        this->MarkComplete();
    }

    // The description of a status for an answer that is not a JSON object.
    static std::string NotJsonDescription(const Engine::WebRequest& request) {
        const std::string* type = request.GetResponseHeader("Content-Type");
        return Base::Format("The server's answer is not a JSON object (HTTP {0}, content type \"{1}\")",
                            request.ResponseCode(), type != nullptr ? *type : std::string());
    }

protected:
    // Parses the body into m_responseData. Answers false when there is a
    // body that is not a JSON object.
    bool ReadBody() {
        m_responseData.reset();
        const std::vector<uint8_t>& data = this->WebRequest()->DownloadedData();
        if (data.empty()) return true;
        Core::JSONValue tree = Core::JSON::Deserialise(std::span<const uint8_t>(data));
        if (!tree.IsObject()) return false;
        m_responseData = std::move(tree.AsObject());
        return true;
    }

    // The "error" member as an object, or null when there is none; any
    // other kind of value is a malformed answer raised to the caller.
    const Core::JSONObject* ErrorMember() const {
        const Core::JSONValue* error = m_responseData ? m_responseData->Find("error") : nullptr;
        if (error == nullptr) return nullptr;
        if (!error->IsObject()) throw Base::InvalidCastException("The answer's \"error\" member is not an object");
        return &error->AsObject();
    }

    std::optional<ResponseStatus<TErrorEnum>> ParseResponse() override {
        if (!ReadBody())
            return ResponseStatus<TErrorEnum>(NotJsonDescription(*this->WebRequest()), ResponseErrorType::ResponseError,
                                              int32_t{0});
        const Core::JSONObject* error = ErrorMember();
        if (error == nullptr) return std::nullopt;
        const Core::JSONValue* message = error->Find("message");
        return ResponseStatus<TErrorEnum>(message != nullptr && message->IsString() ? message->AsString() : "",
                                          ResponseErrorType::ResponseError, int32_t{0});
    }

    std::optional<Core::JSONObject> m_responseData;
};

}  // namespace Corvane::RequestManager
