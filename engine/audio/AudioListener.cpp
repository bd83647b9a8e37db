/*
 * Keeps one global volume, clamped to 0..1 when set, in an atomic that needs no lock.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>
#include <atomic>

namespace Engine {
namespace {
std::atomic<float> s_volume{1.0f};
}

float AudioListener::volume() { return s_volume.load(std::memory_order_relaxed); }
void AudioListener::SetVolume(float value) { s_volume.store(std::clamp(value, 0.0f, 1.0f), std::memory_order_relaxed); }

}  // namespace Engine
