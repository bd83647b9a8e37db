#pragma once
// Keeps the device awake while any scope is open (the name is spelled so).
// The sleep timeout saved when the first scope opens is restored when the
// last one closes; an extra Pop is logged and the count reset to 0.
namespace Corvane::Core {

class SleepSupressionScope {
public:
    SleepSupressionScope() { Push(); }
    ~SleepSupressionScope() { Dispose(); }
    SleepSupressionScope(const SleepSupressionScope&) = delete;
    SleepSupressionScope& operator=(const SleepSupressionScope&) = delete;

    // Closes the scope once; the destructor does nothing afterwards.
    void Dispose();

    static void Push();
    static void Pop();
    static int Count();

private:
    bool m_disposed = false;
};

}  // namespace Corvane::Core
