#pragma once
// The settings actions that need no option row: writing the two settings
// documents, locking the input while a menu wants none, and the volume
// placeholders (volume rows handle their own values).
#include <memory>

#include "shell/audio/AudioType.h"
#include "shell/audio/IAudioController.h"
#include "ui/screens/framework/AbstractUIAction.h"

namespace Vitrel::UI::Actions {

// Writes the settings document ("settingsSave").
class SaveSettingsAction final : public AbstractUIAction {
public:
    bool Do(const std::shared_ptr<Data::IUIItemData>& data) override;
    static void RegisterContentType();
};

// Writes the controls document ("controlsSave").
class SaveControlsAction final : public AbstractUIAction {
public:
    bool Do(const std::shared_ptr<Data::IUIItemData>& data) override;
    static void RegisterContentType();
};

// Disables input, or returns to the mode before.
class ToggleInputModeAction final : public AbstractUIAction {
public:
    bool Do(const std::shared_ptr<Data::IUIItemData>& data) override;
    static void RegisterContentType();

    bool disableInputs = false;
};

// Does nothing and answers true on every platform.
class ChangeVolumeAction final : public AbstractUIAction {
public:
    bool Do(const std::shared_ptr<Data::IUIItemData>&) override { return true; }
    int Volume() const { return _volume; }
    static void RegisterContentType();

    std::shared_ptr<Audio::AudioControllerProvider> _audioProvider;
    Audio::AudioType _audioType = Audio::AudioType::None;
    int _volume = 0;
};

// Does nothing and answers true on every platform.
class InitializeVolumeAction final : public AbstractUIAction {
public:
    bool Do(const std::shared_ptr<Data::IUIItemData>&) override { return true; }
    static void RegisterContentType();

    std::shared_ptr<Audio::AudioControllerProvider> _audioProvider;
    Audio::AudioType _audioType = Audio::AudioType::None;
};

}  // namespace Vitrel::UI::Actions
