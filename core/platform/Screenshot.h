#pragma once
// Captures a region of the drawn screen into a texture at the end of the
// frame. The region is in fractions of the screen; a positive aspect ratio
// trims it, centred, to that width-to-height ratio.
#include <functional>
#include <memory>

#include "base/Routine.h"
#include "core/BaseSingleton.h"
#include "engine/runtime/Rect.h"

namespace Engine {
class Texture2D;
}

namespace Corvane::Core {

class Screenshot : public Singleton<Screenshot> {
public:
    using Callback = std::function<void(std::shared_ptr<Engine::Texture2D>)>;

    // Starts the capture on the singleton; the callback (when given) gets
    // the image after this frame is drawn.
    void GetScreenShot(Engine::Rect screenshotAreaZeroToOne, float constrainAspectRatio, Callback callback);

    // The pixel rectangle of a capture (origin bottom-left), with the
    // console lines that report it.
    static Engine::Rect CaptureArea(Engine::Rect area, float constrainAspectRatio, int screenWidth, int screenHeight);

private:
    Base::Routine DoScreenShot(Engine::Rect area, float constrainAspectRatio, Callback callback);
};

}  // namespace Corvane::Core
