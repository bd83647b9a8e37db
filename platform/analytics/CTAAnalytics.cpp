/*
 * Counts how often a named prompt is shown and acted on, and builds the event that reports it.
 * GenerateCTAEvent finds the prompt's history, raises the matching counter, copies the new counts
 * into the event and then writes changed totals to the analytics storage. Histories sit in one
 * static map, so while a storage is present, later events for a name continue from the counts in
 * memory. The overall totals are stored as a small JSON record; the session count is not stored.
 */
#include "platform/analytics/CTAAnalytics.h"

#include "core/Log.h"
#include "core/json/JSON.h"
#include "platform/analytics/AAnalyticsStorage.h"
#include "platform/analytics/Analytics.h"
#include "platform/analytics/EventIDs.h"
#include "platform/analytics/LogID.h"
#include "platform/analytics/ParameterIDs.h"

namespace Corvane::Analytics {

namespace {
// Null when there is no analytics object or it has no store, so callers must test the result.
AAnalyticsStorage* CurrentStorage() { return Analytics::Exists() ? Analytics::Instance()->Storage : nullptr; }
}  // namespace

std::string_view AnalyticsName(CTACategory value) {
    // The order must follow the enum values, because the value is the index: Popup is 13 and picks
    // the fourteenth name.
    static constexpr std::string_view names[] = {"IVI",
                                                 "IAP",
                                                 "RateGame",
                                                 "EnableNotifications",
                                                 "FeatureConsumption",
                                                 "CurrencyConsumption",
                                                 "VisitCurrencyStore",
                                                 "VisitContentStore",
                                                 "Social",
                                                 "Ads",
                                                 "Brand",
                                                 "Tapjoy",
                                                 "Notification",
                                                 "Popup"};
    // A negative value turns into a huge unsigned index, so -1 and 14 both fail the bounds check
    // and give an empty name.
    const auto index = static_cast<size_t>(value);
    return index < std::size(names) ? names[index] : std::string_view();
}

CTAHistory::CTAHistory(std::string name) : m_name(std::move(name)) {
    AAnalyticsStorage* storage = CurrentStorage();
    m_hasStorage = storage != nullptr;
    if (!storage) return;
    // An unreadable or absent record gives zero totals.
    const Core::JSONValue record = Core::JSON::Deserialise(storage->GetString(m_name, std::nullopt).value_or(""));
    if (!record.IsObject()) return;
    if (const Core::JSONValue* v = record.Find("ImpressionCount")) ImpressionCount = static_cast<int32_t>(v->GetInteger(0));
    if (const Core::JSONValue* v = record.Find("ConversionCount")) ConversionCount = static_cast<int32_t>(v->GetInteger(0));
}

void CTAHistory::IncrementViews() {
    ++NumberOfImpressionsThisSession;
    ++ImpressionCount;
    m_dirty = true;
}

void CTAHistory::IncrementConversions() {
    ++ConversionCount;
    m_dirty = true;
}

void CTAHistory::UpdateStorage() {
    // A history made without a store began at zero, not at the saved totals, so it must not
    // overwrite the saved record even if a store has appeared since.
    AAnalyticsStorage* storage = m_hasStorage ? CurrentStorage() : nullptr;
    if (!storage || !m_dirty) return;
    Core::JSONObject o;
    o["ImpressionCount"] = Core::JSONValue(ImpressionCount);
    o["ConversionCount"] = Core::JSONValue(ConversionCount);
    storage->SetString(m_name, Core::JSON::Serialise(Core::JSONValue(std::move(o))));
    storage->Flush();
    // Cleared only after the write, so a change made while the store was gone is still pending at
    // the next call.
    m_dirty = false;
}

std::map<std::string, CTAHistory>& CTAAnalytics::Histories() {
    static std::map<std::string, CTAHistory> histories;
    return histories;
}

CTAHistory& CTAAnalytics::GetHistory(const std::string& name) {
    auto& histories = Histories();
    if (!CurrentStorage()) {
        Core::Log::Error(LogID::ANALYTICS(),
                         "Analytics storage is not ready for event {0}. Event will still fire but lacks impression history.",
                         name);
        // Replaces any earlier history of this name, so the event built from it shows only its own
        // count: 1 after an impression.
        histories.insert_or_assign(name, CTAHistory(name));
        return histories.at(name);
    }
    // Map nodes stay put when others are added, so the returned reference survives later calls for
    // new names.
    if (const auto found = histories.find(name); found != histories.end()) return found->second;
    return histories.emplace(name, CTAHistory(name)).first->second;
}

AnalyticEvent CTAAnalytics::GenerateCTAEvent(const std::string& name, CTACategory category, const std::string& subcategory,
                                             CountType countType, FlowPlacement flowPlacement,
                                             const std::string& recentScreen, const std::string& recentGameMode) {
    AnalyticEvent e = Analytics::Event(EventIDs::CTA_EVENT, true);
    CTAHistory& history = GetHistory(name);
    // Counted before the event is filled, so the event includes itself: with 4 impressions stored,
    // the first one of this run reports 5 overall and 1 this session.
    if (countType == CountType::Conversion) history.IncrementConversions();
    if (countType == CountType::Impression) history.IncrementViews();
    const AnalyticsSession* session = Analytics::Exists() ? Analytics::Instance()->Session() : nullptr;
    using P = ParameterIDs;
    e.Add(P::IMPRESSION_NAME, name)
        .Add(P::COUNT_TYPE, AnalyticsName(countType))
        .Add(P::CTA_CATEGORY, AnalyticsName(category))
        .Add(P::CTA_SUBCATEGORY, subcategory)
        .AddInt(P::IMPRESSIONS_THIS_SESSION, history.NumberOfImpressionsThisSession)
        .Add(P::FLOW_PLACEMENT, AnalyticsName(flowPlacement))
        .Add(P::SECONDS_INTO_SESSION, session ? session->SecondsThisSession() : int64_t{0})
        .Add(P::RECENT_SCREEN, recentScreen)
        .Add(P::RECENT_GAME_MODE, recentGameMode)
        .AddInt(P::OverallIDs::OV_IMPRESSION_COUNT, history.ImpressionCount)
        .AddInt(P::OverallIDs::OV_CONVERSION_COUNT, history.ConversionCount);
    history.UpdateStorage();
    return e;
}

}  // namespace Corvane::Analytics
