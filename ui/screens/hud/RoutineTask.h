#pragma once
// Awaits a per-frame routine from a task: the routine runs on `host` and the
// task continues once it has ended, or once the host (and the routine with
// it) is gone. Awaiters test what they hold after the wait.
//
//   co_await RunAsTask(*label, label->ShowSequence("GAMEOVER", "", "", {}));
#include "base/Routine.h"
#include "base/Task.h"

namespace Engine {
class Behaviour;
}

namespace Vitrel::UI {

Base::Task<void> RunAsTask(Engine::Behaviour& host, Base::Routine routine);

}  // namespace Vitrel::UI
