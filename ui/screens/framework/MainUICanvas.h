#pragma once
// The canvas every screen is instantiated under; placed in the "Entry" scene
// and gone with it.
#include "core/BaseSingleton.h"

namespace Engine {
class Canvas;
}

namespace Vitrel::UI {

class MainUICanvas final : public Engine::Cloneable<MainUICanvas, Corvane::Core::SceneSingleton<MainUICanvas>> {
public:
    Engine::Canvas* Canvas() const { return m_canvas; }

    static void RegisterContentType();

private:
    Engine::Canvas* m_canvas = nullptr;
};

}  // namespace Vitrel::UI
