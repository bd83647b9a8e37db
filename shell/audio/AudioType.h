#pragma once
// What kind of audio an entry is (which system plays it) and the music
// priorities (a smaller number is a higher priority).
#include <cstdint>

namespace Vitrel::Audio {

enum class AudioType : int32_t { None = 0, Music = 1, Sound = 2, Effect = 3, Bosses = 4, All = 8 };

enum class AudioPriority : int32_t { High = 1, Normal = 2, Low = 3 };

const char* ToString(AudioType type);

}  // namespace Vitrel::Audio
