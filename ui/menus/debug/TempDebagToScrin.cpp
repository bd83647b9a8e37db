/*
 * Shows recent log lines on a mesh label; logged texts and lines taken from the shared queue both
 * end in HandleLog. It listens only while enabled.
 */
#include "ui/menus/debug/TempDebagToScrin.h"

#include "engine/runtime/GameObject.h"

namespace Vitrel::UI {

void TempDebagToScrin::Awake() {
    instans = this;
    // The queue is shared by all instances, so a wake drops whatever was still waiting.
    DebugQueue = {};
}

void TempDebagToScrin::OnEnable() {
    _debugList.clear();
    Engine::Debug::AddLogMessageHandler(_handler);
}

void TempDebagToScrin::OnDisable() { Engine::Debug::RemoveLogMessageHandler(_handler); }

void TempDebagToScrin::Update() {
    if (DebugQueue.empty()) return;
    std::string line = std::move(DebugQueue.front());
    DebugQueue.pop();
    HandleLog(line, {}, Engine::LogType::Log);
}

void TempDebagToScrin::HandleLog(const std::string& text, const std::string&, Engine::LogType) {
    // A text of 499 bytes is kept, one of 500 is not; the label is rewritten either way.
    if (text.size() < kMaxTextLength) {
        if (_debugList.size() >= kMaxLines) _debugList.pop_front();
        _debugList.push_back(text);
    }
    std::string shown;
    for (const std::string& line : _debugList) shown += line + "\n";
    if (auto* label = gameObject()->GetComponent<Engine::MeshTextLabel>()) label->SetText(shown);
}

}  // namespace Vitrel::UI
