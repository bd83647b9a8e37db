#pragma once
// What the focus rule needs of the content of the screen on top: running
// that screen's pause. The screen stack's content data implements it.
namespace Vitrel::Input {

class IUIContentData {
public:
    virtual ~IUIContentData() = default;
    // Runs the screen's pause actions in order.
    virtual void Pause() = 0;
};

}  // namespace Vitrel::Input
