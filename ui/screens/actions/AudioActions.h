#pragma once
// Sounds played from the authored lists through their own audio provider
// asset (the running audio controller), not through the actions context.
// A provider with no controller yet plays nothing.
#include <memory>

#include "shell/audio/AudioId.h"
#include "shell/audio/IAudioController.h"
#include "ui/screens/framework/AbstractUIAction.h"

namespace Vitrel::UI::Actions {

class PlayAudioAction final : public AbstractUIAction {
public:
    bool Do(const std::shared_ptr<Data::IUIItemData>& data) override;
    static void RegisterContentType();

    std::shared_ptr<Audio::AudioControllerProvider> _audioProvider;
    Audio::AudioId _audio{};
};

// Starts a looping sound; a Stop of the same id ends it.
class PlayAudioLoopAction final : public AbstractUIAction {
public:
    bool Do(const std::shared_ptr<Data::IUIItemData>& data) override;
    static void RegisterContentType();

    std::shared_ptr<Audio::AudioControllerProvider> _audioProvider;
    Audio::AudioId _audio{};
};

class PlayAudioEventAction final : public AbstractUIAction {
public:
    bool Do(const std::shared_ptr<Data::IUIItemData>& data) override;
    static void RegisterContentType();

    std::shared_ptr<Audio::AudioControllerProvider> m_audioProvider;
    Audio::AudioEventId m_audioEvent{};
};

}  // namespace Vitrel::UI::Actions
