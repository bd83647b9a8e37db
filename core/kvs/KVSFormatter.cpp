/*
 * Turns a dictionary into MessagePack bytes and back. Writing descends from WriteChunkBody through
 * WriteMap and WriteValue to WriteValueBody, which calls back into WriteMap or WriteValue for
 * nested containers; reading mirrors it from ReadChunkBody down. Each value is a pair of kind
 * number and one-element body array, and a missing value is nil. Readers carry a depth that bounds
 * the recursion, and a ScalarBlock that says where scalars are allocated and reports back whether
 * a container was met. Any change to one side's layout needs the same change on the other.
 */
#include "core/kvs/KVSFormatter.h"

#include <limits>

#include "core/kvs/KVSFormatException.h"

namespace Corvane::Core::KVS {
namespace {

using namespace Data;

constexpr int64_t TicksPerSecond = Base::TimeSpan::TicksPerSecond;
constexpr int64_t SecondsFromYearOneToUnixEpoch = DateTime::UnixEpochTicks / TicksPerSecond;
// The last second a DateTime can hold, counted from the Unix epoch; ReadDateTime refuses anything
// later.
constexpr int64_t MaxUnixSeconds = DateTime::MaxTicks / TicksPerSecond - SecondsFromYearOneToUnixEpoch;
// MessagePack reserves extension type -1 for timestamps.
constexpr int8_t TimestampExtension = -1;

// The readers call each other recursively, so without this limit a deeply nested payload could
// exhaust the stack.
void CheckDepth(int depth) {
    if (depth > MessagePackReader::MaxDepth) throw KVSFormatException("MessagePack: nesting too deep");
}

// Reads at full width and then checks the range, so a Byte entry holding 300 raises an exception
// and is not cut down to 44.
template <typename T>
T ReadIntegerAs(MessagePackReader& reader) {
    if constexpr (std::is_unsigned_v<T>) {
        const uint64_t v = reader.ReadUInt64();
        if (v > std::numeric_limits<T>::max()) throw KVSFormatException("MessagePack: integer out of range");
        return static_cast<T>(v);
    } else {
        const int64_t v = reader.ReadInt64();
        if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max()) {
            throw KVSFormatException("MessagePack: integer out of range");
        }
        return static_cast<T>(v);
    }
}

// The cast is unchecked: call it only with the V that matches the value's KindNumber, as the
// switch in WriteValueBody does.
template <typename V>
const typename V::ValueType& ValueOf(const IKVSValue& value) {
    return static_cast<const V&>(value).Value();
}

}  // namespace

// Allocates one scalar and fills it from its body array. The arena is made at the first scalar, so
// a map or list without scalars asks for none here. Where it lives depends on the block: in the
// dictionary for a map, shared among the values for a list.
template <typename V, typename Read>
std::shared_ptr<IKVSValue> KVSFormatter::ReadScalar(MessagePackReader& reader, int depth, ScalarBlock& block,
                                                    Read read) {
    std::shared_ptr<V> value;
    if (block.owned) {
        // A map's block: its dictionary keeps it, and the entry holds the
        // value without counting (a scalar is never handed out).
        if (!*block.owned) *block.owned = std::make_unique<KVSValueArena>(block.capacity);
        // Aliasing an empty owner gives a pointer with no reference count: copying it costs
        // nothing and dropping it destroys nothing, so it is valid only while the arena lives.
        value = std::shared_ptr<V>(std::shared_ptr<V>(), (*block.owned)->Create<V>());
    } else {
        if (!block.arena) block.arena = std::make_shared<KVSValueArena>(block.capacity);
        // Here each value shares ownership of the arena, so a list element that outlives its list
        // keeps the whole arena alive.
        value = std::shared_ptr<V>(block.arena, block.arena->Create<V>());
    }
    const uint32_t count = reader.ReadArrayHeader();
    // An empty body array leaves the value at its default, and elements past the first are
    // skipped, so the reader ends exactly behind the body.
    if (count > 0) value->m_value = read(reader);
    for (uint32_t i = 1; i < count; ++i) reader.Skip(MessagePackReader::MaxDepth - depth);
    return value;
}

void KVSFormatter::WriteChunkBody(MessagePackWriter& writer, const KVSDictionary& dictionary) {
    // Room for a short key and a scalar per entry, so a typical chunk is
    // written without growing the buffer on the way.
    writer.Reserve(16 + dictionary.Values.size() * 32);
    // The chunk is an array of one element, the map, and ReadChunkBody expects that wrapper.
    writer.WriteArrayHeader(1);
    WriteMap(writer, dictionary);
}

void KVSFormatter::WriteMap(MessagePackWriter& writer, const KVSDictionary& dictionary) {
    writer.WriteMapHeader(static_cast<uint32_t>(dictionary.Values.size()));
    // ForEach visits in key order, which lets ReadMap load the result without sorting.
    dictionary.Values.ForEach([&writer](std::string_view key, const auto& value) {
        writer.WriteString(key);
        WriteValue(writer, value.get());
    });
}

void KVSFormatter::WriteValue(MessagePackWriter& writer, const IKVSValue* value) {
    const int32_t kind = value ? value->KindNumber() : -1;
    // Nil stands for an entry without a value; ReadValue turns it back into a null pointer.
    if (kind < 0) {
        writer.WriteNil();
        return;
    }
    // [kind as int 32, [body]]: the seven header bytes in one step.
    const auto k = static_cast<uint32_t>(kind);
    // Kind 5, for example, gives 92 d2 00 00 00 05 91: an array of two, a big-endian int 32, then
    // an array of one for the body. The number keeps its full width even when a shorter form would
    // hold it.
    const uint8_t header[] = {0x92, 0xd2, static_cast<uint8_t>(k >> 24), static_cast<uint8_t>(k >> 16),
                              static_cast<uint8_t>(k >> 8), static_cast<uint8_t>(k), 0x91};
    writer.WriteRaw(header);
    WriteValueBody(writer, *value, kind);
}

// Writes only what goes inside the one-element array WriteValue has opened, so each case must emit
// exactly one MessagePack item.
void KVSFormatter::WriteValueBody(MessagePackWriter& writer, const IKVSValue& value, int32_t kind) {
    switch (static_cast<KVSKind>(kind)) {
        case KVSKind::Bool: writer.WriteBool(ValueOf<KVSValueBool>(value)); break;
        case KVSKind::Byte: writer.WriteUInt(ValueOf<KVSValueByte>(value)); break;
        case KVSKind::Short: writer.WriteInt(ValueOf<KVSValueShort>(value)); break;
        case KVSKind::UShort: writer.WriteUInt(ValueOf<KVSValueUShort>(value)); break;
        case KVSKind::Int: writer.WriteInt(ValueOf<KVSValueInt>(value)); break;
        case KVSKind::UInt: writer.WriteUInt(ValueOf<KVSValueUInt>(value)); break;
        case KVSKind::Long: writer.WriteInt(ValueOf<KVSValueLong>(value)); break;
        case KVSKind::ULong: writer.WriteUInt(ValueOf<KVSValueULong>(value)); break;
        case KVSKind::Float: writer.WriteFloat32(ValueOf<KVSValueFloat>(value)); break;
        case KVSKind::Double: writer.WriteFloat64(ValueOf<KVSValueDouble>(value)); break;
        // Written as text, so the decimal digits do not pass through binary floating point.
        case KVSKind::Decimal: writer.WriteString(ValueOf<KVSValueDecimal>(value).ToString()); break;
        case KVSKind::String: {
            const auto& text = ValueOf<KVSValueString>(value);
            // A null string is nil inside the body array, which keeps it distinct from an entry
            // that holds no value at all.
            if (text) writer.WriteString(*text);
            else writer.WriteNil();
            break;
        }
        case KVSKind::DateTime: WriteDateTime(writer, ValueOf<KVSValueDateTime>(value)); break;
        case KVSKind::Dictionary: WriteMap(writer, static_cast<const KVSDictionary&>(value)); break;
        case KVSKind::List: {
            const auto& list = static_cast<const KVSList&>(value);
            writer.WriteArrayHeader(static_cast<uint32_t>(list.Values.size()));
            // Elements take the same path as map entries, so a list can mix kinds, nest containers
            // and hold nulls.
            for (const auto& element : list.Values) WriteValue(writer, element.get());
            break;
        }
    }
}

// Picks the shortest of three timestamp forms: 4 bytes for whole seconds below 2^32, 8 bytes for
// seconds below 2^34 with a fraction, 12 bytes for the rest, including times before 1970.
void KVSFormatter::WriteDateTime(MessagePackWriter& writer, const DateTime& value) {
    // Only local times are converted. Other kinds keep their ticks, and since ReadDateTime returns
    // Utc, an unspecified time comes back marked as Utc.
    const DateTime utc = value.Kind() == DateTimeKind::Local ? value.ToUniversalTime() : value;
    const int64_t ticks = utc.Ticks();  // always 0..MaxTicks
    // The division is done on non-negative ticks, before the epoch is subtracted, so the fraction
    // stays positive: half a second before 1970 becomes -1 second and 500,000,000 nanoseconds.
    const int64_t seconds = ticks / TicksPerSecond - SecondsFromYearOneToUnixEpoch;
    const uint32_t nanoseconds = static_cast<uint32_t>((ticks % TicksPerSecond) * 100);
    if (seconds >= 0 && (static_cast<uint64_t>(seconds) >> 34) == 0) {
        // Nanoseconds stay below 2^30, so they fit in the 30 bits above the 34 bits of seconds.
        // The upper half is zero only when there is no fraction and the seconds fit in 32 bits.
        const uint64_t packed = (static_cast<uint64_t>(nanoseconds) << 34) | static_cast<uint64_t>(seconds);
        if ((packed >> 32) == 0) {
            writer.WriteExtHeader(TimestampExtension, 4);
            writer.WriteBigEndian32(static_cast<uint32_t>(packed));
        } else {
            writer.WriteExtHeader(TimestampExtension, 8);
            writer.WriteBigEndian64(packed);
        }
        return;
    }
    writer.WriteExtHeader(TimestampExtension, 12);
    // In this form the nanoseconds come first and the signed seconds follow; ReadDateTime takes
    // them in the same order.
    writer.WriteBigEndian32(nanoseconds);
    writer.WriteBigEndian64(static_cast<uint64_t>(seconds));
}

DateTime KVSFormatter::ReadDateTime(MessagePackReader& reader) {
    int8_t type = 0;
    const uint32_t length = reader.ReadExtHeader(type);
    if (type != TimestampExtension) throw KVSFormatException("MessagePack: expected a timestamp");
    int64_t seconds = 0;
    uint32_t nanoseconds = 0;
    if (length == 4) {
        seconds = reader.ReadBigEndian32();
    } else if (length == 8) {
        const uint64_t packed = reader.ReadBigEndian64();
        nanoseconds = static_cast<uint32_t>(packed >> 34);
        seconds = static_cast<int64_t>(packed & ((uint64_t{1} << 34) - 1));
    } else if (length == 12) {
        nanoseconds = reader.ReadBigEndian32();
        seconds = static_cast<int64_t>(reader.ReadBigEndian64());
    } else {
        throw KVSFormatException("MessagePack: bad timestamp length");
    }
    // Checked before the multiplication below, which the 64-bit seconds of the long form could
    // overflow. The nanoseconds need a check too, as 30 bits can hold more than a full second.
    if (nanoseconds >= 1'000'000'000u || seconds < -SecondsFromYearOneToUnixEpoch || seconds > MaxUnixSeconds) {
        throw KVSFormatException("MessagePack: timestamp out of range");
    }
    // A tick is 100 nanoseconds, and finer detail is cut off: 150 nanoseconds become one tick.
    return DateTime(DateTime::UnixEpochTicks + seconds * TicksPerSecond + nanoseconds / 100, DateTimeKind::Utc);
}

std::shared_ptr<KVSDictionary> KVSFormatter::ReadChunkBody(MessagePackReader& reader) {
    auto dictionary = std::make_shared<KVSDictionary>();
    // A nil chunk or an empty outer array gives an empty dictionary, not an error.
    if (reader.TryReadNil()) return dictionary;
    const uint32_t count = reader.ReadArrayHeader();
    if (count > 0) ReadMap(reader, *dictionary, 1);
    for (uint32_t i = 1; i < count; ++i) reader.Skip(MessagePackReader::MaxDepth - 1);
    return dictionary;
}

void KVSFormatter::ReadMap(MessagePackReader& reader, KVSDictionary& dictionary, int depth) {
    CheckDepth(depth);
    const uint32_t count = reader.ReadMapHeader();
    KVSEntryTable& values = dictionary.Values;
    // Points the block at the dictionary's own arena slot, so scalars from this map live as long
    // as its table.
    ScalarBlock block{nullptr, count, &values.LoadedScalars()};
    // The writer writes keys in order, so each goes last with one
    // comparison; the table puts keys that came out of order in place
    // afterwards, a repeated one replacing the earlier entry.
    values.BeginLoad(count);
    try {
        for (uint32_t i = 0; i < count; ++i) {
            const std::string_view key = reader.ReadStringView();
            // The value is read before the entry is appended, so a value that raises leaves no
            // half-made entry.
            values.AppendLoaded(key, ReadValue(reader, depth + 1, block));
        }
    } catch (...) {
        // The keys read so far view the reader's bytes: drop them with the load.
        values.AbandonLoad();
        throw;
    }
    values.FinishLoad();
    // The flag is only ever raised here, so containers the dictionary held before the load stay
    // covered by the walks.
    if (block.containers) dictionary.m_mayHoldContainers = true;
}

void KVSFormatter::ReadList(MessagePackReader& reader, KVSList& list, int depth) {
    CheckDepth(depth);
    const uint32_t count = reader.ReadArrayHeader();
    // No owner is given, so ReadScalar makes a shared arena for this list, sized for its element
    // count.
    ScalarBlock block{nullptr, count};
    list.Values.reserve(count);
    for (uint32_t i = 0; i < count; ++i) list.Values.push_back(ReadValue(reader, depth + 1, block));
}

std::shared_ptr<IKVSValue> KVSFormatter::ReadValue(MessagePackReader& reader, int depth, ScalarBlock& block) {
    CheckDepth(depth);
    if (reader.TryReadNil()) return nullptr;
    if (reader.ReadArrayHeader() != 2) {
        throw KVSFormatException("Invalid Union data was detected. Type:global::Corvane.Core.KVS.Data.IKVSValue");
    }
    // Read as 64 bits and checked before narrowing; otherwise 4294967296 would turn into kind 0.
    const int64_t kind = reader.ReadInt64();
    if (kind < 0 || kind > static_cast<int64_t>(KVSKind::List)) {
        // An unknown kind costs only its own entry: the body is skipped, the entry becomes null
        // and reading goes on. Serialising it again writes nil.
        reader.Skip(MessagePackReader::MaxDepth - depth);
        return nullptr;
    }
    return ReadValueBody(reader, static_cast<int32_t>(kind), depth + 1, block);
}

std::shared_ptr<IKVSValue> KVSFormatter::ReadValueBody(MessagePackReader& reader, int32_t kind, int depth,
                                                       ScalarBlock& block) {
    CheckDepth(depth);
    if (reader.TryReadNil()) return nullptr;
    switch (static_cast<KVSKind>(kind)) {
        case KVSKind::Bool: return ReadScalar<KVSValueBool>(reader, depth, block, [](auto& r) { return r.ReadBool(); });
        case KVSKind::Byte: return ReadScalar<KVSValueByte>(reader, depth, block, ReadIntegerAs<uint8_t>);
        case KVSKind::Short: return ReadScalar<KVSValueShort>(reader, depth, block, ReadIntegerAs<int16_t>);
        case KVSKind::UShort: return ReadScalar<KVSValueUShort>(reader, depth, block, ReadIntegerAs<uint16_t>);
        case KVSKind::Int: return ReadScalar<KVSValueInt>(reader, depth, block, ReadIntegerAs<int32_t>);
        case KVSKind::UInt: return ReadScalar<KVSValueUInt>(reader, depth, block, ReadIntegerAs<uint32_t>);
        case KVSKind::Long: return ReadScalar<KVSValueLong>(reader, depth, block, ReadIntegerAs<int64_t>);
        case KVSKind::ULong: return ReadScalar<KVSValueULong>(reader, depth, block, ReadIntegerAs<uint64_t>);
        case KVSKind::Float: return ReadScalar<KVSValueFloat>(reader, depth, block, [](auto& r) { return r.ReadFloat(); });
        case KVSKind::Double: return ReadScalar<KVSValueDouble>(reader, depth, block, [](auto& r) { return r.ReadDouble(); });
        case KVSKind::Decimal:
            return ReadScalar<KVSValueDecimal>(reader, depth, block, [](auto& r) {
                // Text that does not parse raises an exception, so a bad number does not turn into
                // a default.
                const auto number = Decimal::Parse(r.ReadString());
                if (!number) throw KVSFormatException("MessagePack: bad decimal text");
                return *number;
            });
        case KVSKind::String:
            return ReadScalar<KVSValueString>(reader, depth, block, [](auto& r) { return r.ReadNullableString(); });
        case KVSKind::DateTime: return ReadScalar<KVSValueDateTime>(reader, depth, block, ReadDateTime);
        case KVSKind::Dictionary: {
            // Tells ReadMap that this dictionary now has something nested for the modification
            // walks to visit.
            block.containers = true;
            auto dictionary = std::make_shared<KVSDictionary>();
            const uint32_t count = reader.ReadArrayHeader();
            // Each nested container goes three levels deeper, for the value pair, the body array
            // and the container itself: the chunk's map is at depth 1, a dictionary in it at 4,
            // one inside that at 7.
            if (count > 0) ReadMap(reader, *dictionary, depth + 1);
            for (uint32_t i = 1; i < count; ++i) reader.Skip(MessagePackReader::MaxDepth - depth);
            return dictionary;
        }
        case KVSKind::List: {
            block.containers = true;
            auto list = std::make_shared<KVSList>();
            const uint32_t count = reader.ReadArrayHeader();
            if (count > 0) ReadList(reader, *list, depth + 1);
            for (uint32_t i = 1; i < count; ++i) reader.Skip(MessagePackReader::MaxDepth - depth);
            return list;
        }
    }
    // Nothing of the body is consumed on this path, so every kind ReadValue lets through needs a
    // case above.
    return nullptr;
}

}  // namespace Corvane::Core::KVS
