#include "engine/platform/JavaValue.h"

#include "engine/platform/JavaException.h"
#include "engine/platform/JavaProxy.h"

namespace Engine {
namespace {

const std::string& EmptyName() {
    static const std::string s_empty;
    return s_empty;
}

// Error texts name the type only: a value may be a token or a password.
[[noreturn]] void Mismatch(const JavaValue& value, const char* read) {
    throw JavaException("JavaValue", read, std::string("the value is of type ") + JavaTypeName(value.Type()));
}

}  // namespace

const char* JavaTypeName(JavaType type) {
    switch (type) {
        case JavaType::Void: return "void";
        case JavaType::Boolean: return "boolean";
        case JavaType::Int: return "int";
        case JavaType::Long: return "long";
        case JavaType::Double: return "double";
        case JavaType::String: return "String";
        case JavaType::StringArray: return "String[]";
        case JavaType::Object: return "Object";
        case JavaType::Proxy: return "proxy";
    }
    return "?";
}

const std::string& JavaObject::ClassName() const {
    return m_instance ? m_instance->ClassName() : EmptyName();
}

bool JavaValue::IsNull() const {
    switch (Type()) {
        case JavaType::Void: return true;
        case JavaType::String: return !std::get<std::optional<std::string>>(m_value).has_value();
        case JavaType::Object: return std::get<JavaObject>(m_value).IsNull();
        case JavaType::Proxy: return std::get<std::shared_ptr<JavaProxy>>(m_value) == nullptr;
        default: return false;
    }
}

bool JavaValue::AsBool() const {
    if (const bool* v = std::get_if<bool>(&m_value)) return *v;
    Mismatch(*this, "AsBool");
}

int32_t JavaValue::AsInt() const {
    if (const int32_t* v = std::get_if<int32_t>(&m_value)) return *v;
    Mismatch(*this, "AsInt");
}

int64_t JavaValue::AsLong() const {
    if (const int64_t* v = std::get_if<int64_t>(&m_value)) return *v;
    Mismatch(*this, "AsLong");
}

double JavaValue::AsDouble() const {
    if (const double* v = std::get_if<double>(&m_value)) return *v;
    Mismatch(*this, "AsDouble");
}

const std::optional<std::string>& JavaValue::AsString() const {
    if (const auto* v = std::get_if<std::optional<std::string>>(&m_value)) return *v;
    // An untyped null reads as a null String, as a Java null reference would.
    static const std::optional<std::string> s_null;
    if (Type() == JavaType::Void) return s_null;
    Mismatch(*this, "AsString");
}

const std::vector<std::string>& JavaValue::AsStringArray() const {
    if (const auto* v = std::get_if<std::vector<std::string>>(&m_value)) return *v;
    Mismatch(*this, "AsStringArray");
}

const JavaObject& JavaValue::AsObject() const {
    if (const auto* v = std::get_if<JavaObject>(&m_value)) return *v;
    static const JavaObject s_null;
    if (Type() == JavaType::Void) return s_null;
    Mismatch(*this, "AsObject");
}

const std::shared_ptr<JavaProxy>& JavaValue::AsProxy() const {
    if (const auto* v = std::get_if<std::shared_ptr<JavaProxy>>(&m_value)) return *v;
    static const std::shared_ptr<JavaProxy> s_null;
    if (Type() == JavaType::Void) return s_null;
    Mismatch(*this, "AsProxy");
}

std::string JavaValue::Describe() const {
    switch (Type()) {
        case JavaType::Void: return "null";
        case JavaType::Boolean: return AsBool() ? "boolean true" : "boolean false";
        case JavaType::Int: return "int " + std::to_string(AsInt());
        case JavaType::Long: return "long " + std::to_string(AsLong());
        case JavaType::Double: return "double " + std::to_string(AsDouble());
        case JavaType::String: return AsString() ? "String \"" + *AsString() + "\"" : "String null";
        case JavaType::StringArray: {
            std::string text = "String[]{";
            for (size_t i = 0; i < AsStringArray().size(); ++i) {
                if (i) text += ", ";
                text += "\"" + AsStringArray()[i] + "\"";
            }
            return text + "}";
        }
        case JavaType::Object: return IsNull() ? "Object null" : "object " + AsObject().ClassName();
        case JavaType::Proxy: return IsNull() ? "proxy null" : "proxy " + AsProxy()->InterfaceName();
    }
    return "?";
}

}  // namespace Engine
