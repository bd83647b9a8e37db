/*
 * Makes the audio classes and enums readable by the content system under fixed text names. One
 * function does all the work, inside a run-once guard: the engine's own audio types go in first,
 * then the enums, then the library classes, and last the component classes. Each class entry pairs
 * a content name with a member pointer or a getter and setter, so authored data can fill the
 * objects. Members left out of the lists are runtime state, which starts from its C++ default.
 */
#include "shell/audio/AudioContentTypes.h"

#include <mutex>

#include "engine/audio/AudioContentTypes.h"
#include "engine/audio/AudioMixerGroupContent.h"
#include "engine/content/ContentType.h"
#include "shell/audio/AnimatorSoundBridge.h"
#include "shell/audio/AudioController.h"
#include "shell/audio/ButtonAudioComponent.h"

namespace Vitrel::Audio {
namespace {

// N is deduced from the array, so the loop covers exactly the listed members. An enumerator
// missing from the array gets no content name. Each name comes from ToString, so it matches the
// text used in log messages.
template <typename E, size_t N>
void RegisterEnum(const char* name, const E (&members)[N]) {
    Engine::ContentRegistry::EnumNames names;
    for (E e : members) names.emplace_back(ToString(e), static_cast<int64_t>(e));
    Engine::ContentRegistry::AddEnum(typeid(E), name, std::move(names));
}

}  // namespace

// The flag is shared by all callers. A thread that arrives while the first is still registering
// waits until it has finished, and later calls skip the body.
void RegisterContentTypes() {
    static std::once_flag s_once;
    std::call_once(s_once, [] {
        Engine::RegisterAudioContentTypes();
        RegisterEnum("Vitrel.Audio.AudioId", kAudioIdMembers);
        RegisterEnum("Vitrel.Audio.AudioEventId", kAudioEventIdMembers);
        // These names are written out by hand, unlike the two id enums above, which take theirs
        // from member arrays. A new AudioType value needs its own pair here to have a name.
        Engine::ContentEnum<AudioType>("Vitrel.Audio.AudioType", {{"None", AudioType::None},
                                                                  {"Music", AudioType::Music},
                                                                  {"Sound", AudioType::Sound},
                                                                  {"Effect", AudioType::Effect},
                                                                  {"Bosses", AudioType::Bosses},
                                                                  {"All", AudioType::All}});
        Engine::ContentEnum<AudioPriority>(
            "Vitrel.Audio.AudioPriority",
            {{"High", AudioPriority::High}, {"Normal", AudioPriority::Normal}, {"Low", AudioPriority::Low}});

        // Id and Type go through accessors because their fields are private; the others are bound
        // directly. Clip is left out because the library fills it when a bundle's clips are
        // matched by Name.
        Engine::ContentType<AudioElement>("Vitrel.Audio.AudioElement")
            .Field("Priority", &AudioElement::Priority)
            .Field("Name", &AudioElement::Name)
            .Field("Path", &AudioElement::Path)
            .Field("_isSyncLoad", &AudioElement::_isSyncLoad)
            .Property("Id", &AudioElement::Id, &AudioElement::SetId)
            .Property("Type", &AudioElement::Type, &AudioElement::SetType);
        // The shuffle bag, its index and the last played id are not listed, so an event read from
        // content starts with an empty bag.
        Engine::ContentType<AudioEvent>("Vitrel.Audio.AudioEvent")
            .Field("m_IDs", &AudioEvent::m_IDs)
            .Field("m_maxMultiplesAllowed", &AudioEvent::m_maxMultiplesAllowed);
        // Just the two authored tables are bound. The lookup by id alone is built from _audios as
        // bundles arrive.
        Engine::ContentType<AudioLibrary>("Vitrel.Audio.AudioLibrary")
            .Field("_audios", &AudioLibrary::_audios)
            .Field("_audioEvents", &AudioLibrary::_audioEvents);
        Engine::ContentType<AudioControllerProvider>("Vitrel.Audio.AudioControllerProvider");

        Engine::ContentType<AudioSystem>("Vitrel.Audio.AudioSystem")
            .Field("_masterMixerGroup", &AudioSystem::_masterMixerGroup)
            .Field("_minFadeoutTime", &AudioSystem::_minFadeoutTime)
            .Field("_masterVolumeParamName", &AudioSystem::_masterVolumeParamName);
        Engine::ContentType<SoundSystem>("Vitrel.Audio.SoundSystem")
            .Base<AudioSystem>()
            .Field("_mixerGroup", &SoundSystem::_mixerGroup)
            .Field("_volumeParamName", &SoundSystem::_volumeParamName)
            .Field("_maxSpeakers", &SoundSystem::_maxSpeakers)
            .Field("_maxSameSounds", &SoundSystem::_maxSameSounds)
            .Field("_isSameLimited", &SoundSystem::_isSameLimited);
        Engine::ContentType<MusicSystem>("Vitrel.Audio.MusicSystem")
            .Base<AudioSystem>()
            .Field("_mixerGroup", &MusicSystem::_mixerGroup)
            .Field("_volumeParamName", &MusicSystem::_volumeParamName)
            .Field("_changeMusicWithFade", &MusicSystem::_changeMusicWithFade);
        // The same three references that the copy constructor carries over; the queue, frame marks
        // and settings belong to each instance.
        Engine::ContentType<AudioController>("Vitrel.Audio.AudioController")
            .Field("_musicSystem", &AudioController::_musicSystem)
            .Field("_soundSystem", &AudioController::_soundSystem)
            .Field("_audioProvider", &AudioController::_audioProvider);
        Engine::ContentType<ButtonAudioComponent>("Vitrel.Audio.ButtonAudioComponent")
            .Field("m_audioControllerProvider", &ButtonAudioComponent::m_audioControllerProvider)
            .Field("m_selectionAudio", &ButtonAudioComponent::m_selectionAudio)
            .Field("m_pressAudio", &ButtonAudioComponent::m_pressAudio);
        Engine::ContentType<AnimatorSoundBridge>("Vitrel.Audio.AnimatorSoundBridge")
            .Field("m_volume", &AnimatorSoundBridge::m_volume);
    });
}

}  // namespace Vitrel::Audio
