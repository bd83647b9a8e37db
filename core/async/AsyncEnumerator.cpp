#include "core/async/AsyncEnumerator.h"

namespace Corvane::Core {

Base::Routine AsyncEnumerator<void>::Wait() {
    if (m_enumerator.IsValid()) {
        co_yield m_enumerator;
    } else {
        co_yield Base::NextFrame{};
    }
    Complete();
}

}  // namespace Corvane::Core
