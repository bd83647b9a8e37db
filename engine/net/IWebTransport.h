#pragma once
// What carries web requests: the libcurl transport in the game, a scripted
// one in unit tests of the layers above.
#include <cstddef>

namespace Engine {

class WebRequest;

class IWebTransport {
public:
    virtual ~IWebTransport() = default;

    // Starts the exchange. The request stays owned by its caller and must
    // outlive the exchange or be cancelled (its destructor does that).
    virtual void Begin(WebRequest& request) = 0;
    // Forgets a request under way without finishing it.
    virtual void Cancel(WebRequest& request) = 0;
    // Advances every exchange without blocking and finishes those that have
    // ended; returns how many finished. Called once per frame (by the
    // WebRequestSystem in a running application). A completion handler that
    // throws does not keep the others from running; the first exception is
    // passed on after them.
    virtual size_t Poll() = 0;
    // Waits up to timeoutMs for network activity (never past the next due
    // time-out), then polls. For loops that have nothing else to do.
    virtual size_t WaitAndPoll(int timeoutMs) = 0;
    virtual size_t ActiveCount() const = 0;
};

}  // namespace Engine
