/*
 * Swaps bracketed keys in a text for their translations, building a new UTF-8 string from the
 * stretches between matches. Text without a "[" comes back as it was, and so does the whole text
 * when the pattern is missing or a regex call fails.
 */
#include "ui/menus/widgets/VitrelLocaliseTextBase.h"

#include <unicode/regex.h>
#include <unicode/unistr.h>

#include <memory>

#include "base/Assert.h"
#include "core/Log.h"
#include "localisation/LocalisationManager.h"
#include "ui/menus/widgets/LogID.h"

namespace Vitrel::UI {

namespace {

const icu::RegexPattern* BracketedKey() {
    // Compiled on the first call and kept for the rest of the run. A failed compile is kept as
    // null, so it is not tried again.
    static const std::unique_ptr<icu::RegexPattern> s_substituteRegex = [] {
        UErrorCode status = U_ZERO_ERROR;
        UParseError where{};
        std::unique_ptr<icu::RegexPattern> pattern(icu::RegexPattern::compile(
            icu::UnicodeString(R"(\[(\w|_)+])", -1, US_INV), UREGEX_CASE_INSENSITIVE, where, status));
        VITREL_CHECK(U_SUCCESS(status));
        return U_SUCCESS(status) ? std::move(pattern) : nullptr;
    }();
    return s_substituteRegex.get();
}

std::string Translate(const std::string& key) {
    const auto* manager = Corvane::Localisation::LocalisationManager::Instance();
    return manager ? manager->Translate(key) : "#" + key;
}

}  // namespace

std::string VitrelLocaliseTextBase::SubstituteBracketedKeys(std::string text) {
    if (text.find('[') == std::string::npos) return text;
    const icu::RegexPattern* pattern = BracketedKey();
    if (!pattern) return text;
    UErrorCode status = U_ZERO_ERROR;
    // The matcher refers to this string and does not copy it, so it must outlive the loop.
    const icu::UnicodeString input = icu::UnicodeString::fromUTF8(text);
    std::unique_ptr<icu::RegexMatcher> matcher(pattern->matcher(input, status));
    std::string result;
    int32_t copied = 0;  // in UTF-16 units of `input`
    while (U_SUCCESS(status) && matcher->find(status)) {
        const int32_t start = matcher->start(status);
        const int32_t end = matcher->end(status);
        if (U_FAILURE(status)) break;
        // toUTF8String appends. In "Press [OK] now" the match is 6 to 10: "Press " is added, the
        // key is 7 to 9, "OK", and " now" follows after the loop.
        input.tempSubStringBetween(copied, start).toUTF8String(result);
        std::string key;
        input.tempSubStringBetween(start + 1, end - 1).toUTF8String(key);
        result += Translate(key);
        copied = end;
    }
    if (U_FAILURE(status)) {
        Corvane::Core::Log::Error(Vitrel::LogID::UI(), "Bracketed keys were left in '{0}': {1}", text,
                                  u_errorName(status));
        return text;
    }
    input.tempSubStringBetween(copied).toUTF8String(result);
    return result;
}

}  // namespace Vitrel::UI
