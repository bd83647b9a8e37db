#pragma once
// Values that cross the Java bridge. A value carries its Java type, so a null
// String stays a String (a JNI bridge needs the type to pick a method's
// signature): null, boolean, int, long, double, String (with null),
// String[], an object handle and a proxy (a C++ object implementing a Java
// interface, see JavaProxy.h).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace Engine {

class JavaProxy;

enum class JavaType { Void, Boolean, Int, Long, Double, String, StringArray, Object, Proxy };

const char* JavaTypeName(JavaType type);

// What a bridge implementation keeps behind a handle: a stand-in object
// in-process, a global reference under JNI.
class JavaInstance {
public:
    virtual ~JavaInstance() = default;
    virtual const std::string& ClassName() const = 0;
};

// A handle to a Java object; copies share the object. Two handles are equal
// when they name the same object.
class JavaObject {
public:
    JavaObject() = default;
    explicit JavaObject(std::shared_ptr<JavaInstance> instance) : m_instance(std::move(instance)) {}

    bool IsNull() const { return m_instance == nullptr; }
    explicit operator bool() const { return m_instance != nullptr; }
    // The object's Java class name; empty for null.
    const std::string& ClassName() const;
    const std::shared_ptr<JavaInstance>& Instance() const { return m_instance; }

    friend bool operator==(const JavaObject& a, const JavaObject& b) { return a.m_instance == b.m_instance; }

private:
    std::shared_ptr<JavaInstance> m_instance;
};

class JavaValue {
public:
    JavaValue() = default;  // untyped null (also what a void method answers)
    JavaValue(std::nullptr_t) {}
    JavaValue(bool v) : m_value(v) {}
    JavaValue(int32_t v) : m_value(v) {}
    JavaValue(int64_t v) : m_value(v) {}
    JavaValue(double v) : m_value(v) {}
    JavaValue(const char* v) : m_value(v ? std::optional<std::string>(v) : std::nullopt) {}
    JavaValue(std::string v) : m_value(std::optional<std::string>(std::move(v))) {}
    JavaValue(std::optional<std::string> v) : m_value(std::move(v)) {}
    JavaValue(std::vector<std::string> v) : m_value(std::move(v)) {}
    JavaValue(JavaObject v) : m_value(std::move(v)) {}
    JavaValue(std::shared_ptr<JavaProxy> v) : m_value(std::move(v)) {}
    template <class P>
        requires(std::is_base_of_v<JavaProxy, P> && !std::is_same_v<P, JavaProxy>)
    JavaValue(std::shared_ptr<P> v) : m_value(std::shared_ptr<JavaProxy>(std::move(v))) {}

    static JavaValue NullString() { return JavaValue(std::optional<std::string>()); }
    static JavaValue NullObject() { return JavaValue(JavaObject()); }

    JavaType Type() const { return static_cast<JavaType>(m_value.index()); }
    bool IsNull() const;

    // Typed reads; a value of another type raises JavaException.
    bool AsBool() const;
    int32_t AsInt() const;
    int64_t AsLong() const;
    double AsDouble() const;
    const std::optional<std::string>& AsString() const;
    const std::vector<std::string>& AsStringArray() const;
    const JavaObject& AsObject() const;
    const std::shared_ptr<JavaProxy>& AsProxy() const;

    // A short description for test output and error texts, e.g. String "abc",
    // int 3, object com.x.Y.
    std::string Describe() const;

    friend bool operator==(const JavaValue& a, const JavaValue& b) { return a.m_value == b.m_value; }

private:
    // Alternatives in JavaType order.
    std::variant<std::monostate, bool, int32_t, int64_t, double, std::optional<std::string>,
                 std::vector<std::string>, JavaObject, std::shared_ptr<JavaProxy>>
        m_value;
};

using JavaArgs = std::vector<JavaValue>;

}  // namespace Engine
