#include "core/collections/SerializableDictionary.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/Exceptions.h"
#include "core/collections/PlatformSpecificCollection.h"
#include "core/collections/ReadOnlyDictionary.h"

using namespace Corvane::Core::Collections;

namespace {

using Dict = SerializableDictionary<std::string, int>;
using Tuple = Dict::KeyValueTuple;

std::map<std::string, int> Contents(const Dict& dict) {
    return std::map<std::string, int>(dict.begin(), dict.end());
}

TEST(SerializableDictionary, LoadKeepsTheLastValueOfARepeatedKey) {
    Dict dict;
    dict.Load(std::vector<std::string>{"a", "b", "a"}, std::vector<int>{1, 2, 3});
    EXPECT_EQ(Contents(dict), (std::map<std::string, int>{{"a", 3}, {"b", 2}}));
    EXPECT_TRUE(dict.KeyValueList().empty());
    EXPECT_EQ(dict.KeyValueList().capacity(), 0u);
    EXPECT_TRUE(dict.KeyValueListDirty());

    dict.OnBeforeSerialize();
    EXPECT_EQ(dict.KeyValueList(), (std::vector<Tuple>{{"a", 3}, {"b", 2}}));
    EXPECT_FALSE(dict.KeyValueListDirty());
    dict.OnBeforeSerialize();
    EXPECT_EQ(dict.KeyValueList(), (std::vector<Tuple>{{"a", 3}, {"b", 2}}));
}

TEST(SerializableDictionary, LoadRefusesListsOfDifferentLengths) {
    Dict dict;
    dict.Add("kept", 1);
    EXPECT_THROW(dict.Load(std::vector<std::string>{"a", "b"}, std::vector<int>{1}), Base::ArgumentException);
    EXPECT_EQ(dict["kept"], 1);
}

TEST(SerializableDictionary, ChangeTracking) {
    struct Case {
        const char* name;
        std::function<void(Dict&)> change;
        bool dirty;
    };
    const Case cases[] = {
        {"nothing", [](Dict&) {}, false},
        {"remove missing", [](Dict& d) { EXPECT_FALSE(d.Remove("zz")); }, false},
        {"remove present", [](Dict& d) { EXPECT_TRUE(d.Remove("a")); }, true},
        {"remove pair with another value", [](Dict& d) { EXPECT_FALSE(d.Remove(Dict::Pair{"a", 9})); }, false},
        {"remove pair", [](Dict& d) { EXPECT_TRUE(d.Remove(Dict::Pair{"a", 1})); }, true},
        {"set", [](Dict& d) { d.Set("a", 5); }, true},
        {"add", [](Dict& d) { d.Add("c", 5); }, true},
        {"add duplicate", [](Dict& d) { EXPECT_THROW(d.Add("a", 5), Base::ArgumentException); }, false},
        {"clear", [](Dict& d) { d.Clear(); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Dict dict;
        dict.Load({{"a", 1}, {"b", 2}});
        dict.OnBeforeSerialize();
        ASSERT_FALSE(dict.KeyValueListDirty());
        c.change(dict);
        EXPECT_EQ(dict.KeyValueListDirty(), c.dirty);
    }
}

TEST(SerializableDictionary, NewDictionaryStoresNothing) {
    Dict dict;
    dict.OnBeforeSerialize();
    EXPECT_TRUE(dict.KeyValueList().empty());
    EXPECT_FALSE(dict.KeyValueListDirty());
}

TEST(SerializableDictionary, ReadsAndOrder) {
    Dict dict;
    dict.Add("x", 1);
    dict.Add("y", 2);
    dict.Add("z", 3);
    dict.Set("x", 10);
    dict.Remove("y");
    EXPECT_THROW(dict["y"], Base::KeyNotFoundException);
    int value = -1;
    EXPECT_FALSE(dict.TryGetValue("y", value));
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(dict.Contains({"x", 10}));
    EXPECT_EQ(dict.Count(), 2);
    EXPECT_EQ(dict.Keys(), (std::vector<std::string>{"x", "z"}));
    std::vector<Dict::Pair> copy(3);
    dict.CopyTo(copy, 1);
    EXPECT_EQ(copy[1], (Dict::Pair{"x", 10}));
    EXPECT_THROW(dict.CopyTo(copy, 2), Base::ArgumentException);
}

TEST(ReadOnlyDictionary, ShowsLaterChangesAndRefusesItsOwn) {
    auto source = std::make_shared<std::unordered_map<std::string, int>>();
    ReadOnlyDictionary<std::string, int> view(source);
    (*source)["late"] = 4;
    EXPECT_TRUE(view.ContainsKey("late"));
    EXPECT_EQ(view["late"], 4);
    EXPECT_TRUE(view.IsReadOnly());

    const std::function<void()> changes[] = {
        [&] { view.Clear(); },
        [&] { view.Add("a", 1); },
        [&] { view.Add(std::pair<std::string, int>{"a", 1}); },
        [&] { view.Set("late", 1); },
        [&] { view.Remove("late"); },
        [&] { view.Remove(std::pair<std::string, int>{"late", 4}); },
    };
    for (const auto& change : changes) {
        try {
            change();
            ADD_FAILURE() << "a change was accepted";
        } catch (const Base::NotSupportedException& e) {
            EXPECT_STREQ(e.what(), "This dictionary is read-only");
        }
    }
    EXPECT_EQ(view.Count(), 1);
    EXPECT_EQ(view["late"], 4);
}

using Collection = SinglePlatformCollection<int>;
using PerPlatform = PlatformSpecificCollection<Collection, int>;

Collection For(int32_t platform, std::vector<int> entries) {
    Collection c;
    c.TargetPlatform = platform;
    *c.CollectionElements = std::move(entries);
    return c;
}

TEST(PlatformSpecificCollection, FirstMatchOrANewEmptyList) {
    PerPlatform collections;
    collections.AllPlatformCollections = {For(7, {9}), For(kAndroidPlatformId, {1}), For(kAndroidPlatformId, {2})};
    auto entries = collections.GetCurrentPlatformEntries();
    EXPECT_EQ(entries, collections.AllPlatformCollections[1].CollectionElements);

    PerPlatform none;
    none.AllPlatformCollections = {For(7, {9})};
    auto first = none.GetCurrentPlatformEntries();
    auto second = none.GetCurrentPlatformEntries();
    EXPECT_TRUE(first->empty());
    EXPECT_NE(first, second);
}

}  // namespace
