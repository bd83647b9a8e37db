#pragma once
// A developer overlay: the last lines logged, and lines any code queues in
// DebugQueue, shown on a mesh label on screen. Not wired into any screen.
#include <deque>
#include <queue>
#include <string>

#include "engine/runtime/Component.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/MeshTextLabel.h"

namespace Vitrel::UI {

class TempDebagToScrin final : public Engine::Cloneable<TempDebagToScrin, Engine::Behaviour> {
public:
    static constexpr size_t kMaxLines = 26;
    // Texts this long or longer are not shown.
    static constexpr size_t kMaxTextLength = 500;

    // The last instance that woke.
    static inline Engine::Ref<TempDebagToScrin> instans;
    // Lines any code may queue to be shown, one a frame.
    static inline std::queue<std::string> DebugQueue;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void HandleLog(const std::string& text, const std::string& stackTrace, Engine::LogType type);
    const std::deque<std::string>& Lines() const { return _debugList; }

private:
    std::deque<std::string> _debugList;
    Engine::Debug::LogHandler _handler{this, &TempDebagToScrin::HandleLog};
};

}  // namespace Vitrel::UI
