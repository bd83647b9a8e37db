// Content text to ContentNode through the JSON library's event parser, so
// the tree is built once and nesting depth is bounded.
#include <nlohmann/json.hpp>

#include "base/Format.h"
#include "engine/content/ContentNode.h"

namespace Engine {
namespace {

// Deeper nesting than any authored file needs; it keeps a hostile file from
// exhausting the stack when the tree is walked or destroyed.
constexpr size_t kMaxDepth = 200;

// Builds the tree from parser events. m_stack holds the open containers, m_keys the member names
// still waiting for their values. For {"a":[1]} the object opens, "a" is stored, the array opens
// and takes 1; closing the array adds it to the object under "a", and closing the object makes it
// the result.
class TreeBuilder : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit TreeBuilder(std::string_view text) : m_text(text) {}

    bool null() override { return Value(ContentNode::Null()); }
    bool boolean(bool v) override { return Value(ContentNode::Bool(v)); }
    bool number_integer(number_integer_t v) override { return Value(ContentNode::Integer(v)); }
    bool number_unsigned(number_unsigned_t v) override {
        // The parser reports non-negative integers as unsigned. Those up to INT64_MAX stay
        // integers; a larger one, such as 9223372036854775809, becomes a float and may lose its
        // last digits.
        if (v <= static_cast<number_unsigned_t>(INT64_MAX)) return Value(ContentNode::Integer(static_cast<int64_t>(v)));
        return Value(ContentNode::Float(static_cast<double>(v)));
    }
    bool number_float(number_float_t v, const string_t&) override { return Value(ContentNode::Float(v)); }
    bool string(string_t& v) override { return Value(ContentNode::String(std::move(v))); }
    // JSON text has no binary values, but the interface requires this method.
    bool binary(binary_t&) override { return Value(ContentNode::Null()); }
    bool start_object(std::size_t) override { return Open(ContentNode::Object()); }
    bool key(string_t& v) override {
        m_keys.push_back(std::move(v));
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(ContentNode::Array()); }
    bool end_array() override { return Close(); }

    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& ex) override {
        Fail(position, ex.what());
        return false;
    }

    ContentNode result;
    std::string error;

private:
    bool Value(ContentNode v) {
        if (m_stack.empty()) {
            result = std::move(v);
            return true;
        }
        ContentNode& parent = m_stack.back();
        if (parent.IsObject()) {
            // The last key belongs to the innermost open object, since nested objects have used up
            // theirs by the time they close.
            parent.AddMember(std::move(m_keys.back()), std::move(v));
            m_keys.pop_back();
        } else {
            parent.Append(std::move(v));
        }
        return true;
    }

    bool Open(ContentNode container) {
        // Tested before the push: 200 containers may be open at once and the 201st stops the
        // parse.
        if (m_stack.size() >= kMaxDepth) {
            error = Base::Format("nesting deeper than {0} levels", static_cast<int>(kMaxDepth));
            return false;
        }
        m_stack.push_back(std::move(container));
        return true;
    }

    bool Close() {
        // The container must leave the stack first, so that Value finds its parent on top.
        ContentNode done = std::move(m_stack.back());
        m_stack.pop_back();
        return Value(std::move(done));
    }

    void Fail(size_t position, const std::string& what) {
        // The library counts characters read; the faulty one is the last.
        size_t index = position > 0 ? position - 1 : 0;
        if (index > m_text.size()) index = m_text.size();
        int line = 1;
        size_t lineStart = 0;
        for (size_t i = 0; i < index; ++i)
            if (m_text[i] == '\n') {
                ++line;
                lineStart = i + 1;
            }
        int column = static_cast<int>(index - lineStart) + 1;
        // Keep the library's reason, without its own position prefix.
        std::string reason = what;
        size_t at = reason.find("column ");
        if (at != std::string::npos) {
            size_t colon = reason.find(": ", at);
            if (colon != std::string::npos) reason = reason.substr(colon + 2);
        }
        error = Base::Format("line {0}, column {1}: {2}", line, column, reason);
    }

    // A view of the caller's text, which must outlive the builder.
    std::string_view m_text;
    std::vector<ContentNode> m_stack;
    std::vector<std::string> m_keys;
};

}  // namespace

bool ParseContentText(std::string_view text, ContentNode& out, std::string& error) {
    TreeBuilder builder(text);
    bool ok = nlohmann::json::sax_parse(text.begin(), text.end(), &builder);
    if (!ok) {
        error = builder.error.empty() ? std::string("not valid JSON") : builder.error;
        return false;
    }
    // Reached on success only, so a failed parse leaves `out` as it was.
    out = std::move(builder.result);
    return true;
}

}  // namespace Engine
