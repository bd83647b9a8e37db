#pragma once
// The Java bridge without a JVM: classes are stand-ins registered by name
// (JavaStandInClass.h) that answer as the Java side they replace does.
// Calls run on the caller's thread; stand-ins that answer later do it from
// threads of their own (JavaDeliveryThread.h), as the Java side would.
//
// Stand-ins keep their state in services the bridge owns: a service lives as
// long as the bridge and is destroyed before the classes, so its threads are
// joined while everything they may call is still there.
//
// For tests the bridge can record every call that reached a stand-in, with
// its arguments. Recording is off by default: recorded arguments may hold
// tokens and passwords.
#include <map>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/platform/JavaBridge.h"
#include "engine/platform/JavaStandInClass.h"

namespace Engine {

struct JavaCall {
    std::string className;
    std::string member;  // "<init>" for a constructor
    JavaArgs arguments;  // as AsRecorded gives them

    // Arguments as a record keeps them: a proxy becomes the String
    // "proxy " + its interface, so that recording never keeps a proxy alive.
    static JavaArgs AsRecorded(const JavaArgs& arguments);
};

class InProcessJavaBridge final : public JavaBridge {
public:
    InProcessJavaBridge() = default;
    ~InProcessJavaBridge() override;
    InProcessJavaBridge(const InProcessJavaBridge&) = delete;
    InProcessJavaBridge& operator=(const InProcessJavaBridge&) = delete;

    // Adds a class, or replaces the one of the same name.
    void RegisterClass(std::shared_ptr<const JavaStandInClass> cls);
    std::shared_ptr<const JavaStandInClass> FindClass(std::string_view name) const;

    // Services: one per type, owned by the bridge.
    template <class T> T& AddService(std::shared_ptr<T> service) {
        std::lock_guard lock(m_servicesMutex);
        T& ref = *service;
        m_serviceIndex[typeid(T)] = &ref;
        m_services.push_back(std::move(service));
        return ref;
    }
    template <class T> T* FindService() const {
        std::lock_guard lock(m_servicesMutex);
        auto it = m_serviceIndex.find(typeid(T));
        return it == m_serviceIndex.end() ? nullptr : static_cast<T*>(it->second);
    }

    void SetRecordCalls(bool record);
    std::vector<JavaCall> RecordedCalls() const;
    void ClearRecordedCalls();

    JavaObject NewObject(std::string_view className, const JavaArgs& arguments = {}) override;
    JavaValue CallMethod(const JavaObject& target, std::string_view method, JavaType returns,
                         const JavaArgs& arguments = {}) override;
    JavaValue CallStatic(std::string_view className, std::string_view method, JavaType returns,
                         const JavaArgs& arguments = {}) override;
    JavaValue GetField(const JavaObject& target, std::string_view field, JavaType type) override;
    JavaValue GetStaticField(std::string_view className, std::string_view field, JavaType type) override;

private:
    std::shared_ptr<const JavaStandInClass> RequireClass(std::string_view className, std::string_view member) const;
    void Record(const std::string& className, std::string_view member, const JavaArgs& arguments);
    JavaValue Run(const JavaStandInClass::Body& body, const std::string& className, std::string_view member,
                  const JavaArgs& arguments, JavaStandInObject* self);

    mutable std::shared_mutex m_classesMutex;
    std::map<std::string, std::shared_ptr<const JavaStandInClass>, std::less<>> m_classes;

    mutable std::mutex m_callsMutex;
    bool m_recordCalls = false;
    std::vector<JavaCall> m_calls;

    mutable std::mutex m_servicesMutex;
    std::vector<std::shared_ptr<void>> m_services;
    std::map<std::type_index, void*> m_serviceIndex;
};

}  // namespace Engine
