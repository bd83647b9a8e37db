/*
 * Reads and writes one audio type's mute flag and volume without keeping a copy in the row; reads
 * and writes fetch the manager through the provider again. The manager takes both values together,
 * so each setter first reads the pair and hands back the half it does not change.
 */
#include "ui/screens/data/UIVolumeItemData.h"

#include "core/Log.h"
#include "engine/content/ContentType.h"
#include "engine/render/RenderContentValues.h"
#include "shell/audio/IAudioController.h"
#include "ui/screens/data/UISound.h"
#include "ui/screens/framework/LogID.h"

namespace Vitrel::UI::Data {

Audio::IVolumeManager* UIVolumeItemData::Manager() const {
    Audio::IVolumeManager* manager = m_audioProvider ? m_audioProvider->Volume() : nullptr;
    if (!manager) Corvane::Core::Log::Error(LogID::UI(), "No volume manager for {0}", name());
    return manager;
}

std::pair<bool, float> UIVolumeItemData::Entry() const {
    Audio::IVolumeManager* manager = Manager();
    return manager ? manager->GetVolume(m_audioType) : std::pair<bool, float>{false, 0.0f};
}

void UIVolumeItemData::SetMute(bool mute) {
    Audio::IVolumeManager* manager = Manager();
    if (!manager) return;
    // With (false, 0.4) stored, SetMute(true) writes (true, 0.4), so the level is not lost by
    // muting.
    manager->SetVolume(m_audioType, mute, manager->GetVolume(m_audioType).second);
    // Raised after the write, so a listener that reads the flag back asks a manager that has
    // already been given the new one; without a manager it is not raised.
    OnChanged.Invoke();
}

void UIVolumeItemData::SetVolume(float volume) {
    Audio::IVolumeManager* manager = Manager();
    if (!manager) return;
    manager->SetVolume(m_audioType, manager->GetVolume(m_audioType).first, volume);
}

void UIVolumeItemData::PlaySlideAudio() const { PlayUISound(_uiContext.get(), m_slideAudio); }

void UIVolumeItemData::RegisterContentType() {
    UIItemData::RegisterContentType();
    Engine::ContentType<UIVolumeItemData>("Vitrel.UI.Data.UIVolumeItemData")
        .Base<UIItemData>()
        .Field("m_slideAudio", &UIVolumeItemData::m_slideAudio)
        .Field("m_audioProvider", &UIVolumeItemData::m_audioProvider)
        .Field("m_audioType", &UIVolumeItemData::m_audioType)
        .Field("m_muteSprite", &UIVolumeItemData::m_muteSprite)
        .Field("m_unmuteSprite", &UIVolumeItemData::m_unmuteSprite);
}

}  // namespace Vitrel::UI::Data
