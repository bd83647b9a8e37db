#pragma once
// The immediate-mode GUI's colour state: the tint of everything drawn in the
// GUI pass (OnGUI) and the tint of text and icons on top of it. Code changes
// it around the controls it draws and puts it back after. White (no tint)
// until set. Main thread only.
#include "engine/runtime/Color.h"

namespace Engine {

class GUI {
public:
    static Color color();
    static void SetColor(Color colour);
    static Color contentColor();
    static void SetContentColor(Color colour);
};

}  // namespace Engine
