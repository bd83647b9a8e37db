#pragma once
// What every screen is handed besides its content: the game's context (the
// services and the players' inputs). The framework itself reads nothing of it.

namespace Mirel::UI {

class IUIContext {
public:
    virtual ~IUIContext() = default;
};

}  // namespace Mirel::UI
