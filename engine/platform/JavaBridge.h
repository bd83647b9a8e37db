#pragma once
// The engine's Java bridge: create Java objects, call their methods and
// static methods, read their fields and static fields, and hand them proxies
// (JavaProxy.h) that the Java side calls back.
//
// Every call names the type it expects back (a JNI bridge needs it for the
// signature); the typed helpers in namespace Java below derive it from the
// C++ type. Every failure raises JavaException naming the class and the
// member. The process's bridge is Current(): the in-process bridge with the
// engine's stand-ins unless one was set (tests set their own).
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/JavaException.h"
#include "engine/platform/JavaValue.h"

namespace Engine {

class JavaBridge {
public:
    virtual ~JavaBridge() = default;

    static JavaBridge& Current();
    // The same, held: what a call from another thread uses, so a bridge
    // replaced meanwhile lives until the call is over.
    static std::shared_ptr<JavaBridge> CurrentShared();
    // Replaces the process's bridge and returns the previous one (null
    // restores the default on the next Current()). Let go of the previous
    // one to shut it down; its threads are joined when it is destroyed.
    static std::shared_ptr<JavaBridge> SetCurrent(std::shared_ptr<JavaBridge> bridge);

    virtual JavaObject NewObject(std::string_view className, const JavaArgs& arguments = {}) = 0;
    virtual JavaValue CallMethod(const JavaObject& target, std::string_view method, JavaType returns,
                                 const JavaArgs& arguments = {}) = 0;
    virtual JavaValue CallStatic(std::string_view className, std::string_view method, JavaType returns,
                                 const JavaArgs& arguments = {}) = 0;
    virtual JavaValue GetField(const JavaObject& target, std::string_view field, JavaType type) = 0;
    virtual JavaValue GetStaticField(std::string_view className, std::string_view field, JavaType type) = 0;
};

namespace Java {

template <class T> struct TypeOf;
template <> struct TypeOf<void> { static constexpr JavaType value = JavaType::Void; };
template <> struct TypeOf<bool> { static constexpr JavaType value = JavaType::Boolean; };
template <> struct TypeOf<int32_t> { static constexpr JavaType value = JavaType::Int; };
template <> struct TypeOf<int64_t> { static constexpr JavaType value = JavaType::Long; };
template <> struct TypeOf<double> { static constexpr JavaType value = JavaType::Double; };
template <> struct TypeOf<std::string> { static constexpr JavaType value = JavaType::String; };
template <> struct TypeOf<std::optional<std::string>> { static constexpr JavaType value = JavaType::String; };
template <> struct TypeOf<std::vector<std::string>> { static constexpr JavaType value = JavaType::StringArray; };
template <> struct TypeOf<JavaObject> { static constexpr JavaType value = JavaType::Object; };

// The C++ value of an answer of the expected type. A null String read as
// std::string gives ""; read it as std::optional<std::string> to tell null apart.
template <class T> T From(const JavaValue& value) {
    if constexpr (std::is_same_v<T, void>) return;
    else if constexpr (std::is_same_v<T, bool>) return value.AsBool();
    else if constexpr (std::is_same_v<T, int32_t>) return value.AsInt();
    else if constexpr (std::is_same_v<T, int64_t>) return value.AsLong();
    else if constexpr (std::is_same_v<T, double>) return value.AsDouble();
    else if constexpr (std::is_same_v<T, std::string>) return value.AsString().value_or(std::string());
    else if constexpr (std::is_same_v<T, std::optional<std::string>>) return value.AsString();
    else if constexpr (std::is_same_v<T, std::vector<std::string>>) return value.AsStringArray();
    else return value.AsObject();
}

template <class... A> JavaObject New(std::string_view className, A&&... arguments) {
    return JavaBridge::CurrentShared()->NewObject(className, JavaArgs{JavaValue(std::forward<A>(arguments))...});
}

template <class R = void, class... A> R Call(const JavaObject& target, std::string_view method, A&&... arguments) {
    return From<R>(JavaBridge::CurrentShared()->CallMethod(target, method, TypeOf<R>::value,
                                                    JavaArgs{JavaValue(std::forward<A>(arguments))...}));
}

template <class R = void, class... A> R CallStatic(std::string_view className, std::string_view method, A&&... arguments) {
    return From<R>(JavaBridge::CurrentShared()->CallStatic(className, method, TypeOf<R>::value,
                                                    JavaArgs{JavaValue(std::forward<A>(arguments))...}));
}

template <class R> R Get(const JavaObject& target, std::string_view field) {
    return From<R>(JavaBridge::CurrentShared()->GetField(target, field, TypeOf<R>::value));
}

template <class R> R GetStatic(std::string_view className, std::string_view field) {
    return From<R>(JavaBridge::CurrentShared()->GetStaticField(className, field, TypeOf<R>::value));
}

}  // namespace Java
}  // namespace Engine
