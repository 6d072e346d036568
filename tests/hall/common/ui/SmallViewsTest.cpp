#include "VeskEngine/core/System.h"
#include "hall/common/extend/UICreaterEx.h"
#include "hall/common/ui/CircleImage.h"
#include "hall/common/ui/DrawingCircleImage.h"
#include "hall/common/ui/ImageNum.h"
#include "hall/common/ui/NumImage.h"
#include "hall/common/ui/QRCodeImage.h"
#include "hall/common/ui/ScrollTextView.h"
#include "support/DrawingFixture.h"
#include "support/Footprint.h"
#include "support/HallFixture.h"

#include <gmock/gmock.h>

namespace gamehall {
namespace {

using testing::ElementsAre;
using CircularImage = DrawingFixture;
using SmallViews = HallFixture;

std::vector<double> lefts(const DrawingBase& view)
{
    std::vector<double> xs;
    for (const DrawingBase* child : view.getChildren())
        xs.push_back(child->getPos().x);
    return xs;
}

TEST_F(CircularImage, BlendsItsEdgeIntoWhatLiesBehindWithoutAFringe)
{
    image({"b"}, {0, 0, 200, 200});
    auto* avatar = create<CircleImage>(paint({"r"}), "", true);
    avatar->setRadius(35);
    EXPECT_EQ(avatar->getSize(), (Size{70, 70}));
    EXPECT_TRUE(showsColors({{{35, 35}, kRed}, {{4, 35}, kRed}, {{0, 35}, kBlue}, {{8, 8}, kBlue}}));

    const platform::Bitmap screen = pixels();
    int mixed = 0;
    for (int x = 0; x < 70; ++x) {
        const platform::Pixel pixel = screen.at(x, 3);
        EXPECT_NEAR(pixel.r + pixel.b, 255, 3) << x;
        EXPECT_EQ(pixel.g, 0) << x;
        mixed += pixel.r > 20 && pixel.b > 20;
    }
    EXPECT_GE(mixed, 4);
}

TEST_F(CircularImage, WithoutAFileIsEmptyAndIgnoresEverything)
{
    auto* avatar = UICreaterEx::createCircleImg({});
    avatar->setRadius(35);
    avatar->setFile("x.png");
    avatar->setUrl("http://127.0.0.1/x.png");
    avatar->showSide();
    EXPECT_EQ(avatar->getSize(), Size{});
}

TEST_F(CircularImage, ASweepEndsAtItsAngleOrGoesOnUntilItIsReleased)
{
    const std::vector<Point> quarter = DrawingCircleImage::test(90);
    ASSERT_EQ(quarter.size(), 5U);
    EXPECT_EQ(quarter[2], (Point{80, 0}));
    EXPECT_NEAR(quarter[4].y, 40, 1e-9);
    EXPECT_EQ(DrawingCircleImage::test(400).size(), 10U);

    const int idle = System::getAnimNum();
    auto* pie = create<DrawingCircleImage>(paint({"r"}));
    pie->test3(90, 80, 1);
    runFrames(100);
    EXPECT_TRUE(showsColors({{{60, 20}, kRed}, {{60, 60}, kBlack}, {{20, 20}, kBlack}}));
    EXPECT_EQ(System::getAnimNum(), idle);
    pie->test2(90, 80, 1);
    runFrames(100);
    EXPECT_EQ(System::getAnimNum(), idle + 1);
    pie->release();
    EXPECT_EQ(System::getAnimNum(), idle);
}

TEST_F(SmallViews, ANumberSkipsWhatHasNoFrameAndFliesAway)
{
    const std::string atlas = "hall/common/mask/circle.png";
    const SpriteSheet sheet{
        {"+", {atlas, 0, 0, 30, 40}}, {"1.png", {atlas, 0, 0, 25, 44}}, {",", {atlas, 0, 0, 9, 9}}};
    const auto before = footprint();
    auto* number = create<NumImage>("+1,71", NumImage::Options{.res = &sheet, .space = -20});
    EXPECT_THAT(lefts(*number), ElementsAre(-20, -10, -5));
    EXPECT_EQ(number->getSize(), (Size{20, 44}));

    std::vector<double> arrivals;
    const auto note = [&] { arrivals.push_back(number->getPos().y); };
    number->fly({.y = -10, .time = 100, .onComplete = note});
    number->fly({.y = -80, .time = 500, .onComplete = note});
    number->setNum("1");
    advance(600);
    EXPECT_THAT(arrivals, ElementsAre(-80));
    EXPECT_EQ(footprint(), before);
}

TEST_F(SmallViews, AnImageNumberGrowsToEitherSide)
{
    const ImageSource picture = "hall/common/mask/circle.png";
    auto* number = create<ImageNum>(std::vector{picture, picture}, std::vector<std::string>{"1", "max"});
    number->setString("1x1");
    EXPECT_THAT(lefts(*number), ElementsAre(0, 100));
    number->setText("max");
    EXPECT_EQ(number->getSize().width, 100);
    number->setUnitSize(20, 30);
    number->setOffset(-15);
    number->setString("111");
    EXPECT_THAT(lefts(*number), ElementsAre(-45, -30, -15));
    EXPECT_EQ(number->getSize().width, 65);
}

TEST_F(SmallViews, AQrImageTakesOnlyTheFinishedFileOfItsOwnText)
{
    const std::string waiting = "hall/common/mask/circle.png";
    UICreaterEx::createQRImage(waiting, "");
    const auto* other = UICreaterEx::createQRImage(waiting, "other", 250);
    const auto* code = UICreaterEx::createQRImage(waiting, "abc", 250, 250);
    const std::vector<Json> requests = host().callsOf("CreateQRImage");
    ASSERT_EQ(requests.size(), 2U);
    EXPECT_EQ(requests[0]["height"], 200);
    EXPECT_EQ(other->getSize(), (Size{100, 100}));

    const auto fileAfter = [&](bool result) {
        host().send("OnCreateQRImageResponse", {{"str", "abc"}, {"result", result}});
        return code->getRes().getFileName();
    };
    EXPECT_EQ(fileAfter(true), waiting);
    for (const Json& request : requests)
        ASSERT_TRUE(platform::Bitmap(8, 8).savePng(checkstring(request["filePath"])));
    EXPECT_EQ(fileAfter(false), waiting);
    EXPECT_EQ(fileAfter(true), "900150983cd24fb0d6963f7d28e17f72.png");
    EXPECT_EQ(other->getRes().getFileName(), waiting);
    EXPECT_EQ(code->getSize(), (Size{250, 250}));
    EXPECT_EQ(footprint().at("missing assets"), 0U);
}

TEST_F(SmallViews, AScrollingTextPagesByHalfAViewAndStopsAtItsEnds)
{
    auto* view = UICreaterEx::createScrollTextView("a" + std::string(20, '\n') + "z", 300, 200);
    const auto scrolledAfter = [&](void (ScrollTextView::*move)(), int times = 1) {
        for (int i = 0; i < times; ++i)
            (view->*move)();
        advance(1000);
        services().renderer().update();
        return -services().renderer().visibleTexts().at(0).bounds.y;
    };
    const double end = view->getViewLength() - 200;
    EXPECT_EQ(scrolledAfter(&ScrollTextView::onKeyUp), 0);
    EXPECT_EQ(scrolledAfter(&ScrollTextView::onKeyDown), 100);
    EXPECT_FALSE(view->isTop() || view->isBottom());
    EXPECT_EQ(scrolledAfter(&ScrollTextView::onKeyDown, 10), end);
    EXPECT_TRUE(view->isBottom());
    EXPECT_EQ(scrolledAfter(&ScrollTextView::resetOffset), 0);
    EXPECT_TRUE(view->isTop());
    EXPECT_EQ(scrolledAfter(&ScrollTextView::toBottom), end);
}

} // namespace
} // namespace gamehall
