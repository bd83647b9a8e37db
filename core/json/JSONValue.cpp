/*
 * Keeps object members in insertion order in a vector, finds them by name, and gives typed access
 * to the variant inside a JSONValue. Lookups by name pass through IndexOf, which scans m_members
 * while m_index is empty and otherwise probes it as a hash table of positions. Code that adds or
 * removes members therefore has to leave m_index either empty or in step with them: Append extends
 * or rebuilds it, Remove rebuilds it, and the constructor from a vector builds it while looking
 * for repeated names.
 */
#include "core/json/JSONValue.h"

#include <algorithm>
#include <functional>

#include "base/Exceptions.h"
#include "base/Unicode.h"
#include "core/json/JSONNumberText.h"

namespace Corvane::Core {

// ---- JSONObject ----------------------------------------------------------

JSONObject::SlotTable& JSONObject::SlotTable::operator=(const SlotTable& other) {
    // Otherwise the new array would replace the old one before its slots were copied.
    if (this == &other) return *this;
    if (other.empty()) {
        clear();
        return *this;
    }
    const size_t count = other.size() + 1;
    m_slots = std::make_unique_for_overwrite<uint32_t[]>(count);
    std::copy_n(other.m_slots.get(), count, m_slots.get());
    return *this;
}

void JSONObject::SlotTable::Reset(size_t count) {
    // make_unique zeroes the array, and 0 marks a free slot. count must be a power of two, as the
    // probing masks with count - 1.
    m_slots = std::make_unique<uint32_t[]>(count + 1);
    m_slots[0] = static_cast<uint32_t>(count);
}

size_t JSONObject::IndexOf(std::string_view name) const {
    if (m_index.empty()) {
        for (size_t i = 0; i < m_members.size(); ++i)
            if (m_members[i].first == name) return i;
        return npos;
    }
    const size_t mask = m_index.size() - 1;
    // Steps to the next slot on a collision and wraps at the end. The loop stops because the table
    // is at most half full, so a free slot always turns up.
    for (size_t slot = std::hash<std::string_view>{}(name) & mask;; slot = (slot + 1) & mask) {
        const uint32_t entry = m_index[slot];
        if (entry == 0) return npos;
        if (m_members[entry - 1].first == name) return entry - 1;
    }
}

// Compares no names, so the member must not be in the table yet, and a free slot must exist.
void JSONObject::IndexInsert(size_t position) {
    const size_t mask = m_index.size() - 1;
    size_t slot = std::hash<std::string_view>{}(m_members[position].first) & mask;
    while (m_index[slot] != 0) slot = (slot + 1) & mask;
    m_index[slot] = static_cast<uint32_t>(position + 1);
}

void JSONObject::RebuildIndex() {
    m_index.clear();
    if (m_members.size() <= kIndexThreshold) return;
    // At most half full, so probes stay short.
    size_t capacity = 64;
    while (capacity < m_members.size() * 2) capacity *= 2;
    // 17 to 32 members get 64 slots; 33 would need 66 and get 128.
    m_index.Reset(capacity);
    for (size_t i = 0; i < m_members.size(); ++i) IndexInsert(i);
}

bool JSONObject::IndexUniqueMembers() {
    size_t capacity = 64;
    while (capacity < m_members.size() * 2) capacity *= 2;
    m_index.Reset(capacity);
    const size_t mask = capacity - 1;
    for (size_t i = 0; i < m_members.size(); ++i) {
        const std::string& name = m_members[i].first;
        size_t slot = std::hash<std::string_view>{}(name) & mask;
        for (; m_index[slot] != 0; slot = (slot + 1) & mask)
            if (m_members[m_index[slot] - 1].first == name) return false;
        // The search for an equal name ended on a free slot, which is just where this one belongs,
        // so one probe does both jobs.
        m_index[slot] = static_cast<uint32_t>(i + 1);
    }
    return true;
}

bool JSONObject::HasRepeatedName() {
    // When no name repeats, this has also built the lookup index, so the constructor has nothing
    // left to do for a large object.
    if (m_members.size() > kIndexThreshold) return !IndexUniqueMembers();
    // Names of one record mostly differ in length, first or last letter
    // already: each name marks one of 256 bits by those, and only a name
    // whose bit is taken is compared with the names before it.
    uint64_t marks[4] = {};
    for (size_t i = 0; i < m_members.size(); ++i) {
        const std::string& name = m_members[i].first;
        const size_t key = name.empty() ? 0
            : (name.size() * 37 + static_cast<uint8_t>(name.front()) * 11 + static_cast<uint8_t>(name.back())) & 255;
        // The name id gives 2 * 37 + 105 * 11 + 100 = 1329, and & 255 leaves 49: bit 49 of
        // marks[0]. Equal names give equal keys, so a clear bit proves the name new.
        const uint64_t bit = uint64_t{1} << (key & 63);
        if ((marks[key >> 6] & bit) != 0)
            for (size_t j = 0; j < i; ++j)
                if (m_members[j].first == name) return true;
        marks[key >> 6] |= bit;
    }
    return false;
}

JSONObject::JSONObject(std::vector<Member> members) : m_members(std::move(members)) {
    if (!HasRepeatedName()) return;
    // Rare: replay the members so each repeat lands where Set puts it.
    std::vector<Member> given = std::move(m_members);
    m_members.clear();
    // A table that IndexUniqueMembers gave up halfway holds positions of members no longer in
    // m_members, and Set would look them up.
    m_index.clear();
    m_members.reserve(given.size());
    // Members a:1, b:2, a:3 end up as a:3, b:2.
    for (Member& member : given) Set(std::move(member.first), std::move(member.second));
}

const JSONValue* JSONObject::Find(std::string_view name) const {
    const size_t i = IndexOf(name);
    // Points into the vector, so it holds only until members are added or removed.
    return i == npos ? nullptr : &m_members[i].second;
}

JSONValue* JSONObject::Find(std::string_view name) {
    const size_t i = IndexOf(name);
    return i == npos ? nullptr : &m_members[i].second;
}

JSONValue& JSONObject::Set(std::string_view name, JSONValue value) {
    const size_t i = IndexOf(name);
    if (i != npos) {
        m_members[i].second = std::move(value);
        return m_members[i].second;
    }
    return Append(std::string(name), std::move(value));
}

JSONValue& JSONObject::Set(std::string&& name, JSONValue value) {
    const size_t i = IndexOf(name);
    if (i != npos) {
        m_members[i].second = std::move(value);
        return m_members[i].second;
    }
    return Append(std::move(name), std::move(value));
}

JSONValue& JSONObject::Append(std::string&& name, JSONValue&& value) {
    m_members.emplace_back(std::move(name), std::move(value));
    if (m_members.size() > kIndexThreshold) {
        // Reached only for names not yet present. In an object grown one by one, the 17th member
        // builds the first table, the next 15 are inserted singly, and the 33rd finds 64 below 66
        // and rebuilds.
        if (m_index.size() < m_members.size() * 2) RebuildIndex();
        else IndexInsert(m_members.size() - 1);
    }
    return m_members.back().second;
}

// Reading a missing name through this adds it; Find leaves the object as it was.
JSONValue& JSONObject::operator[](std::string_view name) {
    if (JSONValue* found = Find(name)) return *found;
    return Set(name, JSONValue());
}

bool JSONObject::Remove(std::string_view name) {
    const size_t i = IndexOf(name);
    if (i == npos) return false;
    m_members.erase(m_members.begin() + static_cast<std::ptrdiff_t>(i));
    // Erasing moved the later members down by one, so their stored positions no longer match.
    RebuildIndex();
    return true;
}

void JSONObject::Clear() {
    m_members.clear();
    m_index.clear();
}

bool JSONObject::operator==(const JSONObject& other) const { return m_members == other.m_members; }

// ---- JSONValue -----------------------------------------------------------

JSONValue::JSONValue(float value) : m_value(JSONNumberText::ShortestFloatAsDouble(value)) {}

JSONValue::JSONValue(char32_t character) : m_value(std::string()) {
    Base::AppendUtf8(std::get<std::string>(m_value), character);
}

namespace {
[[noreturn]] void ThrowCast() { throw Base::InvalidCastException(); }
}  // namespace

bool JSONValue::AsBool() const {
    if (!IsBool()) ThrowCast();
    return std::get<bool>(m_value);
}

int64_t JSONValue::AsInteger() const {
    // A double is refused even when it is whole, such as 2.0.
    if (!IsInteger()) ThrowCast();
    return std::get<int64_t>(m_value);
}

double JSONValue::AsDouble() const {
    // Beyond 2^53 this can round: 9007199254740993 becomes 9007199254740992.
    if (IsInteger()) return static_cast<double>(std::get<int64_t>(m_value));
    if (!IsDouble()) ThrowCast();
    return std::get<double>(m_value);
}

const std::string& JSONValue::AsString() const {
    if (!IsString()) ThrowCast();
    return std::get<std::string>(m_value);
}

std::string& JSONValue::AsString() {
    if (!IsString()) ThrowCast();
    return std::get<std::string>(m_value);
}

const JSONArray& JSONValue::AsArray() const {
    if (!IsArray()) ThrowCast();
    return std::get<JSONArray>(m_value);
}

JSONArray& JSONValue::AsArray() {
    if (!IsArray()) ThrowCast();
    return std::get<JSONArray>(m_value);
}

const JSONObject& JSONValue::AsObject() const {
    if (!IsObject()) ThrowCast();
    return std::get<JSONObject>(m_value);
}

JSONObject& JSONValue::AsObject() {
    if (!IsObject()) ThrowCast();
    return std::get<JSONObject>(m_value);
}

const JSONValue& JSONValue::operator[](std::string_view name) const {
    const JSONValue* found = Find(name);
    return found != nullptr ? *found : Null();
}

const JSONValue& JSONValue::operator[](size_t index) const {
    if (!IsArray()) return Null();
    const JSONArray& array = std::get<JSONArray>(m_value);
    return index < array.size() ? array[index] : Null();
}

// One shared constant, built on first use, so references to it stay valid after the call that
// returned them.
const JSONValue& JSONValue::Null() {
    static const JSONValue s_null;
    return s_null;
}

}  // namespace Corvane::Core
