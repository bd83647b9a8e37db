/*
 * Registers the canvas component once, however often it is called, and binds the authored
 * "m_canvas" field to its member.
 */
#include "ui/screens/framework/MainUICanvas.h"

#include <mutex>

#include "engine/content/ContentType.h"
#include "engine/ui/Canvas.h"

namespace Vitrel::UI {

void MainUICanvas::RegisterContentType() {
    static std::once_flag s_once;
    std::call_once(s_once, [] {
        Engine::ContentType<MainUICanvas>("Vitrel.UI.MainUICanvas").Field("m_canvas", &MainUICanvas::m_canvas);
    });
}

}  // namespace Vitrel::UI
