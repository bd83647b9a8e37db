#include "base/ReactiveProperty.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace {

using Base::Disposable;
using Base::ReactiveProperty;

TEST(ReactiveProperty, SubscribeGetsCurrentValueAndOnlyChanges) {
    ReactiveProperty<int> score(3);
    std::string log;
    Disposable sub = score.Subscribe([&](const int& v) { log += std::to_string(v) + ","; });
    score.SetValue(3);
    score.SetValue(5);
    score.SetValue(5);
    score.SetValue(-1);
    EXPECT_EQ("3,5,-1,", log);
    EXPECT_EQ(-1, score.Value());
}

TEST(ReactiveProperty, AForcedSetNotifiesAnEqualValue) {
    ReactiveProperty<std::string> text("a");
    std::string log;
    Disposable sub = text.Subscribe([&](const std::string& v) { log += v + ","; });
    text.SetValueAndForceNotify("a");
    text.SetValueAndForceNotify("b");
    text.SetValue("b");
    EXPECT_EQ("a,a,b,", log);
}

TEST(ReactiveProperty, NaNSetTwiceNotifiesOnce) {
    ReactiveProperty<float> value(1.0f);
    int calls = 0;
    Disposable sub = value.Subscribe([&](const float&) { ++calls; });
    value.SetValue(std::nanf(""));
    value.SetValue(std::nanf(""));
    EXPECT_EQ(2, calls);
}

TEST(ReactiveProperty, DisposeAndDestructionUnsubscribe) {
    ReactiveProperty<std::string> name("a");
    std::string log;
    Disposable first = name.Subscribe([&](const std::string& v) { log += "1" + v; });
    {
        Disposable second = name.Subscribe([&](const std::string& v) { log += "2" + v; });
        name.SetValue("b");
    }
    first.Dispose();
    EXPECT_TRUE(first.IsEmpty());
    first.Dispose();  // second time: nothing
    name.SetValue("c");
    EXPECT_EQ("1a2a1b2b", log);
    EXPECT_EQ(0u, name.SubscriberCount());
}

TEST(ReactiveProperty, SubscriberDisposesItselfAndAnotherDuringNotification) {
    ReactiveProperty<int> value(0);
    std::string log;
    Disposable a, b, c;
    a = value.Subscribe([&](const int& v) {
        log += "a" + std::to_string(v);
        if (v == 1) {
            a.Dispose();
            b.Dispose();
        }
    });
    b = value.Subscribe([&](const int& v) { log += "b" + std::to_string(v); });
    c = value.Subscribe([&](const int& v) { log += "c" + std::to_string(v); });
    log.clear();
    value.SetValue(1);
    value.SetValue(2);
    EXPECT_EQ("a1c1c2", log);
}

TEST(ReactiveProperty, SubscribingDuringNotificationJoinsFromNextChange) {
    ReactiveProperty<int> value(0);
    std::string log;
    std::optional<Disposable> late;
    Disposable a = value.Subscribe([&](const int& v) {
        if (v == 1 && !late) late = value.Subscribe([&](const int& w) { log += "late" + std::to_string(w); });
    });
    value.SetValue(1);
    value.SetValue(2);
    EXPECT_EQ("late1late2", log);
}

TEST(ReactiveProperty, SettingDuringNotificationDeliversTheNewerValueLast) {
    ReactiveProperty<int> value(0);
    std::string log;
    Disposable clamp = value.Subscribe([&](const int& v) {
        if (v > 10) value.SetValue(10);
    });
    Disposable show = value.Subscribe([&](const int& v) { log += std::to_string(v) + ","; });
    value.SetValue(50);
    EXPECT_EQ("0,10,", log);
    EXPECT_EQ(10, value.Value());
}

TEST(ReactiveProperty, PropertyDestroyedDuringNotificationOrBeforeItsHandles) {
    auto value = std::make_unique<ReactiveProperty<int>>(0);
    std::string log;
    Disposable killer = value->Subscribe([&](const int& v) {
        if (v == 1) value.reset();
    });
    Disposable after = value->Subscribe([&](const int& v) { log += std::to_string(v); });
    value->SetValue(1);
    EXPECT_EQ(nullptr, value);
    EXPECT_EQ("0", log);
    killer.Dispose();  // property gone: nothing happens
}

TEST(ReactiveProperty, ThrowingFirstCallLeavesNoSubscription) {
    ReactiveProperty<int> value(0);
    EXPECT_THROW((void)value.Subscribe([](const int&) { throw std::runtime_error("no"); }), std::runtime_error);
    EXPECT_EQ(0u, value.SubscriberCount());
}

TEST(CompositeDisposable, DisposesAllInOrderAndLateAdditionsAtOnce) {
    std::string log;
    {
        Base::CompositeDisposable group;
        group.Add(Disposable([&] { log += "1"; }));
        group.Add(Disposable([&] { log += "2"; }));
        EXPECT_EQ(2u, group.Count());
        group.Dispose();
        group.Add(Disposable([&] { log += "3"; }));
        EXPECT_TRUE(group.IsDisposed());
    }
    EXPECT_EQ("123", log);
    {
        Base::CompositeDisposable group;
        group.Add(Disposable([&] { log += "4"; }));
    }
    EXPECT_EQ("1234", log);
}

TEST(Disposable, MoveTransfersTheActionAndAssignmentReleasesTheOldOne) {
    std::string log;
    Disposable a([&] { log += "a"; });
    Disposable b(std::move(a));
    EXPECT_TRUE(a.IsEmpty());
    b = Disposable([&] { log += "c"; });
    EXPECT_EQ("a", log);
    b.Dispose();
    EXPECT_EQ("ac", log);
}

}  // namespace
