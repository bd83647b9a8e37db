#include "engine/content/ContentTree.h"

#include <string>

#include "base/Format.h"
#include "engine/content/ContentNode.h"
#include "engine/content/ContentReader.h"
#include "engine/content/ContentRegistry.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Transform.h"

namespace Engine::ContentTree {
namespace {

// Objects and components are all made first, so that {"$local": id} can
// name any of them; their fields are read afterwards.
class Builder {
public:
    explicit Builder(ContentReader& reader) : m_reader(reader) { m_reader.EnableLocals(); }

    // Exactly one of parent, scene and owned says where the object goes.
    GameObject* Create(const ContentNode& node, const std::string& where, GameObject* parent, Scene* scene,
                       std::unique_ptr<GameObject>* owned) {
        ContentReader::Scope scope(m_reader, where);
        if (!node.IsObject()) {
            m_reader.Error(std::string("expected an object, found ") + ContentNode::KindName(node.kind()));
            return nullptr;
        }
        std::string name = node.Find("name") ? std::string(node.FindString("name")) : "GameObject";
        GameObject* object = nullptr;
        if (owned) {
            *owned = GameObject::CreateTemplate(name);
            object = owned->get();
        } else if (parent) {
            object = GameObject::Create(name, parent->transform());
        } else {
            object = GameObject::Create(name, *scene);
        }
        if (!object) {
            m_reader.Error(Base::Format("the object '{0}' cannot be created", name));
            return nullptr;
        }
        const auto& members = node.MemberNames();
        for (size_t m = 0; m < members.size(); ++m) {
            const std::string& member = members[m];
            const ContentNode& value = node.Items()[m];
            if (member == "name") {
                if (!value.IsString()) m_reader.Error("\"name\" must be a string");
            } else if (member == "$id") {
                DefineId(value, object);
            } else if (member == "active") {
                if (value.IsBool()) object->SetActive(value.AsBool());
                else m_reader.Error("\"active\" must be true or false");
            } else if (member == "layer") {
                if (value.IsInteger()) object->SetLayer(static_cast<int>(value.AsInteger()));
                else m_reader.Error("\"layer\" must be a whole number");
            } else if (member == "tag") {
                if (value.IsString()) object->SetTag(value.AsString());
                else m_reader.Error("\"tag\" must be a string");
            } else if (member == "transform") {
                AddTransform(value, object, where + ".transform");
            } else if (member == "components") {
                AddComponents(value, object, where + ".components");
            } else if (member == "children") {
                if (!value.IsArray()) {
                    m_reader.Error("\"children\" must be a list");
                    continue;
                }
                for (size_t i = 0; i < value.size(); ++i)
                    Create(value.Items()[i], Base::Format("children[{0}]", i), object, nullptr, nullptr);
            } else {
                m_reader.Warning(Base::Format("unknown member '{0}' of an object is ignored", member));
            }
        }
        return object;
    }

    void ReadFields() {
        for (const Pending& p : m_pending) {
            ContentReader::Scope scope(m_reader, p.where);
            ContentRegistry::ReadMembers(*p.info, p.target, *p.node, m_reader);
        }
    }

private:
    struct Pending {
        void* target;
        const ContentTypeInfo* info;
        const ContentNode* node;
        std::string where;
    };

    void DefineId(const ContentNode& value, Object* object) {
        if (value.IsInteger()) m_reader.DefineLocal(value.AsInteger(), object);
        else m_reader.Error("\"$id\" must be a whole number");
    }

    void AddTransform(const ContentNode& node, GameObject* object, const std::string& where) {
        if (!node.IsObject()) {
            m_reader.Error("\"transform\" must be an object");
            return;
        }
        if (const ContentNode* id = node.Find("$id")) DefineId(*id, object->transform());
        const ContentTypeInfo* info = ContentRegistry::FindByType(typeid(Transform));
        if (info) m_pending.push_back({object->transform(), info, &node, where});
    }

    void AddComponents(const ContentNode& list, GameObject* object, const std::string& where) {
        if (!list.IsArray()) {
            m_reader.Error("\"components\" must be a list");
            return;
        }
        for (size_t i = 0; i < list.size(); ++i) {
            const ContentNode& node = list.Items()[i];
            std::string at = Base::Format("{0}[{1}]", where, i);
            ContentReader::Scope scope(m_reader, at);
            std::string_view type = node.FindString("$type");
            const ContentTypeInfo* info = type.empty() ? nullptr : ContentRegistry::FindByName(type);
            if (type.empty()) {
                m_reader.Error("a component needs a \"$type\"");
            } else if (!info) {
                m_reader.Error(Base::Format("\"$type\" '{0}' is not a registered type", type));
            } else if (!info->isComponent) {
                m_reader.Error(Base::Format("'{0}' is not a component", type));
            } else if (!info->addComponent) {
                m_reader.Error(Base::Format("'{0}' cannot be added from content", type));
            } else if (void* component = info->addComponent(object)) {
                if (const ContentNode* id = node.Find("$id"))
                    DefineId(*id, static_cast<Object*>(info->componentToObject(component)));
                m_pending.push_back({component, info, &node, at});
            } else {
                m_reader.Error(Base::Format("'{0}' could not be added", type));
            }
        }
    }

    ContentReader& m_reader;
    std::vector<Pending> m_pending;
};

}  // namespace

std::unique_ptr<GameObject> BuildTemplate(const ContentNode& object, ContentReader& reader) {
    Builder builder(reader);
    std::unique_ptr<GameObject> root;
    builder.Create(object, "root", nullptr, nullptr, &root);
    builder.ReadFields();
    return root;
}

void BuildScene(const ContentNode& objects, Scene& scene, ContentReader& reader) {
    if (!objects.IsArray()) {
        reader.Error("\"objects\" must be a list");
        return;
    }
    Builder builder(reader);
    for (size_t i = 0; i < objects.size(); ++i)
        builder.Create(objects.Items()[i], Base::Format("objects[{0}]", i), nullptr, &scene, nullptr);
    builder.ReadFields();
}

}  // namespace Engine::ContentTree
