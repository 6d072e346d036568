#include "VeskEngine/core/EventDispatcher.h"

#include "VeskEngine/core/Runtime.h"

#include <gtest/gtest.h>

namespace gamehall {
namespace {

constexpr EventId<int> kPing(11);
constexpr EventId<> kNested("nested");

struct Counter : Object {
    void add(int amount) { total += amount; }
    void addOne() { ++total; }
    int total = 0;
};

struct Dispatcher : testing::Test {
    /// Registers a listener of kPing that notes its name and then runs `action`.
    Counter* listen(char name, Callback<bool()> action = {})
    {
        auto* listener = create<Counter>();
        events().registerListener(kPing, listener, [this, name, action] {
            heard += name;
            return action();
        });
        return listener;
    }

    std::string ping()
    {
        heard.clear();
        events().dispatch(kPing, 1);
        return heard;
    }

    Runtime runtime;
    std::string heard;
};

TEST_F(Dispatcher, CallsInOrderUntilAListenerAnswersTrue)
{
    Counter* first = listen('a');
    listen('b');
    first->destroy();
    listen('c', [] { return true; });
    listen('d');
    EXPECT_EQ(ping(), "bc");
    EXPECT_FALSE(events().dispatch(EventId<int>("11"), 1));
}

TEST_F(Dispatcher, UnregisterRemovesEveryCopyOfOneMethod)
{
    auto* counter = create<Counter>();
    for (int copy = 0; copy < 2; ++copy)
        events().registerListener(kPing, counter, &Counter::add);
    events().registerListener(kPing, counter, &Counter::addOne);
    events().dispatch(kPing, 10);
    events().unregister(kPing, counter, &Counter::add);
    events().dispatch(kPing, 10);
    EXPECT_EQ(counter->total, 22);
}

TEST_F(Dispatcher, ChangesDuringADispatchCountFromTheNextOne)
{
    events().registerListener(kNested, create<Counter>(), [] {});
    Ref<Counter> self;
    Ref<Counter> later;
    self = listen('a', [&] {
        self->destroy();
        events().unRegisterAllEventByTarget(later);
        listen('x')->destroy();
        listen('c');
        events().dispatch(kNested);
        listen('d');
    });
    later = listen('b');

    EXPECT_EQ(ping(), "a");
    EXPECT_EQ(ping(), "cd");
    EXPECT_EQ(events().listenerCount(), 3U);
}

TEST_F(Dispatcher, HandedOutIdsNeverEqualACommand)
{
    const UserEvent<int> event;
    listen('a');
    EXPECT_EQ(event, (EventKey{11, "TV__"}));
    events().dispatch(event, 1);
    EXPECT_EQ(heard, "");
}

} // namespace
} // namespace gamehall
