/*
 * Turns an audio kind into the text of its enumerator name.
 */
#include "shell/audio/AudioType.h"

namespace Vitrel::Audio {

const char* ToString(AudioType type) {
    switch (type) {
        case AudioType::None: return "None";
        case AudioType::Music: return "Music";
        case AudioType::Sound: return "Sound";
        case AudioType::Effect: return "Effect";
        case AudioType::Bosses: return "Bosses";
        case AudioType::All: return "All";
    }
    // Reached by a number without an enumerator, such as 5 cast to AudioType.
    return "";
}

}  // namespace Vitrel::Audio
