#include "core/collections/ListUtils.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "base/Random.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Ref.h"

using Corvane::Core::FastRemoveScope;
using Corvane::Core::ListUtils;

namespace {

using Letters = std::vector<std::string>;

struct EraseCase {
    const char* name;
    Letters list;
    std::function<void(Letters&)> op;
    Letters expected;
};

TEST(ListUtils, FastRemovalOrders) {
    const EraseCase cases[] = {
        {"erase middle", {"K", "L", "M", "N"}, [](Letters& l) { EXPECT_TRUE(ListUtils::FastErase(l, std::string("L"))); },
         {"K", "N", "M"}},
        {"erase last", {"K", "L", "M", "N"}, [](Letters& l) { EXPECT_TRUE(ListUtils::FastErase(l, std::string("N"))); },
         {"K", "L", "M"}},
        {"erase missing", {"K", "L"}, [](Letters& l) { EXPECT_FALSE(ListUtils::FastErase(l, std::string("Z"))); },
         {"K", "L"}},
        {"erase first of two", {"K", "L", "K"}, [](Letters& l) { ListUtils::FastErase(l, std::string("K")); },
         {"K", "L"}},
        {"erase at 1", {"K", "L", "M", "N"}, [](Letters& l) { ListUtils::FastEraseAt(l, 1); }, {"K", "N", "M"}},
        {"scope removes N and L", {"K", "L", "M", "N"},
         [](Letters& l) {
             FastRemoveScope<std::string> scope(l);
             std::string item;
             Letters handedOut;
             while (scope.GetNext(item)) {
                 handedOut.push_back(item);
                 if (item == "N" || item == "L") scope.RemoveCurrent();
             }
             EXPECT_EQ(handedOut, (Letters{"N", "M", "L", "K"}));
             scope.Dispose();
             scope.Dispose();
         },
         {"K", "M"}},
        {"scope stopped after first", {"K", "L", "M", "N"},
         [](Letters& l) {
             FastRemoveScope<std::string> scope(l);
             std::string item;
             ASSERT_TRUE(scope.GetNext(item));
             scope.RemoveCurrent();
         },
         {"K", "L", "M"}},
        {"resize down", {"K", "L", "M"}, [](Letters& l) { ListUtils::Resize(l, 1); }, {"K"}},
        {"add twice", {"K"}, [](Letters& l) { ListUtils::Add(l, std::string("L"), 2); }, {"K", "L", "L"}},
        {"add none", {"K"}, [](Letters& l) { ListUtils::Add(l, std::string("L"), -1); }, {"K"}},
        {"add if not exist", {"K"},
         [](Letters& l) {
             ListUtils::AddIfNotExist(l, std::string("K"));
             ListUtils::AddIfNotExist(l, std::string("L"));
         },
         {"K", "L"}},
        {"swap", {"K", "L", "M"}, [](Letters& l) { ListUtils::SwapIndex(l, 0, 2); }, {"M", "L", "K"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Letters list = c.list;
        c.op(list);
        EXPECT_EQ(list, c.expected);
    }
}

TEST(ListUtils, BulkRemovals) {
    std::vector<int> numbers{1, 2, 3, 4, 5, 6};
    ListUtils::FastRemoveAll(numbers, [](int x) { return x % 2 == 0; });
    EXPECT_EQ(numbers, (std::vector<int>{1, 5, 3}));

    std::vector<int> fast{1, 2, 3, 4, 5};
    ListUtils::FastExclude(fast, std::set<int>{2, 5});
    EXPECT_EQ(fast, (std::vector<int>{1, 4, 3}));

    std::vector<int> ordered{1, 2, 3, 4, 5};
    ListUtils::Exclude(ordered, std::vector<int>{2, 5});
    EXPECT_EQ(ordered, (std::vector<int>{1, 3, 4}));
}

TEST(ListUtils, FastExcludeTrimsWhenTheTestThrows) {
    struct Exploding {
        bool contains(int x) const {
            if (x == 3) throw std::runtime_error("boom");
            return x == 5;
        }
    };
    std::vector<int> list{1, 2, 3, 4, 5};
    EXPECT_THROW(ListUtils::FastExclude(list, Exploding{}), std::runtime_error);
    // 5 was removed before the walk reached 3; nothing else was lost.
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3, 4}));
}

TEST(ListUtils, OutOfRangeLeavesTheListUnchanged) {
    std::vector<int> empty;
    std::vector<int> three{1, 2, 3};
    EXPECT_THROW(ListUtils::FastEraseAt(empty, 0), Base::ArgumentOutOfRangeException);
    EXPECT_THROW(ListUtils::PopLast(empty), Base::ArgumentOutOfRangeException);
    EXPECT_THROW(ListUtils::FastEraseAt(three, 3), Base::ArgumentOutOfRangeException);
    EXPECT_THROW(ListUtils::FastEraseAt(three, -1), Base::ArgumentOutOfRangeException);
    EXPECT_THROW(ListUtils::SwapIndex(three, 0, 3), Base::ArgumentOutOfRangeException);
    EXPECT_THROW(ListUtils::Last(three, -1), Base::ArgumentOutOfRangeException);
    EXPECT_EQ(three, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(ListUtils::PopLast(three), 3);
    EXPECT_EQ(three, (std::vector<int>{1, 2}));
}

TEST(ListUtils, FirstAndLast) {
    Letters list{"K", "L", "M"};
    EXPECT_EQ(ListUtils::Last(list, 0), "M");
    EXPECT_EQ(ListUtils::Last(list, 2), "K");
    EXPECT_EQ(ListUtils::Last(list, 3), "");
    EXPECT_EQ(ListUtils::First(list), "K");
    EXPECT_EQ(ListUtils::First(Letters{}), "");
}

struct Keyed {
    char letter;
    int id;
    int CompareTo(const Keyed& other) const { return letter - other.letter; }
    bool operator==(const Keyed&) const = default;
};

TEST(ListUtils, InsertionSortKeepsEqualKeysInOrder) {
    const std::vector<Keyed> input{{'b', 1}, {'a', 2}, {'b', 3}};
    const std::vector<Keyed> expected{{'a', 2}, {'b', 1}, {'b', 3}};

    auto byCompareTo = input;
    ListUtils::InsertionSort(byCompareTo);
    EXPECT_EQ(byCompareTo, expected);

    auto byFunction = input;
    ListUtils::InsertionSort(byFunction, [](const Keyed& x, const Keyed& y) { return x.letter - y.letter; });
    EXPECT_EQ(byFunction, expected);

    struct ByLetter {
        int Compare(const Keyed& x, const Keyed& y) const { return x.letter - y.letter; }
    };
    auto byComparer = input;
    ListUtils::InsertionSort(byComparer, ByLetter{});
    EXPECT_EQ(byComparer, expected);

    std::vector<int> numbers{5, 3, 9, 1, 3};
    ListUtils::InsertionSort(numbers);
    EXPECT_EQ(numbers, (std::vector<int>{1, 3, 3, 5, 9}));
}

// Replays the draws the generator gives for the given maxima, so a test can
// state which Range calls an operation must make.
std::vector<int> Draws(uint32_t seed, const std::vector<std::pair<int, int>>& ranges) {
    Base::Random::InitState(seed);
    std::vector<int> draws;
    for (auto [lo, hi] : ranges) draws.push_back(Base::Random::Range(lo, hi));
    return draws;
}

bool SameState(Base::Random::State a, Base::Random::State b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}

Base::Random::State StateAfter(uint32_t seed, size_t draws) {
    Base::Random::InitState(seed);
    for (size_t i = 0; i < draws; ++i) Base::Random::NextUInt();
    return Base::Random::GetState();
}

TEST(ListUtils, ShuffleDrawPattern) {
    const uint32_t seed = 77;
    auto draws = Draws(seed, {{0, 5}, {0, 4}, {0, 3}, {0, 2}});
    std::vector<int> expected{10, 11, 12, 13, 14};
    int n = 5;
    for (int r : draws) {
        --n;
        std::swap(expected[static_cast<size_t>(r)], expected[static_cast<size_t>(n)]);
    }

    Base::Random::InitState(seed);
    std::vector<int> list{10, 11, 12, 13, 14};
    ListUtils::Shuffle(list);
    EXPECT_EQ(list, expected);
    EXPECT_TRUE(SameState(Base::Random::GetState(), StateAfter(seed, 4)));

    std::vector<int> one{1};
    Base::Random::InitState(seed);
    ListUtils::Shuffle(one);
    EXPECT_TRUE(SameState(Base::Random::GetState(), StateAfter(seed, 0)));
}

TEST(ListUtils, ShuffleForNDrawPattern) {
    struct Case {
        const char* name;
        std::vector<int> list;
        int n;
        size_t draws;
    };
    const Case cases[] = {
        {"n zero", {1, 2, 3}, 0, 0},
        {"empty list", {}, 3, 0},
        {"n two", {1, 2, 3, 4, 5}, 2, 2},
        {"n above count", {1, 2, 3}, 7, 3},
    };
    const uint32_t seed = 5;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::pair<int, int>> ranges;
        for (size_t i = 0; i < c.draws; ++i) ranges.push_back({static_cast<int>(i), static_cast<int>(c.list.size())});
        auto draws = Draws(seed, ranges);
        auto expected = c.list;
        for (size_t i = 0; i < draws.size(); ++i) std::swap(expected[static_cast<size_t>(draws[i])], expected[i]);

        Base::Random::InitState(seed);
        auto list = c.list;
        ListUtils::ShuffleForN(list, c.n);
        EXPECT_EQ(list, expected);
        EXPECT_TRUE(SameState(Base::Random::GetState(), StateAfter(seed, c.draws)));
    }
}

TEST(ListUtils, RandomPicksDrawOnce) {
    const uint32_t seed = 9;
    const std::vector<int> source{10, 11, 12, 13};

    int r = Draws(seed, {{0, 4}})[0];
    Base::Random::InitState(seed);
    auto list = source;
    EXPECT_EQ(ListUtils::RandomAndRemove(list), source[static_cast<size_t>(r)]);
    auto expected = source;
    ListUtils::FastEraseAt(expected, r);
    EXPECT_EQ(list, expected);
    EXPECT_TRUE(SameState(Base::Random::GetState(), StateAfter(seed, 1)));

    int fromTwo = Draws(seed, {{2, 4}})[0];
    Base::Random::InitState(seed);
    EXPECT_EQ(ListUtils::RandomItem(source, 2), source[static_cast<size_t>(fromTwo)]);

    // Nothing to pick: no draw at all.
    Base::Random::InitState(seed);
    std::vector<int> empty;
    EXPECT_EQ(ListUtils::RandomItem(source, 4), std::nullopt);
    EXPECT_EQ(ListUtils::RandomItem(empty), 0);
    EXPECT_EQ(ListUtils::RandomAndRemove(empty), 0);
    EXPECT_TRUE(SameState(Base::Random::GetState(), StateAfter(seed, 0)));
}

TEST(ListUtils, EnsureCapacityGrowth) {
    struct Case {
        size_t capacity;
        int minimum;
        size_t expected;
    };
    const Case cases[] = {{0, 1, 4}, {10, 11, 20}, {10, 50, 50}, {10, 10, 10}};
    for (const auto& c : cases) {
        std::vector<int> list;
        list.reserve(c.capacity);
        ASSERT_EQ(list.capacity(), c.capacity);
        ListUtils::EnsureCapacity(list, c.minimum);
        EXPECT_EQ(list.capacity(), c.expected) << c.capacity << " / " << c.minimum;
    }
}

TEST(ListUtils, FastResizeAndBackingArray) {
    std::vector<float> list;
    ListUtils::FastResize(list, 8);
    EXPECT_EQ(list.capacity(), 8u);
    EXPECT_EQ(list.size(), 8u);
    auto storage = ListUtils::GetBackingArray(list);
    EXPECT_EQ(storage.size(), 8u);
    storage[3] = 2.5f;
    EXPECT_EQ(list[3], 2.5f);
}

struct Node {
    int value = 0;
};

TEST(ListUtils, ResizeMakesDistinctObjects) {
    std::vector<std::shared_ptr<Node>> list{std::make_shared<Node>()};
    ListUtils::Resize(list, 3);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_NE(list[1], nullptr);
    EXPECT_NE(list[2], nullptr);
    EXPECT_NE(list[1], list[2]);
}

struct Base1 {
    virtual ~Base1() = default;
};
struct Derived1 : Base1 {};

TEST(ListUtils, ReferenceValueAndCastQueries) {
    auto a = std::make_shared<Node>();
    auto b = std::make_shared<Node>();
    std::vector<std::shared_ptr<Node>> nodes{a, b};
    EXPECT_EQ(ListUtils::IndexOfReference(nodes, b), 1);
    EXPECT_FALSE(ListUtils::ContainsReference(nodes, std::make_shared<Node>()));

    Letters letters{"K", "L"};
    EXPECT_EQ(ListUtils::IndexOfValue(letters, std::string("L")), 1);
    EXPECT_FALSE(ListUtils::ContainsValue(letters, std::string("l")));
    EXPECT_EQ(ListUtils::CountIf(letters, [](const std::string& s) { return s != "K"; }), 1);

    std::vector<std::shared_ptr<Base1>> derived{std::make_shared<Derived1>(), nullptr};
    EXPECT_EQ(ListUtils::CastDownToArray<Derived1>(derived).size(), 2u);
    std::vector<std::shared_ptr<Base1>> mixed{std::make_shared<Derived1>(), std::make_shared<Base1>()};
    EXPECT_THROW(ListUtils::CastDownToArray<Derived1>(mixed), Base::InvalidCastException);

    const std::vector<int>* absent = nullptr;
    EXPECT_TRUE(ListUtils::EmptyOrNull(absent));
    EXPECT_THROW(ListUtils::Empty(absent), Base::ArgumentNullException);
    EXPECT_TRUE(ListUtils::Empty(std::vector<int>{}));
}

class Lamp : public Engine::Cloneable<Lamp> {};

// Absent and destroyed elements are passed over; the rest switch in order.
TEST(ListUtilsSetActive, SwitchesSceneObjectsAndTheObjectsOfComponents) {
    Engine::Application app;
    Engine::GameObject* a = Engine::GameObject::Create("A");
    Engine::GameObject* b = Engine::GameObject::Create("B");
    Engine::GameObject* gone = Engine::GameObject::Create("Gone");
    std::vector<Engine::Ref<Engine::GameObject>> objects = {a, nullptr, gone, b};
    Engine::Object::DestroyImmediate(gone);
    ListUtils::SetActive(objects, false);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf());
    std::vector<Engine::GameObject*> raw = {b, nullptr};
    ListUtils::SetActive(raw, true);
    EXPECT_TRUE(b->activeSelf());
    EXPECT_FALSE(a->activeSelf());

    Lamp* lamp = a->AddComponent<Lamp>();
    Lamp* removed = b->AddComponent<Lamp>();
    std::vector<Engine::Ref<Lamp>> lamps = {lamp, removed};
    Engine::Object::DestroyImmediate(removed);
    ListUtils::SetActive(lamps, true);
    EXPECT_TRUE(a->activeSelf());
    ListUtils::SetActive(std::vector<Lamp*>{lamp}, false);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_TRUE(b->activeSelf());
}

}  // namespace
