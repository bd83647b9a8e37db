#pragma once
// The saved types: what the JSON serializer knows of each C++ type it
// writes and reads. A record (a saved document, or a class inside one)
// lists its saved fields in declaration order, names its base and makes new
// instances; an enumeration lists its member names; strings, booleans,
// integers, floats, lists, fixed arrays and dictionaries are described by
// their C++ type alone.
//
// Each library registers its records and enumerations at start-up, as it
// registers its content types; reading a "$type" resolves only registered
// records.
//
//   void SettingsData::RegisterSavedType() {
//       RegisterRecord<SettingsData>(
//           "Vitrel.Saving.SettingsData", GameModule,
//           {Field<&SettingsData::_sfxMute>("_sfxMute"), ...});
//   }
//
// Type names are written into every saved document and resolved again when
// it is read, on every later version of the game, so they are frozen:
//   - GameModule "Vitrel.Game": the module of every type of the game;
//   - StandardModule "Vitrel.Std": the module of the standard types below;
//   - standard types: "Vitrel.Std.Boolean", "Vitrel.Std.Int32",
//     "Vitrel.Std.Int64", "Vitrel.Std.Single", "Vitrel.Std.Double",
//     "Vitrel.Std.String", "Vitrel.Std.List`1", "Vitrel.Std.Array`1" and
//     "Vitrel.Std.Dictionary`2";
//   - a generic type is written with its arguments, each "[name, module]":
//     "Vitrel.Std.Dictionary`2[[Vitrel.Std.String, Vitrel.Std],
//     [Vitrel.Std.Boolean, Vitrel.Std]], Vitrel.Std" (one line, no blank
//     between the brackets).
// Renaming any of these makes every existing save unreadable.
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "shell/startup/ServiceContracts.h"

namespace Vitrel::Saving {

inline constexpr std::string_view GameModule = "Vitrel.Game";
inline constexpr std::string_view StandardModule = "Vitrel.Std";

enum class SavedKind : uint8_t {
    Unregistered,  // a record or enumeration nobody registered
    Bool,
    Int32,
    Int64,
    Float,
    Double,
    String,
    Enum,
    Record,
    List,
    FixedArray,
    Dictionary,
};

class SavedType;

// One saved field of a record: its JSON name (an identifier: written as it
// is, never escaped), its type, and where it lies in an object of the record.
struct SavedField {
    std::string_view name;
    const SavedType* type;
    void* (*access)(void* object);
};

class SavedType {
public:
    SavedKind kind = SavedKind::Unregistered;
    // The full name ("Vitrel.Saving.SettingsData") and module; for a generic
    // type the base name ("Vitrel.Std.Dictionary`2").
    std::string name;
    std::string_view module = StandardModule;

    // Record: fields in declaration order (the base's own are its), the
    // registered base (or null), a new default-constructed object (records
    // and containers), its deletion, and the step from an object of this
    // type to its base part.
    std::vector<SavedField> fields;
    const SavedType* base = nullptr;
    void* (*create)() = nullptr;
    void (*destroy)(void* object) = nullptr;
    void* (*toBase)(void* object) = nullptr;
    // Whether an object of a derived type may be owned through this type.
    bool virtualDestructor = false;

    // Enum: member names by value; the value as a 64-bit integer.
    std::vector<std::pair<std::string, int64_t>> members;
    int64_t (*getInteger)(const void* value) = nullptr;
    void (*setInteger)(void* value, int64_t integer) = nullptr;

    // List, fixed array and dictionary: the element (value) type and, for a
    // dictionary, the key type (a string, an integer or an enumeration).
    const SavedType* element = nullptr;
    const SavedType* key = nullptr;
    size_t (*size)(const void* container) = nullptr;
    // List and fixed array: the element at an index; a list's append adds a
    // default element and answers it; clear empties a list or dictionary.
    const void* (*at)(const void* container, size_t index) = nullptr;
    void* (*append)(void* container) = nullptr;
    void (*clear)(void* container) = nullptr;
    // Dictionary: every entry in the dictionary's order, and the value
    // under a key (added as default when absent).
    using Visit = void (*)(void* context, const void* key, const void* value);
    void (*each)(const void* container, void* context, Visit visit) = nullptr;
    void* (*emplace)(void* container, const void* key) = nullptr;

    // The "$type" text: "name, module", generic arguments included. Kept
    // until a later registration could change it. Main thread only.
    const std::string& TypeName() const;
    // Whether a record of this type may be read where `requested` is asked
    // for: the same type or one derived from it.
    bool IsAssignableTo(const SavedType& requested) const;
    // An object of this type seen as `requested` (one of its bases).
    void* Upcast(void* object, const SavedType& requested) const;
    // The registered member name of an enumeration value, or null.
    const std::string* MemberName(int64_t value) const;
    const int64_t* MemberValue(std::string_view memberName) const;

    // The registered record of that "name, module" text, or null.
    static const SavedType* FindRecord(std::string_view typeName);

private:
    mutable std::string m_typeName;
    mutable uint64_t m_typeNameGeneration = 0;
};

namespace SavedTypeDetail {

// The one description per record or enumeration, filled at registration.
template <typename T>
SavedType& Slot() {
    static SavedType type;
    return type;
}

void AddRecord(SavedType& type);
// Counts registrations, so names built from other types' names are rebuilt.
void Registered();
const SavedType& Scalar(SavedKind kind);

template <typename T>
struct Describe {
    static const SavedType& Get() {
        if constexpr (std::is_same_v<T, bool>) return Scalar(SavedKind::Bool);
        else if constexpr (std::is_same_v<T, int32_t>) return Scalar(SavedKind::Int32);
        else if constexpr (std::is_same_v<T, int64_t>) return Scalar(SavedKind::Int64);
        else if constexpr (std::is_same_v<T, float>) return Scalar(SavedKind::Float);
        else if constexpr (std::is_same_v<T, double>) return Scalar(SavedKind::Double);
        else if constexpr (std::is_same_v<T, std::string>) return Scalar(SavedKind::String);
        else return Slot<T>();
    }
};

template <typename E>
struct Describe<std::vector<E>> {
    static const SavedType& Get() {
        static const SavedType type = [] {
            using List = std::vector<E>;
            SavedType t;
            t.kind = SavedKind::List;
            t.name = "Vitrel.Std.List`1";
            t.element = &Describe<E>::Get();
            t.size = [](const void* c) { return static_cast<const List*>(c)->size(); };
            t.at = [](const void* c, size_t i) -> const void* { return &(*static_cast<const List*>(c))[i]; };
            t.append = [](void* c) -> void* { return &static_cast<List*>(c)->emplace_back(); };
            t.clear = [](void* c) { static_cast<List*>(c)->clear(); };
            t.create = []() -> void* { return new List(); };
            t.destroy = [](void* c) { delete static_cast<List*>(c); };
            return t;
        }();
        return type;
    }
};

// vector<bool> packs its elements: it has no element to point at.
template <>
struct Describe<std::vector<bool>>;

template <typename E, size_t N>
struct Describe<std::array<E, N>> {
    static const SavedType& Get() {
        static const SavedType type = [] {
            using Array = std::array<E, N>;
            SavedType t;
            t.kind = SavedKind::FixedArray;
            t.name = "Vitrel.Std.Array`1";
            t.element = &Describe<E>::Get();
            t.size = [](const void*) { return N; };
            t.at = [](const void* c, size_t i) -> const void* { return &(*static_cast<const Array*>(c))[i]; };
            t.create = []() -> void* { return new Array(); };
            t.destroy = [](void* c) { delete static_cast<Array*>(c); };
            return t;
        }();
        return type;
    }
};

template <typename K, typename V>
struct Describe<std::map<K, V>> {
    static_assert(std::is_same_v<K, std::string> || std::is_enum_v<K> || std::is_same_v<K, int32_t> ||
                      std::is_same_v<K, int64_t>,
                  "a saved dictionary is keyed by strings, integers or enumerations");
    static const SavedType& Get() {
        static const SavedType type = [] {
            using Map = std::map<K, V>;
            SavedType t;
            t.kind = SavedKind::Dictionary;
            t.name = "Vitrel.Std.Dictionary`2";
            t.key = &Describe<K>::Get();
            t.element = &Describe<V>::Get();
            t.size = [](const void* c) { return static_cast<const Map*>(c)->size(); };
            t.clear = [](void* c) { static_cast<Map*>(c)->clear(); };
            t.each = [](const void* c, void* context, SavedType::Visit visit) {
                for (const auto& [k, v] : *static_cast<const Map*>(c)) visit(context, &k, &v);
            };
            t.emplace = [](void* c, const void* k) -> void* {
                return &(*static_cast<Map*>(c))[*static_cast<const K*>(k)];
            };
            t.create = []() -> void* { return new Map(); };
            t.destroy = [](void* c) { delete static_cast<Map*>(c); };
            return t;
        }();
        return type;
    }
};

}  // namespace SavedTypeDetail

// The description of T. Records and enumerations answer their registered
// description (kind Unregistered until then).
template <typename T>
const SavedType& SavedTypeOf() {
    return SavedTypeDetail::Describe<T>::Get();
}

namespace SavedTypeDetail {
template <auto Member>
struct FieldAccess;
template <typename T, typename M, M T::*Member>
struct FieldAccess<Member> {
    using Type = M;
    static void* Access(void* object) { return &(static_cast<T*>(object)->*Member); }
};
}  // namespace SavedTypeDetail

// A saved field of a record, made inside the record (where its private
// fields are reachable): Field<&SettingsData::_sfxMute>("_sfxMute").
template <auto Member>
SavedField Field(std::string_view name) {
    using Access = SavedTypeDetail::FieldAccess<Member>;
    return SavedField{name, &SavedTypeOf<typename Access::Type>(), &Access::Access};
}

// Registers record T under its full name, with Base its registered saved
// base (void for none). Registering again replaces the description.
template <typename T, typename Base = void>
void RegisterRecord(std::string fullName, std::string_view module, std::initializer_list<SavedField> fields) {
    static_assert(std::is_default_constructible_v<T>, "a saved record is made with its parameterless constructor");
    SavedType& t = SavedTypeDetail::Slot<T>();
    t.kind = SavedKind::Record;
    t.name = std::move(fullName);
    t.module = module;
    t.fields.assign(fields.begin(), fields.end());
    t.create = []() -> void* { return new T(); };
    t.destroy = [](void* o) { delete static_cast<T*>(o); };
    t.virtualDestructor = std::has_virtual_destructor_v<T>;
    if constexpr (!std::is_void_v<Base>) {
        static_assert(std::is_base_of_v<Base, T>, "the saved base must be a base of the record");
        t.base = &SavedTypeDetail::Slot<Base>();
        t.toBase = [](void* o) -> void* { return static_cast<Base*>(static_cast<T*>(o)); };
    } else {
        t.base = nullptr;
        t.toBase = nullptr;
    }
    SavedTypeDetail::AddRecord(t);
}

// Registers enumeration E: its full name and its members (name, value).
// Member names are identifiers, written as they are.
template <typename E>
void RegisterEnum(std::string fullName, std::string_view module,
                  std::initializer_list<std::pair<std::string, int64_t>> members) {
    static_assert(std::is_enum_v<E>, "RegisterEnum takes an enumeration");
    SavedType& t = SavedTypeDetail::Slot<E>();
    t.kind = SavedKind::Enum;
    t.name = std::move(fullName);
    t.module = module;
    t.members.assign(members.begin(), members.end());
    t.getInteger = [](const void* v) { return static_cast<int64_t>(*static_cast<const E*>(v)); };
    t.setInteger = [](void* v, int64_t i) { *static_cast<E*>(v) = static_cast<E>(i); };
    SavedTypeDetail::Registered();
}

}  // namespace Vitrel::Saving
