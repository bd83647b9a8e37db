#pragma once
// The game's web transport: every request is an easy handle on one libcurl
// multi handle, advanced without blocking by Poll() from the frame loop.
// TLS peer and host verification stay on; only http and https are spoken.
#include <memory>

#include "engine/net/IWebTransport.h"

namespace Engine {

class CurlWebTransport final : public IWebTransport {
public:
    CurlWebTransport();
    ~CurlWebTransport() override;
    CurlWebTransport(const CurlWebTransport&) = delete;
    CurlWebTransport& operator=(const CurlWebTransport&) = delete;

    void Begin(WebRequest& request) override;
    void Cancel(WebRequest& request) override;
    size_t Poll() override;
    size_t WaitAndPoll(int timeoutMs) override;
    size_t ActiveCount() const override;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace Engine
