/*
 * Turns authored object nodes into live GameObjects in two passes. Create walks the tree depth
 * first, makes each object with its transform and components, records their local ids and queues
 * the transforms and components whose fields are to be read; ReadFields then works through the
 * queue in order. BuildTemplate and BuildScene each run both passes on one Builder before
 * returning, since the queue holds raw pointers to the nodes and the new objects. A problem in one
 * object is logged and its siblings are still built.
 */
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
    // From here on the reader accepts local references, which it otherwise refuses as being
    // outside a template.
    explicit Builder(ContentReader& reader) : m_reader(reader) { m_reader.EnableLocals(); }

    // Exactly one of parent, scene and owned says where the object goes.
    // `at` is the object's place in the file ("root", "children[2]" below
    // `parentPath`); messages name it with the object's name, so a problem
    // reads "root(Menu).children[2](Slider).components[0].value: ...".
    GameObject* Create(const ContentNode& node, const std::string& parentPath, const std::string& at,
                       GameObject* parent, Scene* scene, std::unique_ptr<GameObject>* owned) {
        std::string where = parentPath.empty() ? at : parentPath + "." + at;
        if (!node.IsObject()) {
            ContentReader::Scope scope(m_reader, where);
            m_reader.Error(std::string("expected an object, found ") + ContentNode::KindName(node.kind()));
            return nullptr;
        }
        std::string name = node.Find("name") ? std::string(node.FindString("name")) : "GameObject";
        // Only an authored string name appears in paths; an object without one shows as plain
        // "children[2]".
        if (node.Find("name") && node.Find("name")->IsString()) where += "(" + name + ")";
        const ContentNode* children = nullptr;
        GameObject* object = CreateObject(node, name, where, parent, scene, owned, children);
        // A null object ends the branch here: its children would have no parent to hang on.
        if (!object || !children) return object;
        // Children are made outside this object's scope: their paths are whole.
        for (size_t i = 0; i < children->size(); ++i)
            Create(children->Items()[i], where, Base::Format("children[{0}]", i), object, nullptr, nullptr);
        return object;
    }

    void ReadFields() {
        // Queue order is parents before children, so a parent's afterRead hook runs before the
        // fields of its children are read.
        for (const Pending& p : m_pending) {
            ContentReader::Scope scope(m_reader, p.where);
            ContentRegistry::ReadMembers(*p.info, p.target, *p.node, m_reader);
        }
    }

private:
    // One deferred read. node points into the parsed file, which must outlive the queue; where is
    // the complete path, as no outer scope is open when it is used.
    struct Pending {
        void* target;
        const ContentTypeInfo* info;
        const ContentNode* node;
        std::string where;
    };

    GameObject* CreateObject(const ContentNode& node, const std::string& name, const std::string& where,
                             GameObject* parent, Scene* scene, std::unique_ptr<GameObject>* owned,
                             const ContentNode*& children) {
        ContentReader::Scope scope(m_reader, where);
        GameObject* object = nullptr;
        // The transform type is settled first, since it is chosen at creation. A parent takes
        // precedence over scene, so only root objects are given the scene.
        if (const ContentTypeInfo* transform = TransformType(node)) {
            object = transform->createObject(name, parent ? parent->transform() : nullptr, parent ? nullptr : scene,
                                             owned);
        } else if (owned) {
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
        // Members take effect in file order, while the fields of transforms and components wait
        // for ReadFields. A value of the wrong kind is reported and skipped, and the object is
        // still built.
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
            } else if (member == "transform" || member == "rectTransform") {
                AddTransform(value, object, where + "." + member);
            } else if (member == "components") {
                AddComponents(value, object, where);
            } else if (member == "children") {
                if (value.IsArray()) children = &value;
                else m_reader.Error("\"children\" must be a list");
            } else {
                m_reader.Warning(Base::Format("unknown member '{0}' of an object is ignored", member));
            }
        }
        return object;
    }

    // The transform type an object asks for other than the plain one, or
    // null. "rectTransform" makes it a RectTransform, registered by the UI.
    const ContentTypeInfo* TransformType(const ContentNode& node) {
        if (!node.Find("rectTransform")) return nullptr;
        // Both error cases below return null, so the object is still built, with a plain
        // transform.
        if (node.Find("transform")) {
            m_reader.Error("an object has either a \"transform\" or a \"rectTransform\", not both");
            return nullptr;
        }
        const ContentTypeInfo* info = ContentRegistry::FindByName("RectTransform");
        if (!info || !info->createObject) {
            m_reader.Error("\"rectTransform\" needs the UI content types to be registered");
            return nullptr;
        }
        return info;
    }

    void DefineId(const ContentNode& value, Object* object) {
        if (value.IsInteger()) m_reader.DefineLocal(value.AsInteger(), object);
        else m_reader.Error("\"$id\" must be a whole number");
    }

    void AddTransform(const ContentNode& node, GameObject* object, const std::string& where) {
        if (!node.IsObject()) {
            m_reader.Error("a transform must be an object");
            return;
        }
        if (const ContentNode* id = node.Find("$id")) DefineId(*id, object->transform());
        const Transform& transform = *object->transform();
        // typeid of the reference gives the run-time class, so a RectTransform is read with its
        // own fields although it is reached here as a Transform.
        const ContentTypeInfo* info = ContentRegistry::FindByType(typeid(transform));
        if (info) m_pending.push_back({object->transform(), info, &node, where});
    }

    // `where` is the object's path; messages given now sit in its scope.
    void AddComponents(const ContentNode& list, GameObject* object, const std::string& where) {
        if (!list.IsArray()) {
            m_reader.Error("\"components\" must be a list");
            return;
        }
        for (size_t i = 0; i < list.size(); ++i) {
            const ContentNode& node = list.Items()[i];
            std::string item = Base::Format("components[{0}]", i);
            std::string at = where + "." + item;
            // The scope takes the short item name because the object's scope is still open, while
            // the queued entry takes the full path. Both give the same text: "root(Menu)" plus
            // "components[0]" reads root(Menu).components[0].
            ContentReader::Scope scope(m_reader, item);
            std::string_view type = node.FindString("$type");
            const ContentTypeInfo* info = type.empty() ? nullptr : ContentRegistry::FindByName(type);
            // Each check relies on the ones before it, so the message names the first thing
            // missing. A rejected entry is skipped and the next one is tried.
            if (type.empty()) {
                m_reader.Error("a component needs a \"$type\"");
            } else if (!info) {
                m_reader.Error(Base::Format("\"$type\" '{0}' is not a registered type", type));
            } else if (!info->isComponent) {
                m_reader.Error(Base::Format("'{0}' is not a component", type));
            } else if (!info->addComponent) {
                m_reader.Error(Base::Format("'{0}' cannot be added from content", type));
            } else if (void* component = info->addComponent(object)) {
                // component is a void* to the concrete class, so it cannot be cast straight to
                // Object*; componentToObject makes the conversion with the real type known.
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
    // A node that is not an object leaves root null and the queue empty, so the caller gets null.
    builder.Create(object, "", "root", nullptr, nullptr, &root);
    builder.ReadFields();
    return root;
}

void BuildScene(const ContentNode& objects, Scene& scene, ContentReader& reader) {
    if (!objects.IsArray()) {
        reader.Error("\"objects\" must be a list");
        return;
    }
    Builder builder(reader);
    // The roots share one Builder, and fields wait until the last root is made, so a component
    // under objects[0] may refer to an id under objects[3]. It also means an id must be unique
    // across the whole scene.
    for (size_t i = 0; i < objects.size(); ++i)
        builder.Create(objects.Items()[i], "", Base::Format("objects[{0}]", i), nullptr, &scene, nullptr);
    builder.ReadFields();
}

}  // namespace Engine::ContentTree
