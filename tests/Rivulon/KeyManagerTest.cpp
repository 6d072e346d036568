#include "Rivulon/TVHandler/KeyManager.h"

#include "VeskEngine/core/EventDispatcher.h"
#include "VeskEngine/ui/Node.h"
#include "support/FrameworkFixture.h"

namespace gamehall {
namespace {

using Lines = std::vector<std::string>;

/// A row of views that notes what they hear, as in "lose a1".
class Row : public Node {
public:
    Row(std::string name, int count, Lines& heard, ScrollDirection direction = kHorizontal)
    {
        for (int place = 1; place <= count; ++place)
            add<Node>()->setName(name + std::to_string(place));
        first = g_KeyManager->autoBind(
            getChildren(), this,
            [this, &heard](const FocusParam& param) {
                constexpr const char* kNames[] = {"focus", "lose", "enter", "none"};
                heard.push_back(fmt::format(
                    "{} {}", kNames[static_cast<int>(param.event)], param.view<Node>()->getName()));
                lastKey = param.key;
            },
            direction);
    }

    int first = 0;
    std::optional<KeyName> lastKey;
};

class KeyManagerTest : public FrameworkFixture {
protected:
    KeyManagerTest()
        : FrameworkFixture({.kind = kPlatformAndroid})
    {
    }
    ~KeyManagerTest() override { EngineFixture::restart(); }

    Row* pushRow(std::string name, int count, ScrollDirection direction = kHorizontal)
    {
        Row* row = create<Row>(std::move(name), count, heard, direction);
        g_KeyManager->pushEntry(row->first);
        heard.clear();
        return row;
    }
    Lines take() { return std::exchange(heard, {}); }
    Lines press(int code)
    {
        events().dispatch(kRivulonKeyHandler, code, 0);
        return take();
    }

    Lines heard;
};

TEST_F(KeyManagerTest, AnIgnoredViewIsPassedOver)
{
    Row* row = create<Row>("a", 2, heard);
    g_KeyManager->appendkeyConfig(1, {.left = row->first});
    g_KeyManager->bind(row, 1, row, [] {})->ignoerCurFlag_ = true;
    g_KeyManager->getkeyConfig(row->first + 1)->left = 1;
    g_KeyManager->pushEntry(row->first + 1);
    take();
    EXPECT_EQ(press(kLeftKey), (Lines{"lose a2", "focus a1"}));
}

TEST_F(KeyManagerTest, ARowIsARingThatSkipsHiddenViews)
{
    Row* row = pushRow("a", 3);
    EXPECT_EQ(row->first, 90'000'000);
    EXPECT_EQ(press(kLeftKey), (Lines{"lose a1", "focus a3"}));
    EXPECT_EQ(press(kRightKey), (Lines{"lose a3", "focus a1"}));

    row->find("a2")->setVisible(false);
    EXPECT_EQ(press(kRightKey), (Lines{"lose a1", "focus a3"}));
    row->find("a1")->setVisible(false);
    EXPECT_EQ(press(kRightKey), (Lines{"lose a3", "focus a3"}));
    row->find("a3")->setVisible(false);
    EXPECT_EQ(press(kRightKey), Lines{});

    EXPECT_EQ(pushRow("b", 2, kVertical)->first, 90'001'000);
    EXPECT_EQ(press(kDownKey), (Lines{"lose b1", "focus b2"}));
}

TEST_F(KeyManagerTest, KeysThatMoveNothingReachTheCurrentBindingUnderEachPlatformsCodes)
{
    const struct {
        PlatformKind platform;
        int code;
        Lines heard;
        std::optional<KeyName> key;
    } cases[] = {
        {kPlatformAndroid, kEnterKey, {"enter a1"}, kEnter},
        {kPlatformAndroid, kUpKey, {"none a1"}, KTop},
        {kPlatformAndroid, 13, {}, {}},
        {kPlatformIOS, kBackKey, {"none a1"}, KBack},
        {kPlatformWin32, 81, {"none a1"}, KBack},
        {kPlatformWin32, 32, {"none a1"}, KMenu},
        {kPlatformWin32, 27, {}, {}},
    };
    for (const auto& expected : cases) {
        restart({.kind = expected.platform});
        Row* row = pushRow("a", 2);
        EXPECT_EQ(press(expected.code), expected.heard) << expected.code;
        EXPECT_EQ(row->lastKey, expected.key) << expected.code;
        g_KeyManager->pause();
        EXPECT_EQ(press(expected.code), Lines{}) << expected.code;
    }
}

TEST_F(KeyManagerTest, BindingsShareTheirNeighboursWithTheMapAndKeepThemWhenItIsReplaced)
{
    Row* row = pushRow("a", 2);
    Node* extra = create<Node>();
    EXPECT_FALSE(g_KeyManager->bind(extra, 7, extra, [] {}));
    EXPECT_FALSE(g_KeyManager->bind(extra, row->first, extra, [] {}));

    // A neighbour that is not bound swallows the key.
    g_KeyManager->getkeyConfig(row->first)->top = 7;
    g_KeyManager->setKeysMap({{7, {}}});
    EXPECT_EQ(press(kUpKey), Lines{});

    EXPECT_TRUE(g_KeyManager->bind(extra, 7, extra, [] {}));
    EXPECT_EQ(press(kUpKey), Lines{"lose a1"});
    EXPECT_EQ(g_KeyManager->getCurEntry(), 7);
}

TEST_F(KeyManagerTest, PoppingATargetBelowTheTopLeavesTheFocusAlone)
{
    Row* bottom = pushRow("a", 1);
    Row* middle = pushRow("b", 1);
    Row* top = pushRow("c", 1);

    EXPECT_EQ(g_KeyManager->popEntry(middle), std::nullopt);
    EXPECT_EQ(take(), Lines{});
    EXPECT_EQ(g_KeyManager->popEntry(top), bottom->first);
    EXPECT_EQ(take(), (Lines{"lose c1", "focus a1"}));
}

TEST_F(KeyManagerTest, ADestroyedTargetGivesBackTheFocusThatItTookAndNoOther)
{
    pushRow("a", 1);
    Row* middle = pushRow("b", 1);
    Row* top = pushRow("c", 1);
    const int entry = top->first;
    middle->destroy();
    top->destroy();
    EXPECT_EQ(take(), Lines{"focus a1"});
    EXPECT_FALSE(g_KeyManager->checkEntery(entry));
    EXPECT_FALSE(g_KeyManager->getkeyConfig(entry));

    pushRow("d", 1);
    Row* guest = create<Row>("e", 1, heard);
    g_KeyManager->setCurEntry(guest->first);
    take();
    guest->destroy();
    EXPECT_EQ(take(), Lines{});
    EXPECT_EQ(g_KeyManager->getCurEntry(), 0);
}

TEST_F(KeyManagerTest, AScreenThatEndsGivesTheFocusBackPastTheEntriesOfItsOwnViews)
{
    pushRow("a", 1);
    auto* screen = create<Node>();
    Row* menu = screen->add<Row>("b", 1, heard);
    Row* page = screen->add<Row>("c", 1, heard);
    // The menu was handed the focus without a push, and then handed it on with one.
    g_KeyManager->setCurEntry(menu->first);
    g_KeyManager->pushEntry(page->first);
    take();
    screen->destroy();
    EXPECT_EQ(take(), Lines{"focus a1"});
}

} // namespace
} // namespace gamehall
