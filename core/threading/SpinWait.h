#pragma once
// One iteration of the processor's busy-wait hint. The ring buffers spin
// with it while full or empty; nothing in them sleeps or takes a lock.

namespace Corvane::Core::Threading {

inline void SpinOnce() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#elif defined(__aarch64__) || defined(__arm__)
    asm volatile("yield");
#endif
}

}  // namespace Corvane::Core::Threading
