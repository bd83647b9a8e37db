/*
 * Turns the session record into JSON text and back, and converts dates to and from the file times
 * it holds. A missing field reads as its empty value instead of failing the load: -1 for a date, 0
 * for a number, empty text for the id. The key names are written out in both ToJson and FromJson,
 * so a change to one needs the same change in the other.
 */
#include "platform/analytics/SessionStorage.h"

#include "core/json/JSON.h"

namespace Corvane::Analytics {

namespace {

Core::JSONValue Wrapped(int64_t value) {
    Core::JSONObject o;
    o["value"] = Core::JSONValue(value);
    return Core::JSONValue(std::move(o));
}

// Either level may be missing: {"StartTime": {}} gives -1 just as a record without StartTime does.
int64_t Unwrapped(const Core::JSONValue& record, const char* name) {
    const Core::JSONValue* wrapper = record.Find(name);
    const Core::JSONValue* value = wrapper ? wrapper->Find("value") : nullptr;
    return value ? value->GetInteger(SessionStorage::NoDate) : SessionStorage::NoDate;
}

int64_t Integer(const Core::JSONValue& record, const char* name) {
    const Core::JSONValue* value = record.Find(name);
    return value ? value->GetInteger(0) : 0;
}

}  // namespace

std::string SessionStorage::ToJson() const {
    Core::JSONObject o;
    o["StartTime"] = Wrapped(StartTime);
    o["StopTime"] = Wrapped(StopTime);
    o["PreStartTime"] = Wrapped(PreStartTime);
    o["LastActiveDay"] = Wrapped(LastActiveDay);
    o["CohortDate"] = Wrapped(CohortDate);
    o["SessionId"] = Core::JSONValue(SessionId);
    o["SessionPlayDuration"] = Core::JSONValue(SessionPlayDuration);
    o["TotalSession"] = Core::JSONValue(TotalSession);
    o["ActiveDays"] = Core::JSONValue(ActiveDays);
    o["LifetimePlayDuration"] = Core::JSONValue(LifetimePlayDuration);
    return Core::JSON::Serialise(Core::JSONValue(std::move(o)));
}

std::optional<SessionStorage> SessionStorage::FromJson(const std::string& text) {
    const Core::JSONValue record = Core::JSON::Deserialise(text);
    if (!record.IsObject()) return std::nullopt;
    SessionStorage s;
    s.StartTime = Unwrapped(record, "StartTime");
    s.StopTime = Unwrapped(record, "StopTime");
    s.PreStartTime = Unwrapped(record, "PreStartTime");
    s.LastActiveDay = Unwrapped(record, "LastActiveDay");
    s.CohortDate = Unwrapped(record, "CohortDate");
    if (const Core::JSONValue* id = record.Find("SessionId")) s.SessionId = id->GetString("");
    s.SessionPlayDuration = Integer(record, "SessionPlayDuration");
    // Read as 64 bits, then narrowed to the field's 32.
    s.TotalSession = static_cast<int32_t>(Integer(record, "TotalSession"));
    s.ActiveDays = static_cast<int32_t>(Integer(record, "ActiveDays"));
    s.LifetimePlayDuration = Integer(record, "LifetimePlayDuration");
    return s;
}

// An absent date cannot be stored as 0, because 0 is a real file time, the start of 1601.
int64_t SessionStorage::ToStored(const std::optional<Base::DateTime>& date) {
    return date ? date->ToFileTimeUtc() : NoDate;
}

// The upper test takes the epoch off the limit rather than adding it to the input, which could
// overflow for a very large stored number.
std::optional<Base::DateTime> SessionStorage::FromStored(int64_t fileTime) {
    // A file time before 1601 or past 9999 is as unreadable as -1.
    if (fileTime < 0 || fileTime > Base::DateTime::MaxTicks - Base::DateTime::FileTimeEpochTicks) return std::nullopt;
    return Base::DateTime::FromFileTimeUtc(fileTime);
}

}  // namespace Corvane::Analytics
