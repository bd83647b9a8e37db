#include "core/platform/Screenshot.h"

#include "base/Format.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Debug.h"

namespace Corvane::Core {

void Screenshot::GetScreenShot(Engine::Rect screenshotAreaZeroToOne, float constrainAspectRatio, Callback callback) {
    StartCoroutine(DoScreenShot(screenshotAreaZeroToOne, constrainAspectRatio, std::move(callback)));
}

Engine::Rect Screenshot::CaptureArea(Engine::Rect area, float r, int screenWidth, int screenHeight) {
    const float W = static_cast<float>(screenWidth), H = static_cast<float>(screenHeight);
    float x0 = area.x * W, y0 = area.y * H;
    float x1 = (area.x + area.width) * W, y1 = (area.y + area.height) * H;
    float w = x1 - x0, h = y1 - y0;
    if (r > 0 && h > 0) {
        const float ratio = w / h;
        if (r > ratio) {
            const float newHeight = w / r;
            Engine::Debug::Log(Base::Format("Constrain ratio from {0} to {1} : height {2} to {3}", ratio, r, h, newHeight));
            y0 += (h - newHeight) / 2;
            y1 = y0 + newHeight;
            h = newHeight;
        } else if (r < ratio) {
            const float newWidth = r * h;
            Engine::Debug::Log(Base::Format("Constrain ratio from {0} to {1} : width {2} to {3}", ratio, r, w, newWidth));
            x0 += (w - newWidth) / 2;
            x1 = x0 + newWidth;
            w = newWidth;
        }
    }
    Engine::Debug::Log(Base::Format("DoScreenShot captures pixels... x: {0} to {1}, y: {2} to {3}\n -> Texture size is {4} by {5}",
                                    x0, x1, y0, y1, w, h));
    return Engine::Rect(x0, y0, w, h);
}

Base::Routine Screenshot::DoScreenShot(Engine::Rect area, float constrainAspectRatio, Callback callback) {
    co_yield Base::WaitForEndOfFrame{};
    const Engine::Rect pixels = CaptureArea(area, constrainAspectRatio, Engine::Screen::width(), Engine::Screen::height());
    const int width = static_cast<int>(pixels.width), height = static_cast<int>(pixels.height);
    // An empty or inverted region gives no image to read into.
    if (width <= 0 || height <= 0) {
        Engine::Debug::LogWarning("DoScreenShot: the capture area is empty");
        if (callback) callback(nullptr);
        co_return;
    }
    auto texture = Engine::Texture2D::Create(width, height);
    texture->ReadPixels(Engine::Rect(pixels.x, pixels.y, static_cast<float>(width), static_cast<float>(height)), 0, 0);
    texture->Apply();
    if (callback) callback(texture);
}

}  // namespace Corvane::Core
