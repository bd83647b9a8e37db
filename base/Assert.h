#pragma once
// Checks that fail loudly in debug builds and let release builds return
// safely: `VITREL_CHECK(cond)` aborts with a message in debug and evaluates
// to the condition in release, so callers write
//     if (!VITREL_CHECK(index < size)) return;
#include <cstdio>
#include <cstdlib>

namespace Base {
inline bool CheckPassed(bool passed) { return passed; }
[[noreturn]] inline void AssertFailed(const char* expr, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: check failed: %s\n", file, line, expr);
    std::abort();
}
}  // namespace Base

#ifdef NDEBUG
#define VITREL_CHECK(cond) (::Base::CheckPassed(static_cast<bool>(cond)))
#else
#define VITREL_CHECK(cond) \
    (static_cast<bool>(cond) ? true : (::Base::AssertFailed(#cond, __FILE__, __LINE__), false))
#endif
