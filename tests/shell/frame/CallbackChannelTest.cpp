#include "shell/frame/CallbackChannel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/Lifetime.h"

namespace Vitrel {
namespace {

struct Ticker {
    std::string* log;
    char tag;
    void Tick() { *log += tag; }
    Base::Action Action() { return Base::Action(this, &Ticker::Tick); }
};

// Many subscribers come and go: after removals are swept out the order and
// the lookups of the survivors must still be right.
TEST(CallbackChannel, OrderSurvivesManyRemovalsAndResubscriptions) {
    std::string log;
    std::vector<Ticker> tickers;
    for (char c = 'a'; c <= 'j'; ++c) tickers.push_back({&log, c});
    CallbackChannel channel;
    for (Ticker& t : tickers) channel.Subscribe(t.Action());
    for (size_t i = 0; i < tickers.size(); i += 2) channel.Unsubscribe(tickers[i].Action());  // a c e g i
    channel.Subscribe(tickers[3].Action());  // d moves to the end
    channel.Subscribe(tickers[0].Action());  // a comes back after it
    channel.Tick();
    EXPECT_EQ("bfhjda", log);
    EXPECT_EQ(6u, channel.SubscriberCount());
    for (Ticker& t : tickers) channel.Unsubscribe(t.Action());
    log.clear();
    channel.Tick();
    EXPECT_EQ("", log);
    EXPECT_EQ(0u, channel.SubscriberCount());
}

// Changes made by a subscriber during a tick: one added waits for the next
// tick; one moved to the end is called at its old place now and at the end
// next time; one removed later in the list is still called this time.
TEST(CallbackChannel, ChangesDuringATickApplyFromTheNextTick) {
    std::string log;
    Ticker b{&log, 'b'}, c{&log, 'c'}, d{&log, 'd'}, e{&log, 'e'};
    CallbackChannel channel;
    bool first = true;
    channel.Subscribe([&] {
        log += 'a';
        if (!first) return;
        first = false;
        channel.Subscribe(e.Action());
        channel.Subscribe(b.Action());
        channel.Unsubscribe(d.Action());
    });
    channel.Subscribe(b.Action());
    channel.Subscribe(c.Action());
    channel.Subscribe(d.Action());
    channel.Tick();
    EXPECT_EQ("abcd", log);
    log.clear();
    channel.Tick();
    EXPECT_EQ("aceb", log);
}

// A tick started from inside a tick sees the list as it stood then.
TEST(CallbackChannel, NestedTickSeesRemovalsMadeBeforeIt) {
    std::string log;
    Ticker b{&log, 'b'};
    CallbackChannel channel;
    int depth = 0;
    channel.Subscribe([&] {
        log += 'a';
        if (depth++ > 0) return;
        channel.Unsubscribe(b.Action());
        channel.Tick();
    });
    channel.Subscribe(b.Action());
    channel.Tick();
    EXPECT_EQ("aab", log);
}

TEST(CallbackChannel, ClearDuringATickStillFinishesIt) {
    std::string log;
    Ticker b{&log, 'b'};
    CallbackChannel channel;
    channel.Subscribe([&] {
        log += 'a';
        channel.Clear();
    });
    channel.Subscribe(b.Action());
    channel.Tick();
    EXPECT_EQ("ab", log);
    channel.Tick();
    EXPECT_EQ("ab", log);
    EXPECT_EQ(0u, channel.SubscriberCount());
}

// A one-shot queued for an object that is gone by the next tick is dropped,
// as a subscription of that object would be; the others still run.
TEST(CallbackChannel, AOneShotOfAnObjectGoneMeanwhileIsDropped) {
    struct Owner : Base::Lifetime {};
    CallbackChannel channel;
    std::string log;
    auto gone = std::make_unique<Owner>();
    Owner kept;
    channel.Enqueue(Base::Action::Bound(gone.get(), [&] { log += 'g'; }));
    channel.Enqueue(Base::Action::Bound(&kept, [&] { log += 'k'; }));
    gone.reset();
    channel.Tick();
    EXPECT_EQ("k", log);
    EXPECT_EQ(0u, channel.QueuedCount());
}

}  // namespace
}  // namespace Vitrel
