#pragma once
// A parsed content file: a tree of null, booleans, integers, floats,
// strings, arrays and objects. Objects keep their members in authored order.
// Content code reads this tree only, so no JSON-library type leaks out of
// the content module.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class ContentNode {
public:
    enum class Kind { Null, Bool, Integer, Float, String, Array, Object };

    ContentNode() = default;
    static ContentNode Null() { return ContentNode(); }
    static ContentNode Bool(bool value);
    static ContentNode Integer(int64_t value);
    static ContentNode Float(double value);
    static ContentNode String(std::string value);
    static ContentNode Array();
    static ContentNode Object();

    Kind kind() const { return m_kind; }
    bool IsNull() const { return m_kind == Kind::Null; }
    bool IsBool() const { return m_kind == Kind::Bool; }
    bool IsNumber() const { return m_kind == Kind::Integer || m_kind == Kind::Float; }
    bool IsInteger() const { return m_kind == Kind::Integer; }
    bool IsString() const { return m_kind == Kind::String; }
    bool IsArray() const { return m_kind == Kind::Array; }
    bool IsObject() const { return m_kind == Kind::Object; }

    bool AsBool() const { return m_bool; }
    // Numbers read as either form; a float read as an integer is truncated.
    int64_t AsInteger() const { return m_kind == Kind::Float ? static_cast<int64_t>(m_double) : m_integer; }
    double AsDouble() const { return m_kind == Kind::Integer ? static_cast<double>(m_integer) : m_double; }
    const std::string& AsString() const { return m_string; }

    // Arrays: the items. Objects: the member values, beside MemberNames().
    const std::vector<ContentNode>& Items() const { return m_items; }
    const std::vector<std::string>& MemberNames() const { return m_names; }
    size_t size() const { return m_items.size(); }

    // The member of that name (the first, if authored twice), or null.
    const ContentNode* Find(std::string_view name) const;
    // The member's string value, or empty when absent or not a string.
    std::string_view FindString(std::string_view name) const;

    void Append(ContentNode item) { m_items.push_back(std::move(item)); }
    void AddMember(std::string name, ContentNode value);

    // A short name of the kind for messages ("a string", "an object").
    static const char* KindName(Kind kind);

private:
    Kind m_kind = Kind::Null;
    bool m_bool = false;
    int64_t m_integer = 0;
    double m_double = 0.0;
    std::string m_string;
    std::vector<std::string> m_names;
    std::vector<ContentNode> m_items;
};

// Parses content text. On failure returns false with a message giving the
// line and column of the fault ("line 3, column 7: ...").
bool ParseContentText(std::string_view text, ContentNode& out, std::string& error);

}  // namespace Engine
