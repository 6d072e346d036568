#include "VeskEngine/ui/Button.h"
#include "VeskEngine/ui/EditText.h"
#include "VeskEngine/ui/Node.h"
#include "VeskEngine/ui/Toast.h"
#include "VeskEngine/ui/UIConfig.h"
#include "VeskEngine/ui/WidgetFixture.h"
#include "VeskEngine/uiex/Button2.h"
#include "VeskEngine/uiex/DrawingCircle.h"
#include "platform/input/ImeEditor.h"

namespace gamehall {
namespace {

using testing::DoubleEq;
using testing::ElementsAre;

constexpr Point kInside{10, 10};
constexpr Point kOutside{300, 300};

struct Controls : WidgetFixture {
    /// Whether a drag from inside a new widget to that point clicks it.
    template <class Widget, class... Extra>
    bool clicks(Point release, Extra... extra)
    {
        bool clicked = false;
        Widget* widget = create<Widget>(kFirstPicture);
        widget->setOnClick([&] { clicked = true; }, extra...);
        drag(kInside, release);
        widget->destroy();
        return clicked;
    }

    void type(const std::string& text, platform::DesktopKey lastKey)
    {
        services().ime().handle(platform::TextInput{text});
        services().ime().handle(platform::KeyInput{lastKey});
    }
};

TEST_F(Controls, AClickDependsOnWhereTheFingerComesUp)
{
    EXPECT_TRUE(clicks<Image>({29, 10}));
    EXPECT_FALSE(clicks<Image>({30, 10}));
    EXPECT_TRUE(clicks<Button>({40, 40}));
    EXPECT_FALSE(clicks<Button>(kOutside));
    EXPECT_TRUE(clicks<Button>(kOutside, kButtonUpOutside));
    EXPECT_FALSE(clicks<Button>(kInside, kButtonUpOutside));
    EXPECT_TRUE(clicks<Text>({60, 10}));
    EXPECT_FALSE(clicks<Text>(kOutside));
    EXPECT_TRUE(clicks<ListViewButton2>({40, 29}));
    EXPECT_FALSE(clicks<ListViewButton2>({10, 30}));
}

TEST_F(Controls, AButtonLooksPressedWhileHeldOrDisabled)
{
    auto* tinted = create<Button>(kFirstPicture);
    touch(kFingerDown, kInside);
    EXPECT_EQ(tinted->getColor(), kPressedTint);
    touch(kFingerMove, kOutside);
    EXPECT_EQ(tinted->getColor(), kNoTint);
    touch(kFingerCancel, kOutside);

    auto* framed = create<Button>(kFirstPicture, kSecondPicture);
    framed->setOnClick([] { ADD_FAILURE() << "a disabled button was clicked"; });
    framed->setEnable(false);
    tap(kInside);
    EXPECT_EQ(framed->getImageIndex(), 1);
    framed->setEnable(true);
    framed->setImageIndex(2);
    EXPECT_EQ(framed->getImageIndex(), 0);
}

TEST_F(Controls, ATextKeepsItsBoxUnlessItIsFittedAndIsNeverCutOff)
{
    auto* text = create<Text>("");
    EXPECT_EQ(text->getText(), " ");
    text->setText("A rather long line");
    const Size grown = text->getSize();
    EXPECT_EQ(grown, create<Text>("A rather long line")->getSize());
    text->setText("Short");
    text->setColor(255, 0, 0);
    EXPECT_EQ(text->getSize(), grown);
    text->setTextToFit("Short");
    EXPECT_LT(text->getSize().width, grown.width / 2);
}

TEST_F(Controls, ASliderFollowsItsKnobAndItsBar)
{
    auto* slider = create<Slider>(Slider::Options{.width = 400, .height = 20});
    slider->setPos(100, 100);
    std::vector<double> changes;
    int finishes = 0;
    slider->setOnChange([&](double progress) { changes.push_back(progress); });
    slider->setOnChangeFinish([&] { ++finishes; });
    slider->setProgress(1.5);
    EXPECT_EQ(slider->getProgress(), 1);

    slider->setProgress(0.5);
    drag({300, 110}, {340, 110});
    tap({400, 110});
    tap({200, 110});
    EXPECT_THAT(changes, ElementsAre(DoubleEq(0.6), DoubleEq(0.6), DoubleEq(0.75), DoubleEq(0.25)));
    EXPECT_EQ(finishes, 3);
}

TEST_F(Controls, ASwitchFlipsBeyondHalfOfItsTravel)
{
    auto* control = create<Switch>(Size{176, 0}, Switch::Pictures{});
    ASSERT_EQ(control->getSize(), (Size{176, 88}));
    std::vector<bool> changes;
    control->setOnChange([&](bool checked) { changes.push_back(checked); });

    drag({130, 40}, {86, 40});
    EXPECT_TRUE(control->isChecked());
    drag({130, 40}, {85, 40});
    tap({40, 40});
    drag({40, 40}, {85, 40});
    control->setChecked(false);
    EXPECT_THAT(changes, ElementsAre(false, true));
}

template <class Group, class Item>
Group* groupOfThree()
{
    auto* group = create<Group>();
    for (int i = 0; i < 3; ++i)
        group->template add<Item>()->setPos(i * 50, 0);
    return group;
}

TEST_F(Controls, CheckBoxesToggleOnThePress)
{
    auto* group = groupOfThree<CheckBoxGroup, CheckBox>();
    std::vector<std::pair<int, bool>> changes;
    group->setOnChange([&](int index, bool checked) { changes.emplace_back(index, checked); });
    tap(*group->getItem(3));
    touch(kFingerDown, kInside);
    EXPECT_THAT(changes, ElementsAre(std::pair(3, true), std::pair(1, true)));
    EXPECT_THAT(group->getResult(), ElementsAre(1, 3));

    EXPECT_NE(group->removeItemByIndex(2), nullptr);
    EXPECT_THAT(group->getResultPairs(), ElementsAre(true, true));
    EXPECT_FALSE(group->addChild(create<Node>()));
}

TEST_F(Controls, ARadioGroupHasAtMostOneSelection)
{
    auto* group = groupOfThree<RadioButtonGroup, RadioButton>();
    std::vector<std::pair<int, int>> changes;
    group->setOnChange(
        [&](int index, std::optional<int> old) { changes.emplace_back(index, old.value_or(0)); });
    for (const int index : {1, 2, 2})
        tap(*group->getItem(index));
    group->getItem(2)->setChecked(false);
    tap(*group->getItem(2));
    EXPECT_THAT(changes, ElementsAre(std::pair(1, 0), std::pair(2, 1), std::pair(2, 0)));

    auto* late = create<RadioButton>();
    late->setChecked(true);
    group->addButton(late);
    EXPECT_EQ(group->getResult(), 4);
    late->destroy();
    EXPECT_EQ(group->getResult(), std::nullopt);
}

TEST_F(Controls, AFieldTakesOnlyAcceptedTextAndShowsItsHintWhenEmpty)
{
    auto* field = create<EditText>("", TextOptions{.width = 200, .color = kNoTint});
    field->setHintText("Nickname");
    std::vector<std::string> changes;
    field->setOnTextChange([&](const std::string& text) { changes.push_back(text); });
    EXPECT_EQ(field->getRes().getStyle().color, (Color{128, 128, 128}));

    drag(kInside, {16, 10});
    EXPECT_FALSE(EditText::getInputState());
    drag(kInside, {15, 10});
    type("Ann", platform::kDesktopEnter);
    EXPECT_EQ(field->getRes().getStyle().color, kNoTint);

    field->setEnable(false);
    field->openImeEdit();
    type("ie", platform::kDesktopEscape);
    EXPECT_THAT(texts(), ElementsAre("Ann"));

    field->setEnable(true);
    tap(kInside);
    type("", platform::kDesktopEnter);
    EXPECT_THAT(texts(), ElementsAre("Nickname"));
    EXPECT_THAT(changes, ElementsAre("Ann", " "));
}

TEST_F(Controls, AFieldCutsALongTextAsFarInFromTheRightOfItsBoxAsItStandsFromTheLeft)
{
    // A box from 100 to 300, and a field 20 in from its left: its text may reach 280 and no further.
    auto* box = create<Node>();
    box->setPos(100, 100);
    box->setSize(200, 60);
    auto* field = box->add<EditText>("", TextOptions{.fontSize = 40, .color = Color{255, 255, 255}});
    field->setAlign(kAlignLeft);
    field->setPos(20, 0);
    field->setText(std::string(30, 'W'));
    runFrames();

    const platform::Bitmap screen = pixels();
    const auto litColumns = [&](int from, int to) {
        int lit = 0;
        for (int x = from; x < to; ++x) {
            for (int y = 100; y < 160; ++y)
                lit += screen.at(x, y).r > 128 ? 1 : 0;
        }
        return lit;
    };
    EXPECT_GT(litColumns(120, 280), 0);
    EXPECT_EQ(litColumns(0, 119), 0);
    EXPECT_EQ(litColumns(281, screen.width), 0);
    EXPECT_EQ(field->getText(), std::string(30, 'W'));
}

TEST_F(Controls, TheEditorClosesIntoTheLastFieldOfItsKindOnce)
{
    auto* first = create<EditText>("one", TextOptions{.width = 200});
    auto* second = create<EditText>("two", TextOptions{.width = 200});
    auto* view = create<EditTextView>("three", TextOptions{.width = 200, .height = 100});
    first->openImeEdit();
    second->openImeEdit();
    EXPECT_EQ(std::ranges::count(texts(), "Done"), 1);
    event_ime_close_global("Bo", 1);
    event_ime_close_global("again", 1);
    EXPECT_EQ(first->getText(), "one");
    EXPECT_EQ(second->getText(), "Bo");

    tap(kInside);
    ASSERT_EQ(services().ime().text(), "three");
    event_ime_close_global_view("refused", 0);
    event_ime_close_global_view("late", 1);
    EXPECT_EQ(view->getText(), "three");
}

TEST_F(Controls, ADestroyedFieldClosesTheEditor)
{
    auto* field = create<EditTextView>("Draft", TextOptions{.width = 200, .height = 100});
    tap(kInside);
    ASSERT_EQ(services().ime().text(), "Draft");
    field->destroy();
    EXPECT_FALSE(EditText::getInputState());
    EXPECT_THAT(texts(), ElementsAre());
}

TEST_F(Controls, EachToastReplacesTheLastAndStaysItsFullTime)
{
    ui::Toast::getInstance().showText("first");
    advance(1000);
    ui::Toast::getInstance().showText("second", {.width = 100, .height = 20});
    EXPECT_EQ(ui::Toast::getInstance().getView()->getSize(), (Size{140, 56}));
    advance(1450);
    EXPECT_THAT(texts(), ElementsAre("second"));
    advance(100);
    EXPECT_THAT(texts(), ElementsAre());

    ui::Toast::getInstance().showText("third");
    ui::Toast::releaseInstance();
    EXPECT_THAT(texts(), ElementsAre());
    EXPECT_EQ(services().renderer().stats().anims, 0);
}

TEST_F(Controls, ACircleIsDrawnUntilItIsReleased)
{
    const auto blank = pixels();
    DrawingCircle circle(400, 300, 50);
    EXPECT_NE(pixels().pixels, blank.pixels);
    circle.release();
    circle.release();
    EXPECT_EQ(pixels().pixels, blank.pixels);
}

TEST_F(Controls, ClassDefaultsHoldForLaterWidgetsAndForKindsWithoutTheirOwn)
{
    const auto barWidth = [](TableView* view) {
        view->setAdapter(
            create<Adapter<int>>([] { return create<Image>(kFirstPicture); }, std::vector(9, 0)));
        return view->getScrollBar()->getSize().width;
    };
    const Rect frame{0, 0, 50, 50};
    auto* earlier = create<ListView>(frame);
    UIConfig::setTableViewScorllBarWidth(12);
    EXPECT_EQ(barWidth(earlier), 8);
    EXPECT_EQ(barWidth(create<ListView>(frame)), 12);

    UIConfig::setListViewScrollBarWidth(3);
    EXPECT_EQ(barWidth(create<ListView>(frame)), 3);
    EXPECT_EQ(barWidth(create<GridView>(frame)), 12);
    UIConfig::setListViewScrollBarWidth({});
    EXPECT_EQ(barWidth(create<ListView>(frame)), 8);
}

} // namespace
} // namespace gamehall
