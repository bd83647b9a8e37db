#pragma once
// A template held by what its root carries. Authored like any asset
// reference, {"$ref": "UI/Screens/MainMenu"}, it reads as the template and
// the T on the template's root object, so a table of screens, rows or cards
// names its entries by the component the code works with:
//
//   std::map<ScreenId, Engine::TemplateRef<Screen>> m_screens;
//   Screen* copy = m_screens.at(id).Instantiate(canvas->transform());
//
// get() is the inert original's T (for reading authored values); Instantiate
// copies the whole template and returns the copy's T, with the copy's local
// references re-pointed into the copy (Object::Instantiate). A reference
// whose template root has no T fails the load naming both.
#include <memory>
#include <string>
#include <type_traits>

#include "base/Format.h"
#include "engine/content/ContentValue.h"
#include "engine/content/Template.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/InstantiateComponent.h"

namespace Engine {

template <typename T>
class TemplateRef {
    static_assert(std::is_polymorphic_v<T>, "a template is held by a component (or interface) on its root");

public:
    TemplateRef() = default;
    TemplateRef(std::nullptr_t) {}
    // Null when the template has no root or its root carries no T.
    explicit TemplateRef(std::shared_ptr<Template> asset) : m_template(std::move(asset)) {
        GameObject* root = m_template ? m_template->root() : nullptr;
        m_root = root ? root->GetComponent<T>() : nullptr;
        if (!m_root) m_template.reset();
    }

    // The original's T on the template root; never part of a scene.
    T* get() const { return m_root; }
    T* operator->() const { return m_root; }
    explicit operator bool() const { return m_root != nullptr; }
    const std::shared_ptr<Template>& asset() const { return m_template; }

    // A copy of the template under `parent` keeping local values (null: a
    // root of the active scene); the copy's T, null when empty.
    T* Instantiate(Transform* parent = nullptr) const {
        const Component* original = component();
        return original ? dynamic_cast<T*>(InstantiateComponent(*original, parent)) : nullptr;
    }
    // A copy placed at a world pose.
    T* Instantiate(Vector3 position, Quaternion rotation, Transform* parent = nullptr) const {
        const Component* original = component();
        return original ? dynamic_cast<T*>(InstantiateComponent(*original, position, rotation, parent)) : nullptr;
    }

    bool operator==(const TemplateRef& other) const { return m_root == other.m_root; }

private:
    const Component* component() const {
        if constexpr (std::is_base_of_v<Component, T>) return m_root;
        else return dynamic_cast<const Component*>(m_root);
    }

    std::shared_ptr<Template> m_template;
    T* m_root = nullptr;
};

template <typename T>
struct ContentValue<TemplateRef<T>> {
    static void Read(const ContentNode& node, TemplateRef<T>& value, ContentReader& reader) {
        value = nullptr;
        if (node.IsNull()) return;
        const ContentNode* ref = node.IsObject() ? node.Find("$ref") : nullptr;
        if (!ref || !ref->IsString()) {
            reader.Error("a template reference is null or {\"$ref\": path}");
            return;
        }
        std::shared_ptr<Asset> asset = reader.ResolveReference(ref->AsString());
        if (!asset) return;
        auto held = std::dynamic_pointer_cast<Template>(asset);
        if (!held) {
            ContentDetail::ReportWrongType(ref->AsString(), typeid(Template), reader);
            return;
        }
        value = TemplateRef<T>(std::move(held));
        if (!value)
            reader.Error(Base::Format("the root of '{0}' has no {1}", ref->AsString(),
                                      ContentRegistry::TypeName(typeid(T))));
    }
};

}  // namespace Engine
