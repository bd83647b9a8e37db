#include "engine/platform/JavaStandInClass.h"

#include <algorithm>

#include "engine/platform/JavaException.h"
#include "engine/platform/JavaProxy.h"

namespace Engine {

// --- JavaStandInCall ---------------------------------------------------------

void JavaStandInCall::Fail(const std::string& detail) const { throw JavaException(m_className, m_member, detail); }

const JavaValue& JavaStandInCall::Argument(size_t index, JavaType expected) const {
    if (index >= m_arguments.size()) Fail("argument " + std::to_string(index) + " is missing");
    const JavaValue& value = m_arguments[index];
    bool reference = expected == JavaType::String || expected == JavaType::Object || expected == JavaType::Proxy;
    // An untyped null passes for any reference type, as Java's null does.
    if (value.Type() == expected || (reference && value.Type() == JavaType::Void)) return value;
    // Types only, never values: an argument may be a token or a password.
    Fail("argument " + std::to_string(index) + " is " + JavaTypeName(value.Type()) + ", expected " +
         JavaTypeName(expected));
}

bool JavaStandInCall::Bool(size_t index) const { return Argument(index, JavaType::Boolean).AsBool(); }
int32_t JavaStandInCall::Int(size_t index) const { return Argument(index, JavaType::Int).AsInt(); }
int64_t JavaStandInCall::Long(size_t index) const { return Argument(index, JavaType::Long).AsLong(); }
double JavaStandInCall::Double(size_t index) const { return Argument(index, JavaType::Double).AsDouble(); }

std::optional<std::string> JavaStandInCall::String(size_t index) const {
    return Argument(index, JavaType::String).AsString();
}

std::vector<std::string> JavaStandInCall::StringArray(size_t index) const {
    return Argument(index, JavaType::StringArray).AsStringArray();
}

JavaObject JavaStandInCall::Object(size_t index) const { return Argument(index, JavaType::Object).AsObject(); }

std::shared_ptr<JavaProxy> JavaStandInCall::Proxy(size_t index, std::string_view interfaceName) const {
    std::shared_ptr<JavaProxy> proxy = Argument(index, JavaType::Proxy).AsProxy();
    if (!proxy) Fail("argument " + std::to_string(index) + " is null, expected a " + std::string(interfaceName));
    if (proxy->InterfaceName() != interfaceName) {
        Fail("argument " + std::to_string(index) + " implements " + proxy->InterfaceName() + ", expected " +
             std::string(interfaceName));
    }
    return proxy;
}

// --- JavaStandInClass --------------------------------------------------------

std::string JavaStandInClass::Key(std::string_view name, int argumentCount) {
    return std::string(name) + "/" + std::to_string(argumentCount);
}

JavaStandInClass& JavaStandInClass::Constructor(int argumentCount, Body body) {
    m_constructors[argumentCount] = std::move(body);
    return *this;
}

JavaStandInClass& JavaStandInClass::Method(std::string name, int argumentCount, Body body) {
    m_methods[Key(name, argumentCount)] = std::move(body);
    return *this;
}

JavaStandInClass& JavaStandInClass::StaticMethod(std::string name, int argumentCount, Body body) {
    m_staticMethods[Key(name, argumentCount)] = std::move(body);
    return *this;
}

JavaStandInClass& JavaStandInClass::Field(std::string name) {
    if (!HasField(name)) m_fields.push_back(std::move(name));
    return *this;
}

JavaStandInClass& JavaStandInClass::StaticField(std::string name, StaticFieldGetter getter) {
    m_staticFields[std::move(name)] = std::move(getter);
    return *this;
}

const JavaStandInClass::Body* JavaStandInClass::FindConstructor(int argumentCount) const {
    auto it = m_constructors.find(argumentCount);
    return it == m_constructors.end() ? nullptr : &it->second;
}

const JavaStandInClass::Body* JavaStandInClass::FindMethod(std::string_view name, int argumentCount) const {
    auto it = m_methods.find(Key(name, argumentCount));
    return it == m_methods.end() ? nullptr : &it->second;
}

const JavaStandInClass::Body* JavaStandInClass::FindStaticMethod(std::string_view name, int argumentCount) const {
    auto it = m_staticMethods.find(Key(name, argumentCount));
    return it == m_staticMethods.end() ? nullptr : &it->second;
}

bool JavaStandInClass::HasField(std::string_view name) const {
    return std::find(m_fields.begin(), m_fields.end(), name) != m_fields.end();
}

const JavaStandInClass::StaticFieldGetter* JavaStandInClass::FindStaticField(std::string_view name) const {
    auto it = m_staticFields.find(name);
    return it == m_staticFields.end() ? nullptr : &it->second;
}

// --- JavaStandInObject -------------------------------------------------------

JavaObject JavaStandInObject::Make(std::shared_ptr<const JavaStandInClass> cls,
                                   std::vector<std::pair<std::string, JavaValue>> fields) {
    auto object = std::make_shared<JavaStandInObject>(std::move(cls));
    for (auto& [name, value] : fields) object->SetField(name, std::move(value));
    return JavaObject(object);
}

void JavaStandInObject::SetField(std::string_view name, JavaValue value) {
    if (!m_class->HasField(name)) throw JavaException(ClassName(), std::string(name), "no such field");
    std::lock_guard lock(m_mutex);
    m_fields.insert_or_assign(std::string(name), std::move(value));
}

JavaValue JavaStandInObject::GetField(std::string_view name) const {
    std::lock_guard lock(m_mutex);
    auto it = m_fields.find(name);
    return it == m_fields.end() ? JavaValue() : it->second;
}

std::shared_ptr<JavaStandInClass> MakeRecordClass(std::string name, std::vector<std::string> fields) {
    auto cls = std::make_shared<JavaStandInClass>(std::move(name));
    for (auto& field : fields) cls->Field(std::move(field));
    return cls;
}

}  // namespace Engine
