#include "VeskEngine/core/Anim.h"
#include "VeskEngine/core/DrawingEmpty.h"
#include "VeskEngine/core/Prop.h"
#include "VeskEngine/core/Rendering.h"
#include "VeskEngine/core/Runtime.h"
#include "platform/render/Renderer.h"
#include "support/EngineFixture.h"

#include <gmock/gmock.h>

namespace gamehall {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

DrawingBase* node(Size size, DrawingBase* parent = nullptr, std::string name = {})
{
    DrawingBase* made = create<DrawingEmpty>()->addTo(parent);
    made->setSize(size);
    made->setName(std::move(name));
    return made;
}

using Drawings = EngineFixture;

TEST_F(Drawings, OffsetsLeadAwayFromTheAlignedEdge)
{
    restart({.screenWidth = 1920, .screenHeight = 1080});
    DrawingBase* parent = node({200, 100});
    DrawingBase* child = node({40, 20}, parent);
    child->setPos(10, 5);
    const std::pair<Align, Point> cases[] = {{kAlignTopLeft, {15, 7.5}}, {kAlignTop, {135, 7.5}},
        {kAlignTopRight, {225, 7.5}}, {kAlignRight, {225, 67.5}}, {kAlignBottomRight, {225, 112.5}},
        {kAlignBottom, {135, 112.5}}, {kAlignBottomLeft, {15, 112.5}}, {kAlignLeft, {15, 67.5}},
        {kAlignCenter, {135, 67.5}}};
    for (const auto& [align, pixels] : cases) {
        child->setAlign(align);
        EXPECT_EQ(child->getUnalignPos() * 1.5, pixels) << align;
    }

    parent->setAlign(kAlignBottomRight);
    parent->setSize(400, {});
    EXPECT_EQ(child->getAbsolutePos(), (Point{880 + 190, 620 + 45}));
    EXPECT_EQ(child->convertSurfacePointToView({1071, 667}), (Point{1, 2}));
}

TEST_F(Drawings, FillingNodesFollowTheirParentOrTheScreen)
{
    restart({.screenWidth = 1920, .screenHeight = 1200});
    DrawingBase* full = node({1, 2});
    full->setFillParent(true, true);
    full->setPos(7, 7);
    full->setSize(200, 100);
    EXPECT_EQ(full->getSize(), (Size{1280, 800}));
    EXPECT_EQ(full->getPos(), Point{});

    DrawingBase* region = node({}, full);
    region->setAlign(kAlignCenter);
    region->setFillRegion(true, 10, 20, 30, 40);
    DrawingBase* strip = node({0, 10}, region);
    strip->setAlign(kAlignBottom);
    strip->setFillParent(true, false);

    full->setFillParent(false, false);
    EXPECT_EQ(region->getSize(), (Size{160, 40}));
    EXPECT_EQ(strip->getRealSize(), (Size{240, 15}));
    EXPECT_EQ(strip->getAbsolutePos(), (Point{17, 57}));
}

TEST_F(Drawings, ARemovedChildLivesOnAtTheRoot)
{
    DrawingBase* parent = node({100, 100}, nullptr, "table");
    DrawingBase* seat = node({10, 10}, parent, "seat");
    const Ref<DrawingBase> card = node({10, 10}, node({}, seat), "card");
    seat->setAlign(kAlignBottomRight);
    EXPECT_EQ(parent->getChildByName("card"), nullptr);
    EXPECT_EQ(parent->find("card"), card);
    EXPECT_THROW(parent->find("chip"), std::logic_error);
    EXPECT_THAT(card->getFullName(), ElementsAre("table", "seat", "card"));
    EXPECT_FALSE(seat->getRelativeName(card));
    EXPECT_FALSE(card->addChild(parent));

    EXPECT_THAT(parent->removeAllChildren(false), ElementsAre(seat));
    EXPECT_EQ(seat->getAbsolutePos(), (Point{1270, 710}));
    parent->addChild(card);
    EXPECT_EQ(seat->getChildByName2("card"), nullptr);
    parent->removeAllChildren();
    EXPECT_FALSE(card);
}

TEST_F(Drawings, DestroyingANodeReleasesItsSubtreeWithAllProperties)
{
    const platform::RenderStats before = renderer().stats();
    DrawingBase* parent = node({});
    DrawingBase* middle = node({}, parent);
    int events = 0;
    node({}, middle)->addPropScale(1, {kAnimRepeat, 10}, {0, 1}, {0, 1})[0]->setEvent([&] { ++events; });
    middle->addPropTransparency(1, {kAnimNormal, 10}, 1, 0)->setEvent([&] { middle->removeSelf(); });
    advance(100);

    EXPECT_EQ(events, 1);
    EXPECT_THAT(parent->getChildren(), IsEmpty());
    EXPECT_EQ(renderer().stats().drawings, before.drawings + 1);
    EXPECT_EQ(renderer().stats().anims, before.anims);
    EXPECT_EQ(renderer().stats().props, before.props);
}

TEST_F(Drawings, AChildMayDestroyItsParentWhileItEnds)
{
    struct Closer : DrawingEmpty {
        void dtor() override
        {
            getParent()->destroy();
            DrawingEmpty::dtor();
        }
    };
    const Ref<DrawingBase> parent = node({});
    parent->add<Closer>()->destroy();
    EXPECT_FALSE(parent);
}

TEST_F(Drawings, ASequenceHoldsOneProperty)
{
    DrawingBase* drawing = node({});
    const PropAnims anims = drawing->addPropTranslate(1, {kAnimNormal, 100}, {}, {0, 10});
    EXPECT_TRUE(!anims[0] && anims[1]);
    EXPECT_EQ(drawing->addPropRotate(1, {}, 0, 1), nullptr);

    const PropScaleSolid kept(2, 2);
    EXPECT_TRUE(drawing->addProp(kept, 2));
    EXPECT_EQ(drawing->addPropRotate(2, {}, 0, 1), nullptr);
    EXPECT_EQ(renderer().stats().anims, 1);
    EXPECT_TRUE(drawing->removePropByID(kept.getID()));
    EXPECT_FALSE(drawing->removeProp(2));
    EXPECT_TRUE(drawing->removeProp(1));
    EXPECT_EQ(renderer().stats().props, 1);
    EXPECT_THROW(drawing->addAnimProp(1, {}, {}, nullptr), std::logic_error);
}

class Touches : public EngineFixture {
protected:
    Touches()
        : EngineFixture({.screenWidth = 2560, .screenHeight = 1440})
    {
    }

    DrawingBase::TouchCallback note(std::string name)
    {
        return [this, name](const TouchEvent& touch) {
            const char* actions[] = {"down", "move", "up", "cancel"};
            heard.push_back(fmt::format("{} {} {}{}", name, actions[touch.action], touch.x,
                touch.first == touch.current ? "" : " away"));
        };
    }
    static void finger(FingerAction action, double pixelX) { renderer().touch({action, {pixelX, 10}}); }
    static void tap(double pixelX)
    {
        finger(kFingerDown, pixelX);
        finger(kFingerUp, pixelX);
    }
    std::vector<std::string> take() { return std::exchange(heard, {}); }

    std::vector<std::string> heard;
};

TEST_F(Touches, AGestureStaysWithTheTopmostDrawingOnWhichItBegan)
{
    DrawingBase* list = node({100, 100});
    list->setEventTouch(note("list"));
    list->setEventDrag(note("drag"));
    DrawingBase* button = node({10, 10}, list);
    button->setEventTouch(note("button"));
    button->setScale(2, 2);

    finger(kFingerDown, 30);
    finger(kFingerUp, 100);
    finger(kFingerMove, 30);
    EXPECT_THAT(take(), ElementsAre("button down 15", "drag down 15", "button up 50 away", "drag up 50"));

    list->setEventDrag(nullptr);
    button->setPickable(false);
    tap(30);
    list->setClip(true, 0, 0, 10, 10);
    tap(30);
    EXPECT_THAT(take(), ElementsAre("list down 15", "list up 15"));
}

TEST_F(Touches, ACoverKeepsDragsFromWhatIsUnderItAndMayEndInItsCallback)
{
    node({100, 100})->setEventDrag(note("drag"));
    const Ref<DrawingBase> cover = node({100, 100});
    cover->setEventTouch([&] { cover->removeSelf(); });
    tap(30);
    EXPECT_FALSE(cover);
    EXPECT_THAT(take(), IsEmpty());
}

TEST_F(Touches, ListeningForDoubleClicksHoldsReleasesBack)
{
    DrawingBase* drawing = node({100, 100});
    drawing->setEventTouch(note("touch"));
    drawing->setEventDoubleClick(note("double"));

    tap(30);
    advance(480);
    EXPECT_THAT(take(), ElementsAre("touch down 15"));
    advance(20);
    EXPECT_THAT(take(), ElementsAre("touch up 15"));

    tap(30);
    advance(200);
    tap(30);
    advance(1000);
    EXPECT_THAT(take(), ElementsAre("touch down 15", "touch down 15", "double up 30"));

    finger(kFingerDown, 30);
    finger(kFingerMove, 40);
    finger(kFingerMove, 42);
    finger(kFingerUp, 42);
    advance(1000);
    EXPECT_THAT(take(), ElementsAre("touch down 15", "touch move 21", "touch up 21"));
}

} // namespace
} // namespace gamehall
