#pragma once
// The player's saved mute and volume choices. The settings document of the
// saved game implements this; InMemoryVolumeSettings keeps them for the run
// until that is in place. Every setter stores the value, then raises Changed.
#include "base/Event.h"

namespace Vitrel::Audio {

class IVolumeSettings {
public:
    virtual ~IVolumeSettings() = default;
    virtual bool SFXMute() const = 0;
    virtual void SetSFXMute(bool value) = 0;
    virtual float SFXVolume() const = 0;
    virtual void SetSFXVolume(float value) = 0;
    virtual bool MusicMute() const = 0;
    virtual void SetMusicMute(bool value) = 0;
    virtual float MusicVolume() const = 0;
    virtual void SetMusicVolume(float value) = 0;
};

class InMemoryVolumeSettings final : public IVolumeSettings {
public:
    Base::Event<> Changed;

    bool SFXMute() const override { return m_sfxMute; }
    void SetSFXMute(bool value) override { Store(m_sfxMute, value); }
    float SFXVolume() const override { return m_sfxVolume; }
    void SetSFXVolume(float value) override { Store(m_sfxVolume, value); }
    bool MusicMute() const override { return m_musicMute; }
    void SetMusicMute(bool value) override { Store(m_musicMute, value); }
    float MusicVolume() const override { return m_musicVolume; }
    void SetMusicVolume(float value) override { Store(m_musicVolume, value); }

private:
    template <typename T>
    void Store(T& field, T value) {
        field = value;
        Changed.Invoke();
    }
    bool m_sfxMute = false;
    float m_sfxVolume = 1.0f;
    bool m_musicMute = false;
    float m_musicVolume = 1.0f;
};

}  // namespace Vitrel::Audio
