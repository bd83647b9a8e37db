#pragma once
// The on-screen touch controls' layout. The layout itself comes with the
// touch controls; so far the class holds only the player's setting that
// hides the sticks, which the settings saver keeps in step with the
// controls document.
namespace Vitrel::Input {

class TouchInputLayout {
public:
    // While true the move and gust/suck sticks are not shown.
    static inline bool HideSticks = false;
};

}  // namespace Vitrel::Input
