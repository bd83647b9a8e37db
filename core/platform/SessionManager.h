#pragma once
// Counts the app's sessions in the program-wide save: one when the counter
// is made, one more on each resume. The count is written to the store's
// memory only; it reaches the file with the store's next explicit save.
#include "base/Delegate.h"
#include "core/SimpleSingleton.h"

namespace Corvane::Core {

class SessionManager : public SimpleSingleton<SessionManager> {
public:
    static constexpr const char* SessionCountKey = "param:sc";

    SessionManager();
    void Dispose() override;

    int SessionCount() const;
    void SetSessionCount(int value);

private:
    void OnApplicationPaused(bool paused);

    Base::Delegate<void(bool)> m_pausedHandler;
};

}  // namespace Corvane::Core
