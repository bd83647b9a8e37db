/*
 * Looks up a text by key, expands the bracketed names in it and then fills in its format
 * arguments. TryGet drives this: Resolve finds the entry and hands its text to Substitute, which
 * calls Resolve again for each bracketed name, one level deeper. Formatting comes last, so
 * placeholders brought in by a substituted entry are counted and filled too. The table is shared
 * with whoever supplied it, so changes made on either side are seen by both.
 */
#include "localisation/LocalesStorage.h"

#include <unicode/regex.h>
#include <unicode/unistr.h>

#include <set>

#include "base/Assert.h"
#include "base/Exceptions.h"
#include "engine/runtime/Debug.h"

namespace Mirel::Localization {
namespace {

// A bracketed run of letters, digits and underscores: "[LEVEL_NAME]".
constexpr const char* kSubstitutePattern = R"(\[(\w|_)+])";
// A composite-format placeholder, compared as the whole match ("{0}", "{1:N0}").
constexpr const char* _argPattern = R"(\{(.*?)\})";

// A pattern that does not compile becomes null, and Matches finds nothing for a null pattern, so
// lookups go on without it.
std::unique_ptr<icu::RegexPattern> Compile(const char* source, uint32_t flags) {
    UErrorCode status = U_ZERO_ERROR;
    UParseError where{};
    std::unique_ptr<icu::RegexPattern> pattern(
        icu::RegexPattern::compile(icu::UnicodeString(source, -1, US_INV), flags, where, status));
    VITREL_CHECK(U_SUCCESS(status));
    if (U_FAILURE(status)) pattern.reset();
    return pattern;
}

// Every match of `pattern` in `text`, in order (UTF-8 texts of the whole match).
std::vector<std::string> Matches(const icu::RegexPattern* pattern, const std::string& text) {
    std::vector<std::string> found;
    if (!pattern) return found;
    UErrorCode status = U_ZERO_ERROR;
    // Held in a named local because the matcher refers to this string instead of copying it; a
    // temporary would be gone before find runs.
    const icu::UnicodeString input = icu::UnicodeString::fromUTF8(text);
    std::unique_ptr<icu::RegexMatcher> matcher(pattern->matcher(input, status));
    while (U_SUCCESS(status) && matcher->find(status)) {
        const icu::UnicodeString match = matcher->group(status);
        if (U_FAILURE(status)) break;
        std::string utf8;
        match.toUTF8String(utf8);
        found.push_back(std::move(utf8));
    }
    return found;
}

// The search resumes after the inserted text, so a replacement that contains `from` is not
// replaced again: "a" to "aa" in "aba" gives "aabaa" and ends. An empty `from` would match
// everywhere, hence the early return.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    if (from.empty()) return;
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

struct LocalesStorage::Patterns {
    std::unique_ptr<icu::RegexPattern> substitute = Compile(kSubstitutePattern, UREGEX_CASE_INSENSITIVE);
    std::unique_ptr<icu::RegexPattern> argument = Compile(_argPattern, 0);
};

LocalesStorage::LocalesStorage(std::shared_ptr<Table> translationData)
    : _translationData(translationData ? std::move(translationData) : std::make_shared<Table>()),
      m_patterns(std::make_unique<Patterns>()) {}

// Defined here because the unique_ptr needs the complete Patterns type to destroy it.
LocalesStorage::~LocalesStorage() = default;

// True for a key whose text is empty as well, although Resolve treats such an entry as having no
// text.
bool LocalesStorage::ContainsKey(const std::string& id) const { return _translationData->count(id) != 0; }

void LocalesStorage::AddTranslationData(const Table& data) {
    for (const auto& [key, text] : data) _translationData->emplace(key, text);
}

std::string LocalesStorage::TryGet(const std::string& id, const std::vector<Base::FormatArg>& args) const {
    if (id.empty()) return {};
    std::string text = Resolve(id, 0);
    // With too few arguments the text goes out with its placeholders still in it, as "{0} of {1}"
    // does for one argument. Surplus arguments do not prevent formatting.
    if (args.empty() || DistinctPlaceholders(text) > args.size()) return text;
    try {
        return Base::FormatArray(text, args.data(), args.size());
    } catch (const std::exception& failure) {
        // A broken translation must not take the view that shows it down.
        Engine::Debug::LogError("String \"" + text + "\" can not be formatted: " + failure.what());
        return text;
    }
}

// Answering the id itself means that a bracketed name without an entry loses its brackets:
// "[NOPE]" becomes "NOPE".
std::string LocalesStorage::Resolve(const std::string& id, int depth) const {
    auto found = _translationData->find(id);
    if (found == _translationData->end() || found->second.empty()) return id;
    return Substitute(found->second, depth);
}

std::string LocalesStorage::Substitute(const std::string& text, int depth) const {
    if (text.find('[') == std::string::npos) return text;
    std::string result = text;
    // Matches come from the text as it was; each is replaced wherever it occurs.
    for (const std::string& match : Matches(m_patterns->substitute.get(), text)) {
        const std::string name = match.substr(1, match.size() - 2);
        // With A = "x[A]", the depths 0 to 7 each add one x and the last leaves the bare name,
        // giving "xxxxxxxxA".
        const std::string replacement = depth + 1 >= MaxSubstitutionDepth ? name : Resolve(name, depth + 1);
        ReplaceAll(result, match, replacement);
    }
    return result;
}

// Repeats count once, so "{0} {1} {0}" needs two arguments. The whole match is compared, so "{0}
// {0:N0}" counts as two.
size_t LocalesStorage::DistinctPlaceholders(const std::string& text) const {
    if (text.find('{') == std::string::npos) return 0;
    const std::vector<std::string> all = Matches(m_patterns->argument.get(), text);
    return std::set<std::string>(all.begin(), all.end()).size();
}

}  // namespace Mirel::Localization
