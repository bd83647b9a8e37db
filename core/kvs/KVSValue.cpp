/*
 * Refuses a non-UTC time before comparing it, so the old value stays and the caller sees false,
 * just as for an unchanged value.
 */
#include "core/kvs/KVSValue.h"

#include "core/Console.h"

namespace Corvane::Core::KVS::Data {

bool KVSValueDateTime::Update(const DateTime& value) {
    if (value.Kind() != DateTimeKind::Utc) {
        Console::Write(ConsoleSeverity::Error, "KVS Requires you to use UTC format DateTimes!");
        return false;
    }
    return AKVSValueType<DateTime>::Update(value);
}

}  // namespace Corvane::Core::KVS::Data
