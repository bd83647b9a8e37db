/*
 * Builds and searches the nodes of a parsed content tree. Each factory sets the kind and the one
 * field that goes with it, leaving the others at their defaults. An object keeps its names and
 * values in two parallel vectors, which AddMember must grow together.
 */
#include "engine/content/ContentNode.h"

namespace Engine {

ContentNode ContentNode::Bool(bool value) {
    ContentNode n;
    n.m_kind = Kind::Bool;
    n.m_bool = value;
    return n;
}

ContentNode ContentNode::Integer(int64_t value) {
    ContentNode n;
    n.m_kind = Kind::Integer;
    n.m_integer = value;
    return n;
}

ContentNode ContentNode::Float(double value) {
    ContentNode n;
    n.m_kind = Kind::Float;
    n.m_double = value;
    return n;
}

ContentNode ContentNode::String(std::string value) {
    ContentNode n;
    n.m_kind = Kind::String;
    n.m_string = std::move(value);
    return n;
}

ContentNode ContentNode::Array() {
    ContentNode n;
    n.m_kind = Kind::Array;
    return n;
}

ContentNode ContentNode::Object() {
    ContentNode n;
    n.m_kind = Kind::Object;
    return n;
}

// A linear search. The pointer leads into m_items, so adding a member to this node can invalidate
// it.
const ContentNode* ContentNode::Find(std::string_view name) const {
    if (m_kind != Kind::Object) return nullptr;
    for (size_t i = 0; i < m_names.size(); ++i)
        if (m_names[i] == name) return &m_items[i];
    return nullptr;
}

std::string_view ContentNode::FindString(std::string_view name) const {
    const ContentNode* n = Find(name);
    // The view borrows the member's string and must not outlive the node. An absent member and an
    // authored empty string look the same here.
    return n && n->IsString() ? std::string_view(n->m_string) : std::string_view();
}

void ContentNode::AddMember(std::string name, ContentNode value) {
    m_names.push_back(std::move(name));
    m_items.push_back(std::move(value));
}

const char* ContentNode::KindName(Kind kind) {
    switch (kind) {
        case Kind::Null: return "null";
        case Kind::Bool: return "a boolean";
        case Kind::Integer: return "an integer";
        case Kind::Float: return "a number";
        case Kind::String: return "a string";
        case Kind::Array: return "a list";
        case Kind::Object: return "an object";
    }
    // Reached only by a value outside the enum.
    return "a value";
}

}  // namespace Engine
