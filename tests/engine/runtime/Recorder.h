/*
 * Turns engine callbacks into strings of the form "tag.what", with each override passing its own
 * word to a helper that puts the tag in front. The component takes its log by pointer, the system
 * binds one by reference at construction; in both cases the log belongs to the test and must
 * outlive whatever still calls back. Afterwards a log can be narrowed to one tag or one kind of
 * call.
 */
#pragma once
// Shared helpers for the runtime tests: a component and a frame system that
// record every call into one log, so tests can compare call orders.
#include <ostream>
#include <string>
#include <vector>

#include "engine/runtime/Application.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/FrameSystem.h"

namespace Engine {
// Sits in Engine so that argument-dependent lookup finds it when gtest prints a Vector3 from a
// failed check.
inline std::ostream& operator<<(std::ostream& os, const Vector3& v) {
    return os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
}  // namespace Engine

namespace RuntimeTest {

using Log = std::vector<std::string>;

class RecordingComponent : public Engine::Behaviour {
public:
    // Not owned. While it is null, hooks run without leaving an entry.
    Log* log = nullptr;
    std::string tag = "c";

    void Record(const std::string& what) {
        if (log) log->push_back(tag + "." + what);
    }
    void Awake() override { Record("Awake"); }
    void OnEnable() override { Record("OnEnable"); }
    void Start() override { Record("Start"); }
    void Update() override { Record("Update"); }
    void LateUpdate() override { Record("LateUpdate"); }
    void FixedUpdate() override { Record("FixedUpdate"); }
    void OnGUI() override { Record("OnGUI"); }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override { Record("OnDestroy"); }
    void OnApplicationPause(bool p) override { Record(p ? "Pause(true)" : "Pause(false)"); }
    void OnApplicationFocus(bool f) override { Record(f ? "Focus(true)" : "Focus(false)"); }
    void OnApplicationQuit() override { Record("Quit"); }
    void OnTransformChildrenChanged() override { Record("ChildrenChanged"); }
};

class RecordingSystem : public Engine::IFrameSystem {
public:
    explicit RecordingSystem(Log& log, std::string tag = "sys") : m_log(log), m_tag(std::move(tag)) {}
    void PollEvents() override { Add("PollEvents"); }
    void FixedStep(float) override { Add("FixedStep"); }
    void AfterFixedStep() override { Add("AfterFixedStep"); }
    void AnimationUpdate() override { Add("AnimationUpdate"); }
    void CanvasWillRender() override { Add("CanvasWillRender"); }
    void CanvasRebuild() override { Add("CanvasRebuild"); }
    void Render() override { Add("Render"); }
    void Gui() override { Add("Gui"); }
    void EndOfFrame() override { Add("EndOfFrame"); }

private:
    void Add(const std::string& what) { m_log.push_back(m_tag + "." + what); }
    Log& m_log;
    std::string m_tag;
};

// Makes a root object with one recording component.
inline RecordingComponent* MakeRecorder(Log& log, const std::string& tag, const std::string& name = "obj") {
    Engine::GameObject* go = Engine::GameObject::Create(name);
    auto* c = go->AddComponent<RecordingComponent>();
    c->tag = tag;
    // Attached after AddComponent returns, so hooks that run inside that call are not recorded.
    c->log = &log;
    return c;
}

// Removes entries that do not start with `prefix`.
inline Log Only(const Log& log, const std::string& prefix) {
    Log out;
    // Searching backwards from position 0 can match only at the start of an entry. With
    // "Menu.OnD", "Menu.OnDisable" stays and "Menu.OnGUI" goes; the order is kept.
    for (const auto& e : log)
        if (e.rfind(prefix, 0) == 0) out.push_back(e);
    return out;
}

}  // namespace RuntimeTest
