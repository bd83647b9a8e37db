/*
 * Registers templates with a file reader of their own and instantiates them by cloning. Loading
 * checks the file's members, then builds the tree under "root" once and keeps it in m_root as the
 * original that both forms of Instantiate copy.
 */
#include "engine/content/Template.h"

#include "engine/content/ContentNode.h"
#include "engine/content/ContentReader.h"
#include "engine/content/ContentTree.h"
#include "engine/content/ContentType.h"

namespace Engine {
Template::Template() = default;
Template::~Template() = default;

GameObject* Template::Instantiate(Transform* parent) const {
    return m_root ? Object::Instantiate(*m_root, parent) : nullptr;
}

GameObject* Template::Instantiate(Vector3 position, Quaternion rotation, Transform* parent) const {
    return m_root ? Object::Instantiate(*m_root, position, rotation, parent) : nullptr;
}

void Template::Register() {
    // This takes the place of the usual member reading. Failures must go through `reader`: a
    // missing "root" is an error and fails the load, an unknown member only warns.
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
