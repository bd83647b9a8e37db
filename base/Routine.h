#pragma once
// A resumable per-frame routine: a C++20 coroutine that yields what it waits
// for. The wait types are plain data; whoever runs the routine (the engine's
// scheduler) decides when the wait is over and calls Step() again.
//
//     Base::Routine Blink() {
//         co_yield Base::WaitForSeconds{0.5f};
//         co_yield FadeOut();           // runs the nested routine to its end
//         co_yield Base::NextFrame{};
//     }
//
// A routine is created suspended; the first Step() runs it up to its first
// wait. Nested routines run depth-first: Step() resumes the innermost one and
// continues the outer one as soon as the inner one ends.
#include <coroutine>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>
#include <variant>

namespace Base {

// g++ 12 mis-destroys temporaries with non-trivial members that are built
// inside a co_yield expression (aggregates, and lambdas capturing such values
// by copy). The waits therefore have constructors, and a WaitUntil predicate
// that captures a shared_ptr, string or similar by value is declared as a
// named lambda before the co_yield:
//     auto loaded = [op] { return op->isDone(); };
//     co_yield Base::WaitUntil{loaded};
// Capturing `this`, references or raw pointers inline is fine.

// Resume on the next frame.
struct NextFrame {};
// Resume once this many seconds of scaled game time have passed.
struct WaitForSeconds {
    WaitForSeconds(float s = 0.0f) : seconds(s) {}
    float seconds;
};
// Resume once this many seconds of unscaled time have passed.
struct WaitForSecondsRealtime {
    WaitForSecondsRealtime(float s = 0.0f) : seconds(s) {}
    float seconds;
};
// Resume on the first frame the predicate answers true.
struct WaitUntil {
    template <typename F>
        requires std::is_constructible_v<std::function<bool()>, F&&> && (!std::is_same_v<std::decay_t<F>, WaitUntil>)
    WaitUntil(F&& f) : predicate(std::forward<F>(f)) {}
    std::function<bool()> predicate;
};
// Resume at the end of the frame, after rendering.
struct WaitForEndOfFrame {};
// Resume after the next fixed (physics) step.
struct WaitForFixedUpdate {};

class Routine {
public:
    using Wait = std::variant<NextFrame, WaitForSeconds, WaitForSecondsRealtime, WaitUntil, WaitForEndOfFrame,
                              WaitForFixedUpdate>;

    struct promise_type {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }

        // Waits are taken by value and moved in, so a temporary in the
        // co_yield expression owns nothing once this returns.
        // A wait passed on whole (from a routine driving another one).
        std::suspend_always yield_value(Wait w) {
            wait = std::move(w);
            return {};
        }
        template <typename W>
            requires(std::is_constructible_v<Wait, W> && !std::is_same_v<std::decay_t<W>, Wait>)
        std::suspend_always yield_value(W w) {
            wait.template emplace<W>(std::move(w));
            return {};
        }
        std::suspend_always yield_value(Routine&& nested);
        std::suspend_always yield_value(Routine& nested) { return yield_value(std::move(nested)); }

        ~promise_type();

        Wait wait;
        std::coroutine_handle<promise_type> nested;  // owned; runs before this one continues
        std::coroutine_handle<promise_type> parent;
        std::exception_ptr exception;
        bool resumeNow = false;  // yielded an empty or finished routine: continue at once
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : m_handle(other.m_handle), m_failed(other.m_failed) { other.m_handle = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // True for a routine made by a coroutine (not default-constructed or moved from).
    bool IsValid() const { return static_cast<bool>(m_handle); }
    // True once the routine has returned, thrown, or for an invalid routine.
    bool Done() const { return !m_handle || m_failed || m_handle.done(); }

    // Runs the routine until its innermost part waits on something or the
    // whole routine ends. An exception escaping the routine ends it (Done()
    // is then true) and is rethrown to the caller.
    void Step();

    // What the innermost running part waits for (after Step() returned and
    // Done() is false).
    const Wait& CurrentWait() const;

private:
    explicit Routine(Handle h) : m_handle(h) {}
    Handle Innermost() const;

    Handle m_handle;
    bool m_failed = false;
};

}  // namespace Base
