#pragma once
// How an inbox message tells the server it was read: the inbox service
// that built it confirms the read.
#include <memory>

#include "base/Task.h"

namespace Corvane::Zephron::Services {

class Message;

class IMessageMarkReadService {
public:
    virtual ~IMessageMarkReadService() = default;

    // True when the server confirmed. The message's fields are read before
    // the call first waits, so the message need not outlive the call.
    virtual Base::Task<bool> MarkMessageRead(const Message& message) = 0;
    // Expires when the service goes, so a message kept longer than its
    // service answers false instead of calling it.
    virtual std::weak_ptr<bool> MarkReadAliveToken() const = 0;
};

}  // namespace Corvane::Zephron::Services
