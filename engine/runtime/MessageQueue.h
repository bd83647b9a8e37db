#pragma once
// Messages from any thread to named scene objects, delivered on the main
// thread in the first step of the frame: each goes to every component of the
// first active object with that name that has a handler for the method.
#include <mutex>
#include <string>
#include <vector>

namespace Engine {

class MessageQueue {
public:
    struct Message {
        std::string objectName;
        std::string method;
        std::string argument;
    };

    void Post(Message message);  // thread-safe
    // Delivers what was posted before the call; later posts wait a frame.
    void Deliver();
    void Clear();
    size_t PendingCount() const;

private:
    mutable std::mutex m_mutex;
    std::vector<Message> m_queue;
};

}  // namespace Engine
