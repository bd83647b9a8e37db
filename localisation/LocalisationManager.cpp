/*
 * Keeps the current language and an ordered list of localisation sets, and answers translations
 * from the first set that has the key. Awake loads the base set synchronously; InitialiseAsync
 * later rebuilds the list around a default manifest. Language changes and initialisations are
 * chained through m_lastChange, so one starts only when the one before has ended. LoadAsync does
 * the loading for both, and a success there updates the current key, then its details, then raises
 * OnLanguageChangedEvent. Coroutines hold a weak lifetime token and test it after waiting, before
 * they touch the manager again.
 */
#include "localisation/LocalisationManager.h"

#include <algorithm>

#include "core/Log.h"
#include "core/SharedStringBuilderScope.h"
#include "core/kvs/DefaultSave.h"
#include "core/platform/Parameters.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Debug.h"
#include "localisation/LanguageTable.h"
#include "localisation/LogID.h"
#include "localisation/SystemLocale.h"

namespace Corvane::Localisation {

GuardedEvent LocalisationManager::OnLanguageChangedEvent;

const std::map<std::string, LanguageDetails>& LocalisationManager::ValidLanguageDetails() {
    static const std::map<std::string, LanguageDetails> s_details = LanguageTable::Create();
    return s_details;
}

// An unknown key is logged and still gives a usable record: blank except for its title, which is
// the key itself.
LanguageDetails LocalisationManager::GetLanguageDetails(const std::string& language) {
    const auto& details = ValidLanguageDetails();
    if (auto it = details.find(language); it != details.end()) return it->second;
    Engine::Debug::LogError("Can't find language detail: " + language);
    LanguageDetails blank;
    blank.Title = language;
    return blank;
}

// Works before a manager exists by using the fallback record. That key must be in the table, since
// at() throws for a missing one.
const LanguageDetails& LocalisationManager::CurrentOrFallbackDetails() {
    if (Exists()) return Instance()->CurrentLanguageDetails();
    return ValidLanguageDetails().at(FALLBACK_LANGUAGE);
}

Core::KVS::KeyValueSave* LocalisationManager::DefaultStore() { return &Core::KVS::DefaultSave::Instance(); }

std::string LocalisationManager::GetSystemLocale() {
    std::string language, locale;
    try {
        language = Core::Parameters::Language();
        // If only this call throws, the language read above is kept and just the locale stays
        // empty.
        locale = Core::Parameters::Locale();
    } catch (const std::exception& e) {
        // A platform that cannot report leaves the engine's own language.
        Core::Log::Warning(LogID::LOCALISATION(), "Device language unavailable: {0}", e.what());
    }
    return SystemLocaleKey(language, locale, Engine::Application::systemLanguage());
}

// The system key is the default handed to the store, so it is worked out on each call, even when a
// language is stored. Without a store the answer is empty.
std::string LocalisationManager::StoredOrSystemLanguage() {
    Core::KVS::KeyValueSave* store = DefaultStore();
    if (!store) return {};
    return store->GetString(LANGUAGE_KEY, GetSystemLocale(), Core::KVS::KeyValueSave::DEFAULT_CHUNK)
        .value_or(std::string());
}

void LocalisationManager::Awake() {
    Core::Singleton<LocalisationManager>::Awake();
    m_baseLocSet = std::make_shared<LocalisationSet>(LocalisationBaseManifest::LoadResource());
    m_currentLanguage = StoredOrSystemLanguage();
    // A stored or system key that the base set cannot load is replaced by the fallback, so the
    // current key names what was last asked of the set.
    if (!m_baseLocSet->Load(m_currentLanguage)) {
        m_currentLanguage = FALLBACK_LANGUAGE;
        m_baseLocSet->Load(m_currentLanguage);
    }
    // Listed before the event is raised, so that listeners which translate at once find the base
    // set.
    m_localisationSets.push_back(m_baseLocSet);
    LanguageUpdated();
}

void LocalisationManager::LanguageUpdated() {
    // The details are refreshed before the event, so listeners already read those of the new
    // language.
    m_currentLanguageDetails = GetLanguageDetails(m_currentLanguage);
    OnLanguageChangedEvent.Invoke();
}

// True only when a store exists and holds no language key; without a store it is false.
bool LocalisationManager::IsSystemDefault() {
    Core::KVS::KeyValueSave* store = DefaultStore();
    return store && !store->ContainsKey(LANGUAGE_KEY, Core::KVS::KeyValueSave::DEFAULT_CHUNK);
}

const std::vector<std::string>& LocalisationManager::SupportedLanguages() {
    if (!m_supportedLanguagesBuilt) {
        for (const auto& set : m_localisationSets) set->GetSupportedLanguages(m_supportedLanguages);
        std::sort(m_supportedLanguages.begin(), m_supportedLanguages.end());
        m_supportedLanguagesBuilt = true;
    }
    return m_supportedLanguages;
}

// List order is priority: the walk stops at the first set whose lookup succeeds, so a set hides
// the same key in those after it. The text is cleared first, so an empty id leaves nothing over
// from an earlier call.
template <typename Lookup>
bool LocalisationManager::Walk(std::string_view id, std::string& text, Lookup lookup) const {
    text.clear();
    if (id.empty()) return false;
    for (const auto& set : m_localisationSets)
        if (lookup(*set)) return true;
    return false;
}

bool LocalisationManager::TryTranslate(std::string_view id, std::string& text) const {
    return Walk(id, text, [&](const LocalisationSet& set) { return set.TryTranslate(id, text); });
}

bool LocalisationManager::TryTranslateWithParameter(std::string_view id, std::string& text,
                                                    std::span<const Base::FormatArg> parameters) const {
    return Walk(id, text,
                [&](const LocalisationSet& set) { return set.TryTranslateWithParameter(id, text, parameters); });
}

namespace {
// Makes an absent key visible on screen: "MENU_PLAY" gives "#MENU_PLAY". The return copies the
// text out before the scope, and with it the use of the shared builder, ends.
std::string Missing(std::string_view id) {
    Core::SharedStringBuilderScope scope;
    std::string& builder = scope.Builder();
    builder += '#';
    builder += id;
    return builder;
}
}  // namespace

// An empty id gives an empty string, not a lone "#", so a label without a key shows nothing.
std::string LocalisationManager::Translate(std::string_view id) const {
    if (id.empty()) return {};
    std::string text;
    return TryTranslate(id, text) ? text : Missing(id);
}

std::string LocalisationManager::TranslateWithParameter(std::string_view id,
                                                        std::span<const Base::FormatArg> parameters) const {
    if (id.empty()) return {};
    std::string text;
    return TryTranslateWithParameter(id, text, parameters) ? text : Missing(id);
}

// Answers whether the language was taken on. The sets load one after another and one success is
// enough: if one of three loads, the count is 1 and the language changes. If none does, the
// current key stays and no event is raised. An empty key, or the current one without
// `evenIfCurrent`, returns false without loading.
Base::Task<bool> LocalisationManager::LoadAsync(std::string language, bool evenIfCurrent) {
    if (language.empty() || (!evenIfCurrent && language == m_currentLanguage)) co_return false;
    // A copy: the list may be rebuilt while a set is loading.
    const std::vector<std::shared_ptr<LocalisationSet>> sets = m_localisationSets;
    // The manager may be destroyed while a table is read: nothing of it is
    // touched after that.
    const std::weak_ptr<const void> alive = LifetimeToken();
    int successCount = 0;
    for (const auto& set : sets) {
        const bool loaded = co_await set->LoadAsync(language);
        if (alive.expired()) co_return false;
        if (loaded) ++successCount;
    }
    if (successCount < 1) {
        Core::Log::Warning(LogID::LOCALISATION(), "successCount < 1, no successes: {0}", successCount);
        co_return false;
    }
    m_currentLanguage = language;
    LanguageUpdated();
    co_return true;
}

// Two quick calls, first A and then B, run in that order: B is given A's task to await and then
// becomes the task that the next change waits for.
Base::Task<void> LocalisationManager::ChangeLanguage(std::string language) {
    Base::Task<void> change = ChangeLanguageAfter(m_lastChange, std::move(language));
    m_lastChange = change;
    return change;
}

// Both parameters are taken by value because the coroutine outlives the call, and the caller
// overwrites m_lastChange straight after it.
Base::Task<void> LocalisationManager::ChangeLanguageAfter(Base::Task<void> previous, std::string language) {
    // Each change waits for the one before, so the sets never hold another
    // language than the current one when a later change begins.
    const std::weak_ptr<const void> alive = LifetimeToken();
    try {
        co_await previous;
    } catch (...) {
        // Its own caller hears of its failure.
    }
    if (alive.expired()) co_return;
    const std::string current = m_currentLanguage;
    const bool changed = co_await LoadAsync(std::move(language));
    if (!changed && !alive.expired()) co_await LoadAsync(current);
}

// Changing the language does not store it. Unless this is called, the next InitialiseAsync goes
// back to the stored or system language.
void LocalisationManager::SaveLanguageSetting() {
    Core::KVS::KeyValueSave* store = DefaultStore();
    if (!store) return;
    store->SetString(LANGUAGE_KEY, m_currentLanguage, Core::KVS::KeyValueSave::DEFAULT_CHUNK);
    store->Save();
}

// The key goes first because the queued initialisation reads the store when its turn comes, and
// then finds no key and uses the system language.
void LocalisationManager::ResetLanguageSetting() {
    if (Core::KVS::KeyValueSave* store = DefaultStore()) {
        store->RemoveKey(LANGUAGE_KEY, Core::KVS::KeyValueSave::DEFAULT_CHUNK);
        store->Save();
    }
    // The task can be dropped here because InitialiseAsync also keeps it in m_lastChange, where
    // later changes wait for it.
    Base::Task<void> reload = InitialiseAsync(m_defaultLocalisationManifest);
    (void)reload;
}

// Neighbours are swapped only when the left one is strictly greater: orders 2, 1a, 1b become 1a,
// 2, 1b and then 1a, 1b, 2.
void LocalisationManager::SortSets() {
    // Stable insertion sort: equal orders keep their list order.
    for (size_t i = 1; i < m_localisationSets.size(); ++i) {
        for (size_t j = i; j > 0 && m_localisationSets[j - 1]->CompareTo(*m_localisationSets[j]) > 0; --j)
            std::swap(m_localisationSets[j - 1], m_localisationSets[j]);
    }
}

Base::Task<void> LocalisationManager::InitialiseAsync(std::shared_ptr<LocalisationManifest> defaultLocManifest) {
    // In turn with the language changes, as a change is.
    Base::Task<void> initialise = InitialiseAfter(m_lastChange, std::move(defaultLocManifest));
    m_lastChange = initialise;
    return initialise;
}

Base::Task<void> LocalisationManager::InitialiseAfter(Base::Task<void> previous,
                                                      std::shared_ptr<LocalisationManifest> defaultLocManifest) {
    const std::weak_ptr<const void> alive = LifetimeToken();
    try {
        co_await previous;
    } catch (...) {
        // Its own caller hears of its failure.
    }
    if (alive.expired()) co_return;
    // Cleared only after the wait, so an earlier change finishes first. Sets added through
    // AddLocalisationSetAsync are dropped here as well; the base set is put back, and is the only
    // one when the manifest is null.
    m_localisationSets.clear();
    if (defaultLocManifest) {
        m_defaultLocalisationManifest = defaultLocManifest;
        m_localisationSets.push_back(std::make_shared<LocalisationSet>(defaultLocManifest));
    }
    m_localisationSets.push_back(m_baseLocSet);
    SortSets();
    std::string language = StoredOrSystemLanguage();
    // Loaded even when it is the current one, so the new sets hold it too;
    // the current key stays until then, so no frame sees an empty one.
    const bool loaded = co_await LoadAsync(std::move(language), true);
    // Also reached when no store gave a key, since LoadAsync refuses an empty one. Forced for the
    // same reason as above: the fallback may already be the current language while the new sets
    // have not loaded it.
    if (!loaded && !alive.expired()) co_await LoadAsync(FALLBACK_LANGUAGE, true);
}

// Manifests are compared by pointer, so the same object is refused a second time while a separate
// one with equal contents is accepted.
Base::Task<void> LocalisationManager::AddLocalisationSetAsync(std::shared_ptr<LocalisationManifest> manifest) {
    for (const auto& set : m_localisationSets) {
        if (set->Manifest() == manifest) {
            Core::Log::Error(LogID::LOCALISATION(), "Unable to add '{0}' localisation set. Duplication found!",
                             manifest ? manifest->name() : std::string());
            co_return;
        }
    }
    auto set = std::make_shared<LocalisationSet>(std::move(manifest));
    // Listed before it has loaded, so a second call with the same manifest during the wait is
    // caught as a duplicate, and a language change that starts meanwhile includes this set.
    m_localisationSets.push_back(set);
    const std::weak_ptr<const void> alive = LifetimeToken();
    co_await set->LoadAsync(m_currentLanguage);
    if (alive.expired()) co_return;
    SortSets();
    // The language is the same, but the new set may supply or override texts, so listeners are
    // told to read them again.
    OnLanguageChangedEvent.Invoke();
}

// An unknown manifest changes nothing. A load in progress works on its own copy of the list, so
// erasing here does not destroy a set it is still reading.
void LocalisationManager::RemoveLocalisationSet(const std::shared_ptr<LocalisationManifest>& manifest) {
    auto it = std::find_if(m_localisationSets.begin(), m_localisationSets.end(),
                           [&](const auto& set) { return set->Manifest() == manifest; });
    if (it != m_localisationSets.end()) m_localisationSets.erase(it);
}

}  // namespace Corvane::Localisation
