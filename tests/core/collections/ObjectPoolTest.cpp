#include "core/collections/ObjectPool.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Console.h"
#include "core/collections/ListPool.h"
#include "core/collections/ListPoolScope.h"
#include "core/collections/StackPool.h"

using namespace Corvane::Core;

namespace {

// Captures the console lines written while it lives.
class ConsoleCapture {
public:
    ConsoleCapture() {
        m_previous = Console::SetSink([this](ConsoleSeverity severity, const std::string& line) {
            lines.push_back({severity, line});
        });
    }
    ~ConsoleCapture() { Console::SetSink(m_previous); }
    std::vector<std::pair<ConsoleSeverity, std::string>> lines;

private:
    Console::Sink m_previous;
};

const char* kAlreadyReleased = "Internal error. Trying to destroy object that is already released to pool.";

struct Item {
    int uses = 0;
};

TEST(ObjectPool, CountsAndHandOutOrder) {
    ObjectPool<Item> pool;
    auto a = pool.Get();
    auto b = pool.Get();
    EXPECT_EQ(pool.countAll(), 2);
    EXPECT_EQ(pool.countActive(), 2);
    pool.Release(a);
    pool.Release(b);
    EXPECT_EQ(pool.countInactive(), 2);
    EXPECT_EQ(pool.countActive(), 0);

    EXPECT_EQ(pool.Get(), b);
    EXPECT_EQ(pool.Get(), a);
    auto fresh = pool.Get();
    EXPECT_NE(fresh, a);
    EXPECT_NE(fresh, b);
    EXPECT_EQ(pool.countAll(), 3);
}

TEST(ObjectPool, CallbacksRunOnGetAndRelease) {
    std::vector<std::string> calls;
    ObjectPool<Item> pool([&](Item&) { calls.push_back("get"); }, [&](Item& item) {
        calls.push_back("release");
        item.uses = 0;
    });
    auto a = pool.Get();
    a->uses = 5;
    pool.Release(a);
    EXPECT_EQ(pool.Get()->uses, 0);
    EXPECT_EQ(calls, (std::vector<std::string>{"get", "release", "get"}));
}

TEST(ObjectPool, ForeignObjectJoinsTheFreeObjects) {
    ObjectPool<Item> pool;
    pool.Release(std::make_shared<Item>());
    EXPECT_EQ(pool.countInactive(), 1);
    EXPECT_EQ(pool.countActive(), -1);
}

// Giving an object back twice must not let two later borrowers share it,
// whether the duplicate is on top of the free stack or below others.
TEST(ObjectPool, SecondReleaseIsRefusedWithAnError) {
    struct Case {
        const char* name;
        bool otherReleasedBetween;
    };
    for (const Case& c : {Case{"in a row", false}, Case{"with another between", true}}) {
        SCOPED_TRACE(c.name);
        ObjectPool<Item> pool;
        auto a = pool.Get();
        auto b = pool.Get();
        ConsoleCapture console;
        pool.Release(a);
        if (c.otherReleasedBetween) pool.Release(b);
        pool.Release(a);

        ASSERT_EQ(console.lines.size(), 1u);
        EXPECT_EQ(console.lines[0].first, ConsoleSeverity::Error);
        EXPECT_NE(console.lines[0].second.find("[Core]"), std::string::npos);
        EXPECT_NE(console.lines[0].second.find(kAlreadyReleased), std::string::npos);

        EXPECT_EQ(pool.countInactive(), c.otherReleasedBetween ? 2 : 1);
        auto first = pool.Get();
        auto second = pool.Get();
        EXPECT_NE(first, second);
    }
}

TEST(ListPool, ListsComeBackEmptyWithTheirCapacity) {
    auto list = ListPool<int>::Get();
    for (int i = 0; i < 100; ++i) list->push_back(i);
    const std::vector<int>* address = list.get();
    ListPool<int>::Release(std::move(list));

    auto again = ListPool<int>::Get();
    EXPECT_EQ(again.get(), address);
    EXPECT_TRUE(again->empty());
    EXPECT_GE(again->capacity(), 100u);
    ListPool<int>::Release(std::move(again));
}

TEST(ListPool, PooledListDropsBorrowedObjects) {
    auto item = std::make_shared<Item>();
    auto list = ListPool<std::shared_ptr<Item>>::Get();
    list->push_back(item);
    ListPool<std::shared_ptr<Item>>::Release(std::move(list));
    EXPECT_EQ(item.use_count(), 1);
}

TEST(StackPool, StacksComeBackEmpty) {
    auto stack = StackPool<std::string>::Get();
    stack->push("a");
    stack->push("b");
    const auto* address = stack.get();
    StackPool<std::string>::Release(std::move(stack));
    auto again = StackPool<std::string>::Get();
    EXPECT_EQ(again.get(), address);
    EXPECT_TRUE(again->empty());
    StackPool<std::string>::Release(std::move(again));
}

TEST(ListPoolScope, BorrowsOnFirstReadAndGivesBackOnDispose) {
    struct Marker {};
    std::vector<Marker>* borrowed = nullptr;
    {
        ListPoolScope<Marker> scope;
        borrowed = &scope.List();
        EXPECT_EQ(&scope.List(), borrowed);
        scope.List().push_back({});
        scope.Dispose();
        scope.Dispose();
    }
    // The list is back: the next borrower gets it, emptied.
    auto next = ListPool<Marker>::Get();
    EXPECT_EQ(next.get(), borrowed);
    EXPECT_TRUE(next->empty());
    // A scope that never read its list gives nothing back.
    { ListPoolScope<Marker> unused; }
    auto other = ListPool<Marker>::Get();
    EXPECT_NE(other.get(), borrowed);
    ListPool<Marker>::Release(std::move(next));
    ListPool<Marker>::Release(std::move(other));
}

}  // namespace
