#pragma once
// The ears of the scene. Sound is not positioned, so the listener carries
// the global output volume only.
#include "engine/runtime/Component.h"

namespace Engine {

class AudioListener : public Cloneable<AudioListener> {
public:
    // Output volume for everything, 0 to 1.
    static float volume();
    static void SetVolume(float value);
};

}  // namespace Engine
