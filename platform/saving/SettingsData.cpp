#include "platform/saving/SettingsData.h"

#include "platform/saving/SavedType.h"

namespace Vitrel::Saving {

void SettingsData::ToDefault() {
    _sfxMute = false;
    _sfxVolume = 1.0f;
    _musicMute = false;
    _musicVolume = 1.0f;
    _language = 0;
}

void SettingsData::RegisterSavedType() {
    RegisterRecord<SettingsData>("Vitrel.Saving.SettingsData", GameModule,
                                 {Field<&SettingsData::_sfxMute>("_sfxMute"),
                                  Field<&SettingsData::_sfxVolume>("_sfxVolume"),
                                  Field<&SettingsData::_musicMute>("_musicMute"),
                                  Field<&SettingsData::_musicVolume>("_musicVolume"),
                                  Field<&SettingsData::_language>("_language")});
}

}  // namespace Vitrel::Saving
