#pragma once
// The registered content types and enum names. Each entry knows how to make
// an object of its type and how to read each authored field into it. Entries
// are made through ContentType<T> (ContentType.h) and ContentEnum<E>; this
// header is the storage they write to and the content loaders read from.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/runtime/CloneMap.h"

namespace Engine {

class ContentNode;
class ContentObject;
class ContentReader;
class GameObject;
class Object;
class Scene;
class Transform;

// Original-to-copy map used to re-point local references after a clone.
using ContentRemap = CloneMap;

struct ContentField {
    std::string name;
    // Reads the authored value into the member of `object` (a pointer to the
    // entry's own type).
    std::function<void(void* object, const ContentNode& value, ContentReader& reader)> read;
    // Re-points a local reference held by the member; empty for other members.
    std::function<void(void* object, const ContentRemap& remap)> remap;
};

struct ContentTypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::vector<ContentField> fields;

    // The registered base whose fields come first, and the pointer cast to it.
    std::optional<std::type_index> baseType;
    void* (*toBase)(void*) = nullptr;

    // Makes a new object; empty for abstract types and components.
    std::function<std::shared_ptr<void>()> create;
    // The object seen as a ContentObject; empty when the type does not derive
    // from it (plain value types).
    std::shared_ptr<ContentObject> (*toObject)(const std::shared_ptr<void>&) = nullptr;

    // Assets whose file is not a plain member list (templates, scenes): reads
    // the whole file into the new object; false when it failed.
    std::function<bool(void* object, const ContentNode& file, ContentReader& reader)> readFile;

    // Runs after every member of an object of this type has been read (and
    // after its bases' hooks): values derived from or clamped by others.
    std::function<void(void* object, ContentReader& reader)> afterRead;

    // Component types: whether the type is one, and how to make and attach it.
    bool isComponent = false;
    std::function<void*(void* gameObject)> addComponent;
    void* (*componentToObject)(void*) = nullptr;    // T* to Engine::Object*
    void* (*componentFromObject)(void*) = nullptr;  // Engine::Object* of this class to T*

    // Transform types: makes a scene object with a transform of this type,
    // placed under `parent`, as a root of `scene`, or (both null) as an
    // inert template root handed to `owned`.
    std::function<GameObject*(std::string name, Transform* parent, Scene* scene, std::unique_ptr<GameObject>* owned)>
        createObject;
    // Whether some field re-points local references (directly or inside a
    // registered value type), so clones need to visit values of this type.
    bool remaps = false;
};

class ContentRegistry {
public:
    // Registers a type under its authored name, replacing an earlier entry
    // of that name (the entry is returned empty of fields).
    static ContentTypeInfo& Add(std::string_view name, std::type_index type);
    static const ContentTypeInfo* FindByName(std::string_view name);
    static const ContentTypeInfo* FindByType(std::type_index type);
    static const ContentTypeInfo* BaseOf(const ContentTypeInfo& info);
    // Every registered type, in name order (for tools and tests that go
    // through all of them).
    static std::vector<const ContentTypeInfo*> All();
    // Whether `info` is `type` or has it among its registered bases.
    static bool IsA(const ContentTypeInfo& info, std::type_index type);

    using EnumNames = std::vector<std::pair<std::string, int64_t>>;
    static void AddEnum(std::type_index type, std::string_view name, EnumNames names);
    static const EnumNames* FindEnum(std::type_index type);
    static std::string EnumTypeName(std::type_index type);

    // Reads an object's authored members into `object` (of type `info`):
    // fields of the bases first, unknown members warned about.
    static void ReadMembers(const ContentTypeInfo& info, void* object, const ContentNode& node, ContentReader& reader);
    // Re-points every local reference held by `object` (of type `info`).
    static void RemapMembers(const ContentTypeInfo& info, void* object, const ContentRemap& remap);
    // Whether the type or one of its registered bases holds local references.
    static bool Remaps(const ContentTypeInfo& info);

    // A readable name of a C++ type for messages.
    static std::string TypeName(std::type_index type);
};

}  // namespace Engine
