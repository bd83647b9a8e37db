#include "engine/content/Template.h"

#include "engine/content/ContentNode.h"
#include "engine/content/ContentReader.h"
#include "engine/content/ContentTree.h"
#include "engine/content/ContentType.h"

namespace Engine {
namespace {

// Pairs each object and component of the original with its copy. Copies
// leave out components that cannot be cloned, so components are matched in
// order by class.
void Pair(const GameObject& original, GameObject& copy, ContentRemap& remap) {
    remap[&original] = &copy;
    size_t j = 0;
    for (size_t i = 0; i < original.componentCount() && j < copy.componentCount(); ++i) {
        Component* o = original.GetComponentAt(i);
        Component* c = copy.GetComponentAt(j);
        if (&o->componentType() != &c->componentType()) continue;
        remap[o] = c;
        ++j;
    }
    for (size_t i = 0; i < original.childCount() && i < copy.childCount(); ++i)
        Pair(*original.GetChildAt(i), *copy.GetChildAt(i), remap);
}

}  // namespace

Template::Template() = default;
Template::~Template() = default;

template <typename Place>
GameObject* Template::Clone(Place place) const {
    if (!m_root) return nullptr;
    // The copy is made inactive so that its hooks wait until its references
    // point into it; the template itself is inert, so this runs no hooks.
    bool active = m_root->activeSelf();
    m_root->SetActive(false);
    GameObject* copy = place(*m_root);
    m_root->SetActive(active);
    if (!copy) return nullptr;
    RemapClone(*m_root, *copy);
    if (active) copy->SetActive(true);
    return copy;
}

GameObject* Template::Instantiate(Transform* parent) const {
    return Clone([&](const GameObject& original) { return Object::Instantiate(original, parent); });
}

GameObject* Template::Instantiate(Vector3 position, Quaternion rotation, Transform* parent) const {
    return Clone([&](const GameObject& original) { return Object::Instantiate(original, position, rotation, parent); });
}

void Template::RemapClone(const GameObject& original, GameObject& copy) {
    ContentRemap remap;
    Pair(original, copy, remap);
    copy.VisitTree([&](GameObject* object) {
        for (size_t i = 0; i < object->componentCount(); ++i) {
            Component* c = object->GetComponentAt(i);
            const ContentTypeInfo* info = ContentRegistry::FindByType(typeid(*c));
            if (!info || !info->componentFromObject) continue;
            if (void* typed = info->componentFromObject(static_cast<Object*>(c)))
                ContentRegistry::RemapMembers(*info, typed, remap);
        }
    });
}

void Template::Register() {
    ContentType<Template>("Template").info().readFile = [](void* object, const ContentNode& file,
                                                          ContentReader& reader) {
        auto* self = static_cast<Template*>(object);
        const auto& names = file.MemberNames();
        for (const std::string& name : names)
            if (name != "$type" && name != "root")
                reader.Warning("unknown member '" + name + "' of a template is ignored");
        const ContentNode* root = file.Find("root");
        if (!root) {
            reader.Error("a template needs a \"root\" object");
            return false;
        }
        self->m_root = ContentTree::BuildTemplate(*root, reader);
        return self->m_root != nullptr;
    };
}

}  // namespace Engine
