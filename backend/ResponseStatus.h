#pragma once
// The status of one ended attempt: what kind of failure (if any), the
// server's error code, the error text and the HTTP status code.
#include <cstdint>
#include <string>

#include "base/Format.h"

namespace Corvane::RequestManager {

enum class ResponseErrorType : int32_t { NoError = 0, ResponseError = 1, NetworkError = 2, Timeout = 3 };

// The error policy's verdict on an attempt.
enum class ErrorResponses : int32_t { Continue = 0, Retry = 1, Fatal = 2 };

std::string ToString(ResponseErrorType type);
std::string ToString(ErrorResponses verdict);

template <typename TErrorEnum>
class ResponseStatus {
public:
    ResponseStatus(std::string description, ResponseErrorType errorType, TErrorEnum code)
        : m_description(std::move(description)), m_errorType(errorType), m_responseErrorCode(code) {}
    ResponseStatus(std::string description, ResponseErrorType errorType, int32_t code)
        : ResponseStatus(std::move(description), errorType, static_cast<TErrorEnum>(code)) {}

    int64_t HttpStatusCode() const { return m_httpStatusCode; }
    void SetHttpStatusCode(int64_t code) { m_httpStatusCode = code; }
    TErrorEnum ResponseErrorCode() const { return m_responseErrorCode; }
    ResponseErrorType ErrorType() const { return m_errorType; }
    const std::string& Description() const { return m_description; }

    std::string ToString() const {
        return Base::Format("HttpStatusCode: {0}, ErrorType: {1}, ResponseErrorCode: {2}, Description: {3}",
                            m_httpStatusCode, m_errorType, m_responseErrorCode, m_description);
    }

private:
    int64_t m_httpStatusCode = 0;
    std::string m_description;
    ResponseErrorType m_errorType;
    TErrorEnum m_responseErrorCode;
};

}  // namespace Corvane::RequestManager
