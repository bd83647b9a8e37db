#pragma once
// A response that keeps the raw answer bytes; used for answers whose
// content type no registered kind handles.
#include <vector>

#include "backend/AResponse.h"

namespace Corvane::RequestManager {

template <typename TErrorEnum>
class DefaultResponse : public AResponse<TErrorEnum> {
public:
    const Core::JSONObject* ResponseData() const override { return nullptr; }
    const std::vector<uint8_t>* RawData() const { return m_responseData.empty() ? nullptr : &m_responseData; }
    std::string MimeType() const override { return "application/octet-stream"; }
    void Complete() override { this->MarkComplete(); }

protected:
    std::optional<ResponseStatus<TErrorEnum>> ParseResponse() override {
        m_responseData = this->WebRequest()->DownloadedData();
        return std::nullopt;
    }
    bool HasLoggableBody() const override { return false; }

private:
    std::vector<uint8_t> m_responseData;
};

}  // namespace Corvane::RequestManager
