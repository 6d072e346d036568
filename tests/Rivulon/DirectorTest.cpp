#include "Rivulon/api/Director.h"

#include "support/FrameworkFixture.h"

#include <gmock/gmock.h>

namespace gamehall {
namespace {

using Lines = std::vector<std::string>;

constinit Global<Lines> g_trace;

struct SceneData {
    std::string note;
};

template <char Name>
class TracedScene : public GameScene {
public:
    explicit TracedScene(const SceneData& data) { trace("new", data.note); }

    void run() override
    {
        GameScene::run();
        trace("run");
    }
    void stop() override
    {
        GameScene::stop();
        trace("stop");
    }

private:
    void dtor() override
    {
        trace("end");
        GameScene::dtor();
    }
    static void trace(std::string_view step, std::string_view note = {})
    {
        g_trace->push_back(fmt::format("{} {}{}", step, Name, note));
    }
};

constexpr SceneEntry<SceneData> kA{"a"};
constexpr SceneEntry<SceneData> kB{"b"};
constexpr SceneEntry<SceneData> kC{"c"};

class DirectorTest : public FrameworkFixture {
protected:
    DirectorTest()
    {
        makeGlobal(g_trace);
        g_Director->registerScene<TracedScene<'A'>>(kA);
        g_Director->registerScene<TracedScene<'B'>>(kB);
        g_Director->registerScene<TracedScene<'C'>>(kC);
        g_Director->setSceneRunListener(
            [](GameScene* scene) { g_trace->push_back(fmt::format("announce {}", scene->getKey().path)); });
    }

    static Lines takeTrace() { return std::exchange(*g_trace, {}); }
    static void open(std::initializer_list<SceneConfig> scenes)
    {
        for (const SceneConfig& scene : scenes)
            g_Director->runWithScene(scene);
        takeTrace();
    }
    static std::vector<SceneKey> history() { return g_Director->getRunningScene()->getLastScenes(); }
};

TEST_F(DirectorTest, OpeningMakesTheNewSceneFirstAndReplacingEndsTheOldOnesFirst)
{
    open({kA});
    g_Director->runWithScene(kB, {.note = "+data"});
    EXPECT_EQ(takeTrace(), (Lines{"new B+data", "stop A", "run B", "announce b"}));

    g_Director->replaceScene(kB.with({.note = "+default"}));
    EXPECT_EQ(takeTrace(), (Lines{"end B", "end A", "new B+default", "run B", "announce b"}));
    EXPECT_TRUE(g_Director->isRootScenes(kB));
    EXPECT_THAT(history(), testing::ElementsAre(kA, kB));
}

TEST_F(DirectorTest, ASceneInTheStackIsBroughtBackAsItIs)
{
    open({kA, kB, kC});
    g_Director->runWithScene(kC, {.note = "ignored"});
    EXPECT_EQ(takeTrace(), Lines{});

    g_Director->runWithScene(kB, {.note = "ignored"});
    EXPECT_EQ(takeTrace(), (Lines{"stop C", "run B", "announce b"}));
    EXPECT_FALSE(g_Director->checkStack(kC)->getVisible());
    EXPECT_FALSE(g_Director->isRootScenes(kA));
    EXPECT_THAT(history(), testing::ElementsAre(kA));

    g_Director->popToRootScene();
    EXPECT_EQ(takeTrace(), (Lines{"end B", "run C", "announce c", "end C", "run A", "announce a"}));
    EXPECT_TRUE(g_Director->popScene(false));
    EXPECT_FALSE(g_Director->popScene());
    EXPECT_EQ(takeTrace(), Lines{"end A"});
}

TEST_F(DirectorTest, GoingBackPopsOrMakesTheSceneAgainFromTheHistory)
{
    open({kA, kB});
    g_Director->replaceScene(kC);
    EXPECT_THROW(g_Director->backToLastScene(SceneEntry<>("elsewhere")), std::logic_error);
    g_Director->backToLastScene();
    EXPECT_TRUE(g_Director->isRootScenes(kB));
    EXPECT_THAT(history(), testing::ElementsAre(kA));

    open({kC});
    g_Director->backToLastScene(kA);
    EXPECT_TRUE(g_Director->isRootScenes(kA));
    EXPECT_THAT(history(), testing::ElementsAre(kB));

    open({kB, kC});
    g_Director->backToLastScene(kB);
    EXPECT_EQ(takeTrace(), (Lines{"end C", "run B", "announce b"}));
}

TEST_F(DirectorTest, AnUnknownPathOrAWrongDataTypeThrowsBeforeAnySceneChanges)
{
    open({kA});
    EXPECT_THROW(g_Director->runWithScene(SceneEntry<>("unknown")), std::logic_error);
    EXPECT_THROW(g_Director->runWithScene(SceneEntry<int>("b"), 1), std::logic_error);
    EXPECT_EQ(takeTrace(), Lines{});
}

TEST_F(DirectorTest, ASceneMayReplaceItselfWhileItIsBeingRun)
{
    struct Redirecting : GameScene {
        void run() override { g_Director->replaceScene(kA); }
    };
    constexpr SceneEntry<> kRedirecting{"redirecting"};
    g_Director->registerScene<Redirecting>(kRedirecting);

    const Runtime::EventScope event;
    g_Director->runWithScene(kRedirecting);
    EXPECT_EQ(takeTrace(), (Lines{"new A", "run A", "announce a"}));
}

} // namespace
} // namespace gamehall
