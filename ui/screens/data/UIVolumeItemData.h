#pragma once
// A volume row: a menu item over one audio type's mute flag and volume in
// the volume manager. Muting raises OnChanged (the row redraws its mute
// picture); sliding the volume does not.
#include <memory>
#include <utility>

#include "base/Event.h"
#include "shell/audio/AudioType.h"
#include "ui/screens/data/UIItemData.h"

namespace Vitrel::Audio {
class AudioControllerProvider;
class IVolumeManager;
}  // namespace Vitrel::Audio

namespace Vitrel::UI::Data {

class UIVolumeItemData : public UIItemData {
public:
    bool Mute() const { return Entry().first; }
    // Sets the mute flag with the current volume, then raises OnChanged.
    void SetMute(bool mute);
    float Volume() const { return Entry().second; }
    // Sets the volume with the current mute flag; raises nothing.
    void SetVolume(float volume);
    void PlaySlideAudio() const;

    const std::shared_ptr<Engine::Sprite>& MuteSprite() const { return m_muteSprite; }
    const std::shared_ptr<Engine::Sprite>& UnmuteSprite() const { return m_unmuteSprite; }

    Base::Event<> OnChanged;

    static void RegisterContentType();

private:
    // The manager of the provider; null, with an error logged, before the
    // audio start-up has filled it or when the row names no provider.
    Audio::IVolumeManager* Manager() const;
    // (mute, volume); (false, 0) without a manager.
    std::pair<bool, float> Entry() const;

    Audio::AudioEventId m_slideAudio = Audio::AudioEventId::UIButtonMove;
    std::shared_ptr<Audio::AudioControllerProvider> m_audioProvider;
    Audio::AudioType m_audioType = Audio::AudioType::Music;
    std::shared_ptr<Engine::Sprite> m_muteSprite;
    std::shared_ptr<Engine::Sprite> m_unmuteSprite;
};

}  // namespace Vitrel::UI::Data
