/*
 * Plays the Java side of the bridge inside the process: calls by class and member name are
 * answered by registered C++ bodies. A call finds its class, picks a body by name and argument
 * count, runs it through Run, which records it and translates exceptions, and passes the answer
 * through Convert to the type the caller asked for. Failed lookups and conversions surface as
 * JavaException. Classes, services and recorded calls each have a mutex of their own, and none of
 * the three is held while a body runs.
 */
#include "engine/platform/InProcessJavaBridge.h"

#include <cstdio>

#include "engine/platform/JavaCollections.h"
#include "engine/platform/JavaProxy.h"

namespace Engine {
namespace {

bool IsReference(JavaType type) {
    return type == JavaType::String || type == JavaType::StringArray || type == JavaType::Object ||
           type == JavaType::Proxy;
}

// A stand-in's answer as the type the caller expects, as a JNI call of that
// signature would give it: Strings are objects, a String object reads as a
// String, null fits every reference type.
JavaValue Convert(JavaValue value, JavaType expected, const std::string& className, std::string_view member) {
    // A caller expecting nothing gets an empty value, whatever the body returned.
    if (expected == JavaType::Void) return JavaValue();
    JavaType actual = value.Type();
    if (actual == expected) return value;
    if (value.IsNull() && IsReference(expected)) {
        if (expected == JavaType::String) return JavaValue::NullString();
        if (expected == JavaType::Object) return JavaValue::NullObject();
        if (expected == JavaType::Proxy) return JavaValue(std::shared_ptr<JavaProxy>());
    }
    if (expected == JavaType::Object && actual == JavaType::String) {
        // The dereference relies on the null check above having already returned for a null
        // String.
        return JavaValue(JavaCollections::NewString(*value.AsString()));
    }
    if (expected == JavaType::Object && actual == JavaType::Proxy) return value;
    if (expected == JavaType::String && actual == JavaType::Object) {
        // Only an object that holds text converts; any other object fails as a Java cast would.
        if (auto text = JavaCollections::StringOf(value.AsObject())) return JavaValue(*text);
        throw JavaException(className, std::string(member),
                            "ClassCastException: " + value.AsObject().ClassName() + " is not a String");
    }
    // Nothing else is converted: a boolean answer asked for as a String ends here.
    throw JavaException(className, std::string(member),
                        std::string("is ") + JavaTypeName(actual) + ", not " + JavaTypeName(expected));
}

// Finds the hosted object behind a reference. Null is tested first, so it reports
// NullPointerException rather than a foreign object. The result is borrowed and is valid only
// while target keeps the instance alive.
JavaStandInObject& StandIn(const JavaObject& target, std::string_view member) {
    if (target.IsNull()) throw JavaException("null", std::string(member), "NullPointerException");
    auto* object = dynamic_cast<JavaStandInObject*>(target.Instance().get());
    if (!object) throw JavaException(target.ClassName(), std::string(member), "not an object of this bridge");
    return *object;
}

std::string IdentityText(const JavaStandInObject& object) {
    char text[32];
    // Keeps the low 24 bits of the address: an object at 0x7f12a3b4c5d0 reads as its class name
    // followed by "@b4c5d0". Two objects can share those bits, so the text is no unique key.
    std::snprintf(text, sizeof text, "@%zx", reinterpret_cast<size_t>(&object) & 0xffffffu);
    return object.ClassName() + text;
}

}  // namespace

InProcessJavaBridge::~InProcessJavaBridge() {
    // Services first, newest first: their threads stop while the classes
    // they answer with still exist.
    std::vector<std::shared_ptr<void>> services;
    {
        std::lock_guard lock(m_servicesMutex);
        // Emptied under the lock but destroyed after it is released, so m_servicesMutex is not
        // held while service destructors wait for their threads.
        services.swap(m_services);
        m_serviceIndex.clear();
    }
    while (!services.empty()) services.pop_back();
}

void InProcessJavaBridge::RegisterClass(std::shared_ptr<const JavaStandInClass> cls) {
    std::unique_lock lock(m_classesMutex);
    // Copied out first because cls is moved in the next statement. Registering a name again
    // replaces the earlier class.
    std::string name = cls->Name();
    m_classes.insert_or_assign(std::move(name), std::move(cls));
}

// Lookups share the lock, and the returned pointer keeps the class alive even if it is replaced
// right afterwards.
std::shared_ptr<const JavaStandInClass> InProcessJavaBridge::FindClass(std::string_view name) const {
    std::shared_lock lock(m_classesMutex);
    auto it = m_classes.find(name);
    return it == m_classes.end() ? nullptr : it->second;
}

// member serves only to name the attempted access in the exception.
std::shared_ptr<const JavaStandInClass> InProcessJavaBridge::RequireClass(std::string_view className,
                                                                          std::string_view member) const {
    auto cls = FindClass(className);
    if (!cls) throw JavaException(std::string(className), std::string(member), "ClassNotFoundException");
    return cls;
}

void InProcessJavaBridge::SetRecordCalls(bool record) {
    std::lock_guard lock(m_callsMutex);
    // Switching recording off keeps the calls already recorded.
    m_recordCalls = record;
}

std::vector<JavaCall> InProcessJavaBridge::RecordedCalls() const {
    std::lock_guard lock(m_callsMutex);
    return m_calls;
}

void InProcessJavaBridge::ClearRecordedCalls() {
    std::lock_guard lock(m_callsMutex);
    m_calls.clear();
}

JavaArgs JavaCall::AsRecorded(const JavaArgs& arguments) {
    JavaArgs recorded = arguments;
    for (JavaValue& value : recorded) {
        if (value.Type() == JavaType::Proxy) {
            // Stores a proxy as text, such as "proxy " plus its interface name, so the log does
            // not hold on to the caller's callback object. A null proxy becomes a null String.
            value = value.IsNull() ? JavaValue::NullString() : JavaValue("proxy " + value.AsProxy()->InterfaceName());
        }
    }
    return recorded;
}

void InProcessJavaBridge::Record(const std::string& className, std::string_view member, const JavaArgs& arguments) {
    std::lock_guard lock(m_callsMutex);
    if (m_recordCalls) m_calls.push_back(JavaCall{className, std::string(member), JavaCall::AsRecorded(arguments)});
}

JavaValue InProcessJavaBridge::Run(const JavaStandInClass::Body& body, const std::string& className,
                                   std::string_view member, const JavaArgs& arguments, JavaStandInObject* self) {
    // Recorded before the body runs, so a call that throws still appears in the log. A call that
    // found no body never gets here.
    Record(className, member, arguments);
    JavaStandInCall call(className, member, arguments, self);
    try {
        // A JavaException passes through unchanged, while any other std::exception is wrapped: a
        // runtime_error with the text "boom" arrives as "threw: boom". Callers can thus catch one
        // type for both.
        return body(call);
    } catch (const JavaException&) {
        throw;
    } catch (const std::exception& e) {
        // What a Java method throwing looks like from this side.
        throw JavaException(className, std::string(member), std::string("threw: ") + e.what());
    }
}

JavaObject InProcessJavaBridge::NewObject(std::string_view className, const JavaArgs& arguments) {
    auto cls = RequireClass(className, "<init>");
    // Only the number of arguments selects the constructor; their types are not compared.
    const auto* body = cls->FindConstructor(static_cast<int>(arguments.size()));
    if (!body) {
        throw JavaException(cls->Name(), "<init>",
                            "NoSuchMethodError: no constructor with " + std::to_string(arguments.size()) + " arguments");
    }
    auto object = std::make_shared<JavaStandInObject>(cls);
    // The object exists before its constructor body runs, so the body can attach native state
    // through call.self. The body's return value is ignored, and if it throws, the caller gets no
    // object.
    Run(*body, cls->Name(), "<init>", arguments, object.get());
    return JavaObject(object);
}

JavaValue InProcessJavaBridge::CallMethod(const JavaObject& target, std::string_view method, JavaType returns,
                                          const JavaArgs& arguments) {
    JavaStandInObject& object = StandIn(target, method);
    const std::string& className = object.ClassName();
    const auto* body = object.Class().FindMethod(method, static_cast<int>(arguments.size()));
    if (!body) {
        // Every Java object answers toString.
        if (method == "toString" && arguments.empty()) {
            // Recorded by hand because this answer bypasses Run.
            Record(className, method, arguments);
            return Convert(JavaValue(IdentityText(object)), returns, className, method);
        }
        throw JavaException(className, std::string(method),
                            "NoSuchMethodError: no method with " + std::to_string(arguments.size()) + " arguments");
    }
    return Convert(Run(*body, className, method, arguments, &object), returns, className, method);
}

JavaValue InProcessJavaBridge::CallStatic(std::string_view className, std::string_view method, JavaType returns,
                                          const JavaArgs& arguments) {
    auto cls = RequireClass(className, method);
    const auto* body = cls->FindStaticMethod(method, static_cast<int>(arguments.size()));
    if (!body) {
        throw JavaException(cls->Name(), std::string(method),
                            "NoSuchMethodError: no static method with " + std::to_string(arguments.size()) +
                                " arguments");
    }
    // Static bodies get a null self, so they must not use call.self.
    return Convert(Run(*body, cls->Name(), method, arguments, nullptr), returns, cls->Name(), method);
}

JavaValue InProcessJavaBridge::GetField(const JavaObject& target, std::string_view field, JavaType type) {
    JavaStandInObject& object = StandIn(target, field);
    // Tested up front so an undeclared field is reported as NoSuchFieldError. Field reads, unlike
    // method calls, are not recorded.
    if (!object.Class().HasField(field)) {
        throw JavaException(object.ClassName(), std::string(field), "NoSuchFieldError");
    }
    return Convert(object.GetField(field), type, object.ClassName(), field);
}

JavaValue InProcessJavaBridge::GetStaticField(std::string_view className, std::string_view field, JavaType type) {
    auto cls = RequireClass(className, field);
    const auto* getter = cls->FindStaticField(field);
    if (!getter) throw JavaException(cls->Name(), std::string(field), "NoSuchFieldError");
    JavaValue value;
    try {
        // The getter runs on every read, so a static field can change between reads. It does not
        // pass through Run, which is why the exception translation is repeated here.
        value = (*getter)();
    } catch (const JavaException&) {
        throw;
    } catch (const std::exception& e) {
        throw JavaException(cls->Name(), std::string(field), std::string("threw: ") + e.what());
    }
    return Convert(std::move(value), type, cls->Name(), field);
}

}  // namespace Engine
