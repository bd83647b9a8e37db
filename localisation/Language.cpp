/*
 * Converts languages to their member names and back by searching one small table, so both
 * directions agree.
 */
#include "localisation/Language.h"

namespace Mirel::Localization {
namespace {

struct Named {
    Language language;
    const char* name;
};
// A new enumerator needs a row here.
constexpr Named kNames[] = {{Language::Undefined, "Undefined"}, {Language::En, "En"}, {Language::Ru, "Ru"},
                            {Language::Fr, "Fr"},               {Language::Ge, "Ge"}, {Language::It, "It"},
                            {Language::Sp, "Sp"}};

}  // namespace

std::string ToString(Language language) {
    for (const Named& n : kNames)
        if (n.language == language) return n.name;
    // A value cast from 9 gives "9", which ParseLanguage does not read back.
    return std::to_string(static_cast<int32_t>(language));
}

std::optional<Language> ParseLanguage(std::string_view name) {
    for (const Named& n : kNames)
        if (name == n.name) return n.language;
    return std::nullopt;
}

}  // namespace Mirel::Localization
