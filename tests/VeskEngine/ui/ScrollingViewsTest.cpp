#include "VeskEngine/core/Runtime.h"
#include "VeskEngine/ui/ListView.h"
#include "VeskEngine/ui/ScrollBar.h"
#include "VeskEngine/ui/TabView.h"
#include "VeskEngine/ui/TextView.h"
#include "VeskEngine/ui/WidgetFixture.h"
#include "VeskEngine/uiex/ChatScrollView.h"

#include <numeric>

namespace gamehall {
namespace {

using testing::ElementsAre;
using ScrollingViews = WidgetFixture;

Node* block(std::string name, Size size)
{
    auto* node = create<Node>();
    node->setName(std::move(name));
    node->setSize(size);
    return node;
}

/// An adapter over the numbers from 1, whose views are named after them.
template <template <class> class Kind = Adapter>
Kind<int>* numbers(int count, Size itemSize)
{
    std::vector<int> items(count);
    std::iota(items.begin(), items.end(), 1);
    return create<Kind<int>>([=](int item) { return block(std::to_string(item), itemSize); }, items);
}

/// The named children as "name@y", from the top.
std::string rows(const DrawingBase& view)
{
    std::vector<DrawingBase*> children = view.getChildren();
    std::ranges::stable_sort(children, {}, [](const DrawingBase* child) { return child->getPos().y; });
    std::string text;
    for (const DrawingBase* child : children) {
        if (!child->getName().empty())
            text +=
                fmt::format("{}{}@{}", text.empty() ? "" : " ", child->getName(), child->getPos().y + 0.0);
    }
    return text;
}

TEST_F(ScrollingViews, ATextViewScrollsOnlyWhileItsTextIsTallerThanItsFrame)
{
    const std::string manyLines = "one\ntwo\nthree\nfour\nfive\nsix";
    auto* view = create<TextView>(manyLines, TextOptions{.width = 200, .height = 60});
    ASSERT_NE(view->getScroller(), nullptr);
    EXPECT_TRUE(view->getScrollBar()->getVisible());
    drag({50, 50}, {50, 20});
    EXPECT_EQ(view->getScroller()->getOffset(), -30);
    view->gotoTop();

    view->setText(manyLines, {.height = 0});
    EXPECT_EQ(view->getSize(), (Size{200, view->getViewLength()}));
    EXPECT_EQ(view->getScroller(), nullptr);
    EXPECT_EQ(view->getScrollBar(), nullptr);
    EXPECT_TRUE(shows("six"));
}

TEST_F(ScrollingViews, AScrollViewStacksItsChildrenAndReportsItsRebounds)
{
    auto* view = create<ScrollView>(Rect{0, 0, 100, 200}, true);
    for (const double height : {100, 50, 80})
        view->addChild(block("a", {100, height}));
    EXPECT_EQ(rows(*view), "a@0 a@100 a@150");

    std::vector<std::pair<ScrollerStatus, Align>> notices;
    view->setOnMarginRebounding(
        [&](ScrollerStatus status, Align edge) { notices.emplace_back(status, edge); });
    drag({50, 150}, {50, 90});
    runFrames(30);
    EXPECT_EQ(view->getChildren().front()->getAbsolutePos().y, -30);
    EXPECT_THAT(notices,
        ElementsAre(
            std::pair(kScrollerStatusStart, kAlignBottom), std::pair(kScrollerStatusStop, kAlignBottom)));
}

TEST_F(ScrollingViews, AFullChatDropsAnItemAndLeavesNoGap)
{
    using End = ChatScrollView::DroppingEnd;
    const struct {
        End end;
        int position;
        std::string result;
    } cases[] = {{End::Top, 9, "B@0 C@10 D@20"}, {End::Bottom, 9, "A@0 B@10 D@20"},
        {End::Top, 4, "B@0 C@10 D@20"}, {End::Bottom, 1, "D@0 A@10 B@20"}};
    for (const auto& [end, position, result] : cases) {
        auto* chat = create<ChatScrollView>(Rect{0, 0, 100, 25});
        chat->setVolume(3, end);
        for (const char* name : {"A", "B", "C"})
            chat->addChild(block(name, {100, 10}));
        chat->insertChild(block("D", {100, 10}), position);
        EXPECT_EQ(rows(*chat), result);

        chat->scrollToBottom();
        EXPECT_EQ(chat->getChildren().back()->getAbsolutePos().y, 15);
        chat->removeChild(chat->getChildren()[1]);
        EXPECT_EQ(chat->getChildren().back()->getAbsolutePos().y, 10);
    }
}

TEST_F(ScrollingViews, AListHoldsTheLinesOfItsFrame)
{
    auto* list = create<ListView>(Rect{0, 0, 100, 175});
    list->setAdapter(numbers(10, {100, 50}));
    const std::pair<double, std::string> cases[] = {
        {-60, "2@-10 3@40 4@90 5@140 6@190"},
        {-325, "7@-25 8@25 9@75 10@125"},
        {-400, "7@-100 8@-50 9@0 10@50"},
        {0, "1@0 2@50 3@100 4@150"},
    };
    for (const auto& [offset, held] : cases) {
        list->getScroller()->setOffset(offset);
        EXPECT_EQ(rows(*list), held);
    }
}

TEST_F(ScrollingViews, AHugeListHasViewsForTheVisibleLinesOnly)
{
    const size_t before = Runtime::current().liveObjectCount();
    auto* list = create<ListView>(Rect{0, 0, 100, 100});
    list->setAdapter(numbers(10'000, {100, 50}));
    list->setShowingIndex(5'000);
    EXPECT_EQ(rows(*list), "5000@0 5001@50 5002@100");
    list->setShowingIndex(10'000);
    EXPECT_EQ(rows(*list), "9999@0 10000@50");
    EXPECT_LT(Runtime::current().liveObjectCount(), before + 10);
    list->destroy();
    EXPECT_EQ(Runtime::current().liveObjectCount(), before);
}

TEST_F(ScrollingViews, AGridCentresItsLinesAndFindsTheTappedItem)
{
    auto* grid = create<GridView>(Rect{0, 0, 310, 200});
    Adapter<int>* adapter = numbers(4, {100, 50});
    grid->setAdapter(adapter);
    adapter->appendData({5});
    EXPECT_EQ(rows(*grid), "1@0 2@0 3@0 4@50 5@50");

    std::vector<std::pair<int, Point>> clicks;
    grid->setOnItemClick(
        [&](const TableView::ItemClick& click) { clicks.emplace_back(click.index, click.point); });
    tap({4, 20});
    tap({250, 70});
    drag({120, 60}, {125, 60});
    drag({120, 60}, {124, 64});
    EXPECT_THAT(clicks, ElementsAre(std::pair(5, Point{19, 14})));
}

TEST_F(ScrollingViews, AGridCopesWithNoItemsAndWithItemsWiderThanItself)
{
    auto* grid = create<GridView>(Rect{0, 0, 60, 200});
    Adapter<int>* adapter = numbers(0, {100, 50});
    grid->setAdapter(adapter);
    tap({10, 10});
    adapter->appendData({1, 2});
    EXPECT_EQ(rows(*grid), "1@0 2@50");
    adapter->changeData({});
    EXPECT_EQ(rows(*grid), "");
}

TEST_F(ScrollingViews, ACacheAdapterMakesAViewAnewOnlyAfterItsItemChanged)
{
    auto* list = create<ListView>(Rect{0, 0, 100, 100});
    CacheAdapter<int>* adapter = numbers<CacheAdapter>(10, {100, 50});
    list->setAdapter(adapter);
    const Ref<DrawingBase> first = list->getChildByName("1");
    list->gotoBottom();
    EXPECT_FALSE(first->getVisible());
    list->gotoTop();
    EXPECT_EQ(list->getChildByName("1"), first);

    adapter->updateData(2, 22);
    EXPECT_EQ(rows(*list), "1@0 22@50");
    adapter->changeData({7});
    EXPECT_EQ(rows(*list), "7@0");
    EXPECT_FALSE(first);
}

TEST_F(ScrollingViews, APagerReportsThePageOnWhichItRests)
{
    auto* pager = create<ViewPager>(Rect{0, 0, 300, 100});
    pager->setAdapter(numbers(4, {300, 100}));
    std::vector<std::pair<int, int>> changes;
    pager->setOnPageChanged([&](int page, int old) { changes.emplace_back(page, old); });
    pager->setPage(3);
    EXPECT_EQ(pager->getScroller()->getOffset(), -600);
    drag({100, 50}, {220, 50});
    runFrames(30);
    EXPECT_THAT(changes, ElementsAre(std::pair(3, 0), std::pair(2, 3)));
    EXPECT_EQ(pager->getScrollBar(), nullptr);
}

TEST_F(ScrollingViews, TabsAreOneFrameApartAndEveryStopIsReported)
{
    auto* view = create<TabView>(Rect{0, 0, 100, 200});
    for (const char* name : {"a", "b", "c"})
        view->addTab(block(name, {100, 200}));
    std::vector<std::pair<int, int>> stops;
    view->setTabChangedCallback([&](int index, int old) { stops.emplace_back(index, old); });
    view->gotoBottom();
    view->gotoBottom();
    EXPECT_THAT(stops, ElementsAre(std::pair(3, 1), std::pair(3, 3)));

    view->removeTabByName("a");
    EXPECT_EQ(rows(*view), "b@0 c@200");

    // Without tabs nothing is left to scroll over, and a new first tab is the current one.
    EXPECT_EQ(view->removeAllChildren(false).size(), 2U);
    EXPECT_EQ(view->getScroller(), nullptr);
    EXPECT_EQ(view->getCurIndex(), 1);
    EXPECT_EQ(view->addTab(block("d", {100, 200})), 1);
    EXPECT_EQ(rows(*view), "d@0");
}

TEST_F(ScrollingViews, PagesOfAFractionalLengthAreCountedRight)
{
    // 301 pixels at a layout scale of 1.5. Eleven of these, divided by one, are not quite 11.
    const Rect frame{0, 0, 301 / 1.5, 301 / 1.5};
    auto* pager = create<ViewPager>(frame);
    pager->setAdapter(numbers(20, frame.size()));
    pager->setPage(12);
    EXPECT_EQ(pager->getCurPage(), 12);

    auto* tabs = create<TabView>(frame);
    for (int tab = 0; tab < 20; ++tab)
        tabs->addTab(create<Node>());
    tabs->getScroller()->setOffset(-11 * frame.height);
    EXPECT_EQ(tabs->getCurIndex(), 12);
}

TEST_F(ScrollingViews, AChatLeavesAloneWhatHasMovedElsewhere)
{
    auto* chat = create<ChatScrollView>(Rect{0, 0, 100, 25});
    chat->setVolume(2, ChatScrollView::DroppingEnd::Top);
    const Ref<Node> moved = block("A", {100, 10});
    chat->addChild(moved);
    chat->addChild(block("B", {100, 10}));
    create<Node>()->addChild(moved);

    EXPECT_FALSE(chat->removeChild(moved));
    EXPECT_FALSE(chat->insertChild(chat, 1));
    chat->addChild(block("C", {100, 10}));
    EXPECT_EQ(rows(*chat), "B@0 C@10");
    EXPECT_TRUE(moved);
}

} // namespace
} // namespace gamehall
