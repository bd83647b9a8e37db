#pragma once
// The inbox and poll services on a real request manager against the fake
// backend on 127.0.0.1, each path answering what the test set last.
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "backend/services/ServicesTestSupport.h"
#include "core/json/JSON.h"

namespace Vitrel::Tests {

class LiveOpsTest : public ServicesTest {
protected:
    // Answers `path` with `answer` from now on (every path starts with {}).
    void Answer(const std::string& path, FakeBackendAnswer answer) {
        bool firstTime = false;
        {
            std::lock_guard lock(m_mutex);
            m_answers[path] = std::move(answer);
            firstTime = m_handled.insert(path).second;
        }
        if (firstTime)
            backend.Handle(path, [this, path](const FakeBackendRequest&) {
                std::lock_guard lock(m_mutex);
                return m_answers[path];
            });
    }
    void Answer(const std::string& path, const std::string& body) { Answer(path, FakeBackendAnswer{200, body}); }

    // A member of a JSON object text, parsed.
    static Corvane::Core::JSONObject Object(const std::string& text) {
        return Corvane::Core::JSON::Deserialise(text).AsObject();
    }

    bool Logged(const std::string& text) const { return log.All().find(text) != std::string::npos; }

private:
    std::mutex m_mutex;
    std::map<std::string, FakeBackendAnswer> m_answers;
    std::set<std::string> m_handled;
};

// The GUIDs of a message list, in order.
template <typename List>
std::vector<std::string> Guids(const List& messages) {
    std::vector<std::string> guids;
    for (const auto& message : messages) guids.push_back(message->GUID);
    return guids;
}

}  // namespace Vitrel::Tests
