#pragma once
// Listening to the menu answers of both players: one handler on Submit and
// Cancel of player one's and player two's menu input (four subscriptions),
// removed together. The popups of the hint actions are answered this way.
#include "base/Delegate.h"

namespace Vitrel {
class IInputProvider;
class IUIInput;
}  // namespace Vitrel

namespace Vitrel::UI::Actions {

class BothPlayersListener {
public:
    using Handler = Base::Delegate<void()>;

    BothPlayersListener() = default;
    BothPlayersListener(const BothPlayersListener&) = delete;
    BothPlayersListener& operator=(const BothPlayersListener&) = delete;
    ~BothPlayersListener() { Stop(); }

    // Replaces an earlier listening. A null provider or input is skipped.
    void Listen(IInputProvider* inputs, Handler handler);
    void Stop();
    bool Listening() const { return m_listening; }

private:
    IUIInput* m_inputs[2] = {nullptr, nullptr};
    Handler m_handler;
    bool m_listening = false;
};

}  // namespace Vitrel::UI::Actions
