#include "VeskEngine/core/Callback.h"
#include "VeskEngine/core/Runtime.h"

#include <gmock/gmock.h>

namespace gamehall {
namespace {

using testing::ElementsAre;
using Trace = std::vector<std::string>;

class Probe : public Object {
public:
    Probe(Trace& trace, std::string name)
        : m_trace(trace)
        , m_name(std::move(name))
    {
    }
    ~Probe() override { note("freed"); }

    void note(const std::string& what) { m_trace.push_back(m_name + " " + what); }

    Callback<void()> onPoke;

protected:
    void dtor() override { note("ended"); }

private:
    Trace& m_trace;
    std::string m_name;
};

TEST(Object, EndsAtOnceInsideItsOwnCallbackAndIsFreedAfterTheOutermostEvent)
{
    Trace trace;
    Runtime runtime;
    {
        const Runtime::EventScope outer;
        auto* probe = create<Probe>(trace, "a");
        probe->own<Probe>(trace, "owned");
        const Ref<Probe> ref = probe;
        const Callback<void(std::string, int)> late = handler(probe, &Probe::note);
        probe->onPoke = [probe, text = std::string("still readable after the callback is gone")] {
            const Runtime::EventScope inner;
            probe->destroy();
            probe->destroy();
            probe->onPoke = nullptr;
            probe->note(text.substr(0, 5));
        };
        late("heard", 1);
        probe->onPoke();
        late("too late", 2);

        EXPECT_FALSE(ref);
        EXPECT_THROW(ref->note("never"), std::logic_error);
        EXPECT_THAT(trace, ElementsAre("a heard", "a ended", "owned ended", "a still"));
        trace.clear();
    }
    EXPECT_THAT(trace, ElementsAre("a freed", "owned freed"));
    EXPECT_EQ(runtime.liveObjectCount(), 0U);
}

TEST(Runtime, EndsLooseObjectsThenSingletonsInReverse)
{
    static constinit Global<Probe> first;
    static constinit Global<Probe> second;
    Trace trace;
    {
        const Runtime runtime;
        makeGlobal(first, trace, "first");
        create<Probe>(trace, "loose");
        makeGlobal(second, trace, "second");
        makeGlobal(second, trace, "again");
        EXPECT_EQ(runtime.census().at("Probe"), 3);
    }
    EXPECT_THAT(trace,
        ElementsAre(
            "loose ended", "second ended", "first ended", "loose freed", "second freed", "first freed"));
    EXPECT_FALSE(first);
}

} // namespace
} // namespace gamehall
