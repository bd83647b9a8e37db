/*
 * Registers the localised UI components and their enums with the engine's content layer, giving
 * each a text name and, where it has settings, the fields that can be authored.
 * RegisterContentTypes is the entry point; RegisterBinding holds the part that the text bindings
 * share and hands back a builder that can take more fields. Format parameters, tag replacements
 * and timer models are not registered, so code has to set them at run time.
 */
#include "ui/localisation/LocalisationUIContentTypes.h"

#include "engine/content/ContentType.h"
#include "ui/localisation/JustifyByLanguageDirection.h"
#include "ui/localisation/LocaliseSmartText.h"
#include "ui/localisation/LocaliseText.h"
#include "ui/localisation/MirrorForRtl.h"
#include "ui/localisation/ShowForSpecificLanguage.h"
#include "ui/localisation/TimerLocaliseText.h"
#include "ui/localisation/TimerManager.h"

namespace Corvane::UI::Localisation {

namespace {

// T must have m_key and m_capitalise, which the bindings inherit from LocaliseTextBase. The chain
// works on a temporary, so the builder is moved out by value to stay usable after the return.
template <typename T>
Engine::ContentType<T> RegisterBinding(std::string_view name) {
    return std::move(Engine::ContentType<T>(name)
        .Field("m_key", &T::m_key)
        .Field("m_capitalise", &T::m_capitalise));
}

}  // namespace

void RegisterContentTypes() {
    using Timers::TimerLocaliseText;
    using Timers::TimerUIMode;
    RegisterBinding<LocaliseText>("Corvane.UI.Localisation.LocaliseText");
    RegisterBinding<LocaliseSmartText>("Corvane.UI.Localisation.LocaliseSmartText");
    // Names are plain strings: renaming an enumerator or member in C++ leaves its registered name
    // alone until the string is changed too.
    Engine::ContentEnum<TimerUIMode>("Corvane.UI.Timers.TimerUIMode", {{"Simple", TimerUIMode::Simple},
                                                                      {"GlyphPrefix", TimerUIMode::GlyphPrefix},
                                                                      {"Localised", TimerUIMode::Localised}});
    // The helper has already added m_key and m_capitalise, so the countdown ends up with five
    // fields.
    RegisterBinding<TimerLocaliseText>("Corvane.UI.Timers.TimerLocaliseText")
        .Field("m_mode", &TimerLocaliseText::m_mode)
        .Field("m_useShort", &TimerLocaliseText::m_useShort)
        .Field("m_keepZeros", &TimerLocaliseText::m_keepZeros);
    Engine::ContentType<Timers::TimerManager>("Corvane.UI.Timers.TimerManager");

    Engine::ContentType<MirrorForRtl>("Corvane.UI.Localisation.MirrorForRtl");
    Engine::ContentEnum<JustifyModes>("Corvane.UI.Localisation.JustifyModes",
                                      {{"LeftAlignedInEnglish", JustifyModes::LeftAlignedInEnglish},
                                       {"RightAlignedInEnglish", JustifyModes::RightAlignedInEnglish}});
    Engine::ContentType<JustifyByLanguageDirection>("Corvane.UI.Localisation.JustifyByLanguageDirection")
        .Field("m_justifyMode", &JustifyByLanguageDirection::m_justifyMode)
        .Field("m_text", &JustifyByLanguageDirection::m_text);
    Engine::ContentType<ShowForSpecificLanguage>("Corvane.UI.Localisation.ShowForSpecificLanguage")
        .Field("m_whichLanguages", &ShowForSpecificLanguage::m_whichLanguages);
}

}  // namespace Corvane::UI::Localisation
