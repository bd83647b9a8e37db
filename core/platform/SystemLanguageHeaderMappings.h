#pragma once
// The Accept-Language header the game sends for the device's language: the
// language's code first, English next, anything else last. English and
// Unknown ask for English; a language without an entry is taken as Unknown.
#include <map>
#include <string>

#include "engine/runtime/SystemLanguage.h"

namespace Corvane::Core {

class SystemLanguageHeaderMappings {
public:
    static std::string GetHeaderStringFromSystemLanguage(Engine::SystemLanguage lang);
    // The header up to its first comma: "zh-CN", "en".
    static std::string GetCodeFromSystemLanguage(Engine::SystemLanguage lang);

    static const std::map<Engine::SystemLanguage, std::string>& s_mappings();
};

}  // namespace Corvane::Core
