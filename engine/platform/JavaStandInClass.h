#pragma once
// A Java class as the in-process bridge hosts it: constructors, methods and
// static methods by name and argument count, instance fields by name,
// static fields by name. Stand-ins answer as the Java side they replace
// does; a class is built once and shared by every object of it.
//
//   auto cls = std::make_shared<JavaStandInClass>("com.example.Counter");
//   cls->Constructor(0, [](JavaStandInCall& call) { call.self->SetField("count", 0); })
//      .Field("count")
//      .Method("add", 1, [](JavaStandInCall& call) { ... call.Int(0) ...; return JavaValue(); });
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/platform/JavaValue.h"

namespace Engine {

class JavaStandInObject;

// One call reaching a stand-in: its arguments with typed reads that raise
// JavaException naming the class, the member and the argument.
class JavaStandInCall {
public:
    JavaStandInCall(std::string_view className, std::string_view member, const JavaArgs& arguments,
                    JavaStandInObject* self)
        : self(self), m_className(className), m_member(member), m_arguments(arguments) {}

    JavaStandInObject* self;  // the object called (the new object in a constructor); null for statics

    const std::string& ClassName() const { return m_className; }
    const std::string& Member() const { return m_member; }
    const JavaArgs& Arguments() const { return m_arguments; }

    bool Bool(size_t index) const;
    int32_t Int(size_t index) const;
    int64_t Long(size_t index) const;
    double Double(size_t index) const;
    std::optional<std::string> String(size_t index) const;  // null stays null
    std::vector<std::string> StringArray(size_t index) const;
    JavaObject Object(size_t index) const;  // may be null
    // A proxy that must implement the named interface; null is refused.
    std::shared_ptr<JavaProxy> Proxy(size_t index, std::string_view interfaceName) const;

    // A failure of this call (JavaException naming class and member).
    [[noreturn]] void Fail(const std::string& detail) const;

private:
    const JavaValue& Argument(size_t index, JavaType expected) const;

    std::string m_className;
    std::string m_member;
    const JavaArgs& m_arguments;
};

class JavaStandInClass {
public:
    using Body = std::function<JavaValue(JavaStandInCall&)>;
    using StaticFieldGetter = std::function<JavaValue()>;

    explicit JavaStandInClass(std::string name) : m_name(std::move(name)) {}

    const std::string& Name() const { return m_name; }

    // Declarations; each returns the class for chaining. A body's answer is
    // converted by the bridge to the type the caller expects.
    JavaStandInClass& Constructor(int argumentCount, Body body);
    JavaStandInClass& Method(std::string name, int argumentCount, Body body);
    JavaStandInClass& StaticMethod(std::string name, int argumentCount, Body body);
    JavaStandInClass& Field(std::string name);
    JavaStandInClass& StaticField(std::string name, StaticFieldGetter getter);

    const Body* FindConstructor(int argumentCount) const;
    const Body* FindMethod(std::string_view name, int argumentCount) const;
    const Body* FindStaticMethod(std::string_view name, int argumentCount) const;
    bool HasField(std::string_view name) const;
    const StaticFieldGetter* FindStaticField(std::string_view name) const;

private:
    // Methods are kept under "name/argument count".
    static std::string Key(std::string_view name, int argumentCount);
    std::string m_name;
    std::map<int, Body> m_constructors;
    std::map<std::string, Body, std::less<>> m_methods;
    std::map<std::string, Body, std::less<>> m_staticMethods;
    std::vector<std::string> m_fields;
    std::map<std::string, StaticFieldGetter, std::less<>> m_staticFields;
};

// An object of a stand-in class: its field values and, for stand-ins that
// need it, a native state of any type.
class JavaStandInObject final : public JavaInstance {
public:
    explicit JavaStandInObject(std::shared_ptr<const JavaStandInClass> cls) : m_class(std::move(cls)) {}

    // A new object of the class with the given field values, without running
    // a constructor (stand-ins build their answers this way).
    static JavaObject Make(std::shared_ptr<const JavaStandInClass> cls,
                           std::vector<std::pair<std::string, JavaValue>> fields = {});

    const std::string& ClassName() const override { return m_class->Name(); }
    const JavaStandInClass& Class() const { return *m_class; }

    // Fields must be declared by the class. An unset field reads as null.
    void SetField(std::string_view name, JavaValue value);
    JavaValue GetField(std::string_view name) const;

    template <class T> void SetNative(std::shared_ptr<T> native) {
        std::lock_guard lock(m_mutex);
        m_native = std::move(native);
        m_nativeType = typeid(T);
    }
    // The native state if it is a T, else null.
    template <class T> std::shared_ptr<T> Native() const {
        std::lock_guard lock(m_mutex);
        return m_nativeType == typeid(T) ? std::static_pointer_cast<T>(m_native) : nullptr;
    }

private:
    std::shared_ptr<const JavaStandInClass> m_class;
    mutable std::mutex m_mutex;
    std::map<std::string, JavaValue, std::less<>> m_fields;
    std::shared_ptr<void> m_native;
    std::type_index m_nativeType = typeid(void);
};

// The native state of a call's object, or a JavaException naming the call
// when the object is not what the class expects.
template <class T> std::shared_ptr<T> NativeOf(const JavaStandInCall& call) {
    std::shared_ptr<T> native = call.self ? call.self->Native<T>() : nullptr;
    if (!native) call.Fail("the object has no state of this class");
    return native;
}

// A class of plain data: fields only.
std::shared_ptr<JavaStandInClass> MakeRecordClass(std::string name, std::vector<std::string> fields);

}  // namespace Engine
