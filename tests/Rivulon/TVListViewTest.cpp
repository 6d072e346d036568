#include "Rivulon/ui/TVListView.h"

#include "support/FrameworkFixture.h"

namespace gamehall {
namespace {

struct ItemView : Node {
    explicit ItemView(const std::string& name)
    {
        setName(name);
        setSize(190, 100);
    }
};

class TVListViewTest : public FrameworkFixture {
protected:
    Point contentPos() { return list->getView(1)->getParent()->getPos(); }

    CacheAdapter<std::string>* adapter = create<CacheAdapter<std::string>>(
        viewsOf<ItemView>(), std::vector<std::string>{"a", "b", "c", "d", "e"});
    TVListView* list = create<TVListView>(adapter, 0, 0, 600, 300, kHorizontal);
};

TEST_F(TVListViewTest, ScrollsJustFarEnoughToShowAnItem)
{
    EXPECT_EQ(list->getView(5)->getPos(), (Point{760, 0}));
    EXPECT_EQ(list->getOffsetWithIndex(3), 0);
    EXPECT_EQ(list->getOffsetWithIndex(4), -160);
    EXPECT_EQ(list->getOffsetWithIndex(6), std::nullopt);

    list->setDirection(kVertical);
    list->setSelectedIndex(5, false);
    list->setSelectedIndex(-1, false);
    EXPECT_EQ(list->getView(5)->getPos(), (Point{0, 400}));
    EXPECT_EQ(contentPos(), (Point{0, -200}));
}

TEST_F(TVListViewTest, AnimatedMovesWaitTheirTurnAndAJumpCancelsThem)
{
    for (const int offset : {-190, -190, 190, 0})
        list->setOffset(offset);
    advance(200);
    EXPECT_EQ(contentPos().x, -190);
    advance(390);
    EXPECT_EQ(contentPos().x, -190);
    advance(10);
    EXPECT_EQ(contentPos().x, 190);

    list->setOffset(-380);
    list->setOffset(-20, false);
    advance(1000);
    EXPECT_EQ(contentPos().x, -20);
}

TEST_F(TVListViewTest, FollowsItsAdapterAndEndsEveryView)
{
    const Ref<DrawingBase> first = list->getView(1);
    adapter->appendData({"f", "g"});
    adapter->updateData(2, "new");
    EXPECT_EQ(list->getView(1), first.get());
    EXPECT_EQ(list->getView(2)->getName(), "new");
    EXPECT_EQ(list->getView(2)->getPos().x, 190);
    EXPECT_EQ(first->getParent()->getSize(), (Size{7 * 190, 300}));

    adapter->changeData({});
    EXPECT_TRUE(list->getViews().empty());
    adapter->appendData({"x", "y"});
    EXPECT_EQ(list->getView(2)->getPos().x, 190);
    EXPECT_EQ(Runtime::current().census()["ItemView"], 2);

    list->removeSelf();
    EXPECT_EQ(Runtime::current().census()["ItemView"], 0);
}

} // namespace
} // namespace gamehall
