#pragma once
// The tree the JSON codec reads and writes: null, booleans, 64-bit signed
// integers, doubles, UTF-8 strings, lists and string-keyed dictionaries
// that keep their members in insertion order.
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Corvane::Core {

class JSONValue;
using JSONArray = std::vector<JSONValue>;

enum class JSONType : uint8_t { Null, Bool, Integer, Double, String, Array, Object };

// A dictionary from string to value in insertion order. Setting an existing
// name replaces its value in place, so the member keeps its first position.
// Lookups are linear for small objects and hashed for larger ones.
class JSONObject {
public:
    using Member = std::pair<std::string, JSONValue>;

    JSONObject() = default;
    // The members in order, as if Set one by one: a repeated name keeps its
    // first position and takes the later value.
    explicit JSONObject(std::vector<Member> members);

    size_t Size() const;
    bool Empty() const;

    const JSONValue* Find(std::string_view name) const;
    JSONValue* Find(std::string_view name);
    bool Contains(std::string_view name) const;

    // Stores value under name, replacing an existing member in place.
    JSONValue& Set(std::string_view name, JSONValue value);
    JSONValue& Set(std::string&& name, JSONValue value);
    JSONValue& Set(const char* name, JSONValue value);
    // The member's value, added as null when missing.
    JSONValue& operator[](std::string_view name);
    // Removes the member; the others keep their order.
    bool Remove(std::string_view name);
    void Clear();
    void Reserve(size_t count);

    // Members in order. Values are changed through Find, Set or operator[]
    // so names and the lookup index stay in step.
    std::vector<Member>::const_iterator begin() const;
    std::vector<Member>::const_iterator end() const;
    const Member& At(size_t index) const;

    // Same members with equal values in the same order.
    bool operator==(const JSONObject& other) const;

private:
    static constexpr size_t npos = static_cast<size_t>(-1);
    // Below this size a linear scan is faster than hashing.
    static constexpr size_t kIndexThreshold = 16;

    size_t IndexOf(std::string_view name) const;
    JSONValue& Append(std::string&& name, JSONValue&& value);
    void RebuildIndex();
    // Builds the lookup index of members known to differ in name; false
    // (index unusable) when two share one after all.
    bool IndexUniqueMembers();
    bool HasRepeatedName();
    void IndexInsert(size_t position);

    // Open-addressed table of member positions (empty until the object is
    // large); slots hold position + 1, 0 is free. One pointer wide, with
    // the slot count stored ahead of the slots, so an object (and with it
    // every value) stays small.
    class SlotTable {
    public:
        SlotTable() = default;
        SlotTable(const SlotTable& other) { *this = other; }
        SlotTable(SlotTable&&) noexcept = default;
        SlotTable& operator=(const SlotTable& other);
        SlotTable& operator=(SlotTable&&) noexcept = default;

        bool empty() const { return m_slots == nullptr; }
        size_t size() const { return m_slots ? m_slots[0] : 0; }
        uint32_t& operator[](size_t slot) { return m_slots[slot + 1]; }
        uint32_t operator[](size_t slot) const { return m_slots[slot + 1]; }
        // Makes count free slots.
        void Reset(size_t count);
        void clear() { m_slots.reset(); }

    private:
        std::unique_ptr<uint32_t[]> m_slots;
    };

    std::vector<Member> m_members;
    SlotTable m_index;
};

class JSONValue {
public:
    JSONValue() = default;
    JSONValue(std::nullptr_t) {}
    JSONValue(bool value) : m_value(value) {}
    template <std::integral T>
        requires(!std::same_as<T, bool> && !std::same_as<T, char> && !std::same_as<T, char8_t> &&
                 !std::same_as<T, char16_t> && !std::same_as<T, char32_t> && !std::same_as<T, wchar_t>)
    JSONValue(T value) : m_value(static_cast<int64_t>(value)) {}
    // A float is held as the double of its shortest text, so it writes as
    // the shortest text that reads back as the same float.
    JSONValue(float value);
    JSONValue(double value) : m_value(value) {}
    JSONValue(const char* text) : m_value(std::string(text == nullptr ? "" : text)) {}
    JSONValue(std::string_view text) : m_value(std::string(text)) {}
    JSONValue(std::string text) : m_value(std::move(text)) {}
    // A single character is a string of that one character.
    JSONValue(char character) : m_value(std::string(1, character)) {}
    JSONValue(char16_t character) : JSONValue(static_cast<char32_t>(character)) {}
    JSONValue(char32_t character);
    JSONValue(JSONArray array) : m_value(std::move(array)) {}
    JSONValue(JSONObject object) : m_value(std::move(object)) {}

    JSONType Type() const { return static_cast<JSONType>(m_value.index()); }
    bool IsNull() const { return Type() == JSONType::Null; }
    bool IsBool() const { return Type() == JSONType::Bool; }
    bool IsInteger() const { return Type() == JSONType::Integer; }
    bool IsDouble() const { return Type() == JSONType::Double; }
    bool IsNumber() const { return IsInteger() || IsDouble(); }
    bool IsString() const { return Type() == JSONType::String; }
    bool IsArray() const { return Type() == JSONType::Array; }
    bool IsObject() const { return Type() == JSONType::Object; }

    // Typed access; the wrong type throws InvalidCastException. AsDouble
    // also converts an integer.
    bool AsBool() const;
    int64_t AsInteger() const;
    double AsDouble() const;
    const std::string& AsString() const;
    std::string& AsString();
    const JSONArray& AsArray() const;
    JSONArray& AsArray();
    const JSONObject& AsObject() const;
    JSONObject& AsObject();

    // Typed access with a fallback for a missing or differently typed value.
    bool GetBool(bool fallback) const { return IsBool() ? std::get<bool>(m_value) : fallback; }
    int64_t GetInteger(int64_t fallback) const { return IsInteger() ? std::get<int64_t>(m_value) : fallback; }
    double GetDouble(double fallback) const { return IsNumber() ? AsDouble() : fallback; }
    std::string GetString(std::string_view fallback) const {
        return IsString() ? std::get<std::string>(m_value) : std::string(fallback);
    }

    // The member or element, or null when this is not an object (array) or
    // has none there, so lookups chain safely: doc["a"]["b"][0].
    const JSONValue& operator[](std::string_view name) const;
    const JSONValue& operator[](size_t index) const;
    // The member, or nullptr.
    const JSONValue* Find(std::string_view name) const { return IsObject() ? AsObject().Find(name) : nullptr; }

    // Same type and equal contents (an integer never equals a double).
    bool operator==(const JSONValue& other) const { return m_value == other.m_value; }

    static const JSONValue& Null();

private:
    std::variant<std::monostate, bool, int64_t, double, std::string, JSONArray, JSONObject> m_value;
};

inline JSONValue& JSONObject::Set(const char* name, JSONValue value) {
    return Set(std::string_view(name), std::move(value));
}
inline size_t JSONObject::Size() const { return m_members.size(); }
inline bool JSONObject::Empty() const { return m_members.empty(); }
inline bool JSONObject::Contains(std::string_view name) const { return IndexOf(name) != npos; }
inline void JSONObject::Reserve(size_t count) { m_members.reserve(count); }
inline std::vector<JSONObject::Member>::const_iterator JSONObject::begin() const { return m_members.begin(); }
inline std::vector<JSONObject::Member>::const_iterator JSONObject::end() const { return m_members.end(); }
inline const JSONObject::Member& JSONObject::At(size_t index) const { return m_members[index]; }

}  // namespace Corvane::Core
