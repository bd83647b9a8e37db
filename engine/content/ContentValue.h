#pragma once
// How one authored value is read into a C++ member, by the member's type:
//   bool, integers, floats       JSON booleans and numbers (range-checked)
//   std::string                  a string
//   enums                        a number, or a name from ContentEnum<E>
//   std::vector<X>               a list of X
//   std::map / unordered_map     {"keys": [...], "values": [...]} (parallel lists)
//   std::shared_ptr<X>           null, {"$ref": "Path/To/Asset"}, or an inline
//                                object (its own "$type" when X is a base)
//   any other registered type    an object of its fields (by value)
// A value that cannot be read is logged as an error (which makes the load of
// the file fail). Specialise ContentValue<T> for a further member type.
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/content/ContentNode.h"
#include "engine/content/ContentReader.h"
#include "engine/content/ContentRegistry.h"

namespace Engine {

namespace ContentDetail {
bool ReadInteger(const ContentNode& node, int64_t min, uint64_t max, int64_t& out, ContentReader& reader);
bool ReadEnum(const ContentNode& node, std::type_index type, int64_t& out, ContentReader& reader);
void ReadStruct(const ContentNode& node, std::type_index type, void* object, ContentReader& reader);
void RemapStruct(std::type_index type, void* object, const ContentRemap& remap);
bool StructRemaps(std::type_index type);
// Counts the local references re-pointed so far, so a caller can tell
// whether remapping a value changed it.
int RemapCount();
void CountRemap();
// Makes the object an inline node describes: the type named by its "$type",
// else `declared`. Returns the object and its entry; null after an error.
std::shared_ptr<void> CreateInline(const ContentNode& node, std::type_index declared, const ContentTypeInfo*& info,
                                   ContentReader& reader);
void ReportWrongType(std::string_view what, std::type_index declared, ContentReader& reader);

// For members whose engine object comes from an asset of class A named by
// {"$ref": path}: the asset, or null for a null node (`isNull` set) and after
// an error, which names `what` ("material") and `typeName` ("Material").
template <typename A>
A* ReadAssetReference(const ContentNode& node, ContentReader& reader, std::string_view what,
                      std::string_view typeName, bool& isNull) {
    isNull = node.IsNull();
    if (isNull) return nullptr;
    const ContentNode* ref = node.IsObject() ? node.Find("$ref") : nullptr;
    if (!ref || !ref->IsString()) {
        reader.Error("a " + std::string(what) + " is null or {\"$ref\": path}");
        return nullptr;
    }
    std::shared_ptr<Asset> asset = reader.ResolveReference(ref->AsString());
    if (!asset) return nullptr;
    auto* typed = dynamic_cast<A*>(asset.get());
    // Appended rather than prefixed onto a temporary (GCC 12 -Wrestrict at -O3).
    if (!typed) reader.Error(std::string("'").append(ref->AsString()).append("' is not a ").append(typeName));
    return typed;
}
}  // namespace ContentDetail

template <typename T, typename Enable = void>
struct ContentValue {
    static void Read(const ContentNode& node, T& value, ContentReader& reader) {
        static_assert(std::is_class_v<T> && !std::is_pointer_v<T>,
                      "no content reader for this member type: specialise Engine::ContentValue");
        ContentDetail::ReadStruct(node, typeid(T), &value, reader);
    }
    // Registered value types may hold local references (a navigation's neighbours).
    static void Remap(T& value, const ContentRemap& remap) { ContentDetail::RemapStruct(typeid(T), &value, remap); }
    static bool HoldsLocals() { return ContentDetail::StructRemaps(typeid(T)); }
};

template <>
struct ContentValue<bool> {
    static void Read(const ContentNode& node, bool& value, ContentReader& reader) {
        if (node.IsBool()) value = node.AsBool();
        else if (node.IsInteger() && (node.AsInteger() == 0 || node.AsInteger() == 1)) value = node.AsInteger() == 1;
        else reader.Error(std::string("expected true or false, found ") + ContentNode::KindName(node.kind()));
    }
};

template <typename T>
struct ContentValue<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static void Read(const ContentNode& node, T& value, ContentReader& reader) {
        int64_t v = 0;
        if (ContentDetail::ReadInteger(node, static_cast<int64_t>(std::numeric_limits<T>::min()),
                                       static_cast<uint64_t>(std::numeric_limits<T>::max()), v, reader))
            value = static_cast<T>(v);
    }
};

template <typename T>
struct ContentValue<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static void Read(const ContentNode& node, T& value, ContentReader& reader) {
        if (node.IsNumber()) value = static_cast<T>(node.AsDouble());
        else reader.Error(std::string("expected a number, found ") + ContentNode::KindName(node.kind()));
    }
};

template <>
struct ContentValue<std::string> {
    static void Read(const ContentNode& node, std::string& value, ContentReader& reader) {
        if (node.IsString()) value = node.AsString();
        else reader.Error(std::string("expected a string, found ") + ContentNode::KindName(node.kind()));
    }
};

template <typename E>
struct ContentValue<E, std::enable_if_t<std::is_enum_v<E>>> {
    static void Read(const ContentNode& node, E& value, ContentReader& reader) {
        int64_t v = 0;
        if (ContentDetail::ReadEnum(node, typeid(E), v, reader)) value = static_cast<E>(v);
    }
};

// Members whose value type holds local references re-point them after a clone.
template <typename T>
concept RemappableContent = requires(T& v, const ContentRemap& m) { ContentValue<T>::Remap(v, m); };

template <typename X, typename A>
struct ContentValue<std::vector<X, A>> {
    static void Read(const ContentNode& node, std::vector<X, A>& value, ContentReader& reader) {
        if (!node.IsArray()) {
            reader.Error(std::string("expected a list, found ") + ContentNode::KindName(node.kind()));
            return;
        }
        value.clear();
        value.reserve(node.size());
        for (size_t i = 0; i < node.size(); ++i) {
            ContentReader::Scope scope(reader, i);
            X item{};
            ContentValue<X>::Read(node.Items()[i], item, reader);
            value.push_back(std::move(item));
        }
    }
    static void Remap(std::vector<X, A>& value, const ContentRemap& remap)
        requires RemappableContent<X>
    {
        if constexpr (requires { ContentValue<X>::HoldsLocals(); }) {
            if (value.empty() || !ContentValue<X>::HoldsLocals()) return;
        }
        for (auto& item : value) ContentValue<X>::Remap(item, remap);
    }
};

namespace ContentDetail {
template <typename Map>
void ReadMap(const ContentNode& node, Map& value, ContentReader& reader) {
    const ContentNode* keys = node.Find("keys");
    const ContentNode* values = node.Find("values");
    if (!node.IsObject() || !keys || !values || !keys->IsArray() || !values->IsArray()) {
        reader.Error("expected a dictionary as {\"keys\": [...], \"values\": [...]}");
        return;
    }
    if (keys->size() != values->size()) {
        reader.Error("the dictionary's key and value lists differ in length");
        return;
    }
    value.clear();
    for (size_t i = 0; i < keys->size(); ++i) {
        ContentReader::Scope scope(reader, i);
        typename Map::key_type k{};
        typename Map::mapped_type v{};
        int before = reader.errorCount();
        ContentValue<typename Map::key_type>::Read(keys->Items()[i], k, reader);
        if (reader.errorCount() != before) continue;
        ContentValue<typename Map::mapped_type>::Read(values->Items()[i], v, reader);
        if (!value.emplace(std::move(k), std::move(v)).second) reader.Warning("duplicate key: the first is kept");
    }
}
}  // namespace ContentDetail

template <typename K, typename V, typename C, typename A>
struct ContentValue<std::map<K, V, C, A>> {
    static void Read(const ContentNode& node, std::map<K, V, C, A>& value, ContentReader& reader) {
        ContentDetail::ReadMap(node, value, reader);
    }
};

template <typename K, typename V, typename H, typename E, typename A>
struct ContentValue<std::unordered_map<K, V, H, E, A>> {
    static void Read(const ContentNode& node, std::unordered_map<K, V, H, E, A>& value, ContentReader& reader) {
        ContentDetail::ReadMap(node, value, reader);
    }
};

template <typename X>
struct ContentValue<std::shared_ptr<X>> {
    static void Read(const ContentNode& node, std::shared_ptr<X>& value, ContentReader& reader) {
        if (node.IsNull()) {
            value.reset();
            return;
        }
        if (!node.IsObject()) {
            reader.Error(std::string("expected null, a reference or an object, found ") +
                         ContentNode::KindName(node.kind()));
            return;
        }
        if (const ContentNode* ref = node.Find("$ref")) {
            value.reset();
            if (!ref->IsString()) {
                reader.Error("\"$ref\" must be a resource path");
                return;
            }
            if constexpr (std::is_base_of_v<Asset, X>) {
                std::shared_ptr<Asset> asset = reader.ResolveReference(ref->AsString());
                if (!asset) return;
                value = std::dynamic_pointer_cast<X>(asset);
                if (!value) ContentDetail::ReportWrongType(ref->AsString(), typeid(X), reader);
            } else {
                reader.Error("this member holds an object, not a reference to an asset");
            }
            return;
        }
        const ContentTypeInfo* info = nullptr;
        std::shared_ptr<void> made = ContentDetail::CreateInline(node, typeid(X), info, reader);
        if (!made) return;
        std::shared_ptr<X> typed;
        if (info->type == typeid(X)) {
            typed = std::static_pointer_cast<X>(made);
        } else if constexpr (std::is_base_of_v<ContentObject, X>) {
            if (info->toObject) typed = std::dynamic_pointer_cast<X>(info->toObject(made));
        }
        if (!typed) {
            ContentDetail::ReportWrongType(info->name, typeid(X), reader);
            return;
        }
        ContentRegistry::ReadMembers(*info, made.get(), node, reader);
        value = std::move(typed);
    }
};

}  // namespace Engine
