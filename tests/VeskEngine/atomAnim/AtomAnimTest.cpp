#include "VeskEngine/atomAnim/AtomAnimLoader.h"
#include "VeskEngine/atomAnim/AtomAnimManager.h"
#include "VeskEngine/atomAnim/AtomAnimTable.h"
#include "VeskEngine/atomAnim/AtomAnimTableCreater.h"
#include "VeskEngine/atomAnim/AtomAnimUtils.h"
#include "VeskEngine/core/SceneLoader.h"
#include "VeskEngine/ui/Images.h"
#include "platform/render/Placement.h"
#include "platform/render/Renderer.h"
#include "support/DrawingFixture.h"

#include <gmock/gmock.h>

namespace gamehall {
namespace {

using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;

struct AtomAnim : DrawingFixture {
    AtomAnim()
    {
        for (const std::string name : {"red", "green", "blue", "white"})
            paint({name.substr(0, 1)}, name + ".png");
        std::filesystem::create_directories(dataFolder() / "scripts/atomAnimTable/hall");
    }

    std::string write(const std::string& name, std::string_view text)
    {
        EXPECT_TRUE(platform::writeFile(dataFolder() / name, text));
        return dataFolder() / name;
    }

    /// Converts and loads the clips with a node "box", 100 square, that has the id 1 and three frames.
    AtomAnimNode* animate(std::string_view clips)
    {
        const std::string name = fmt::format("Anim{}", ++m_tables);
        const auto table = AtomAnimTableCreater::parseXml(write(name + ".xml",
            fmt::format(R"(
            <AnimationDefine><Resources><Images Name="box" Id="1" Width="100" Height="100" Visible="true">
            <List><F Path="red.png"/><F Path="green.png"/><F Path="blue.png"/></List></Images></Resources>
            <Animations>{}</Animations></AnimationDefine>)",
                clips)));
        AtomAnimNode* root = AtomAnimLoader::loadFile(AtomAnimUtils::genRelativePath(table.value()), name);
        root->setEvent([this] { ++finishes; });
        return root;
    }

    static platform::Placement placementOf(const DrawingBase* node)
    {
        return platform::Placement::of(node->sceneNode(), platform::Placement::screen({1280, 720}));
    }

    auto handles()
    {
        const platform::RenderStats stats = services().renderer().stats();
        return std::tuple(stats.drawings, stats.resources, stats.anims, stats.props);
    }

    int finishes = 0;

private:
    int m_tables = 0;
};

TEST_F(AtomAnim, TheEditorsFileIsConvertedLoadedAndPlayedToItsEnd)
{
    const auto file =
        AtomAnimTableCreater::parseXml(platform::executableFolder() / "test-data/animation/hall/Blink.xml");
    ASSERT_TRUE(file);
    const std::string text = platform::readFile(*file).value();
    EXPECT_THAT(text, StartsWith("Blink = {\n\t{\n\t\t{\n\t\t\t[\"file\"] = {\n\t\t\t\t{\n"));
    for (const char* line : {"\t[\"x\"] = 12.500,\n", "[\"period\"] = 0.300,\n", "[\"width\"] = 64,\n",
             "[\"height\"] = 64,\n", "[\"centerType\"] = 1,\n", "[\"endValue\"] = -90,\n", R"("tear \"1\"")"})
        EXPECT_THAT(text, HasSubstr(line));
    EXPECT_THAT(text, testing::Not(testing::AnyOf(HasSubstr("packFile"), HasSubstr("startValueY"))));
    ASSERT_EQ(AtomAnimUtils::genRelativePath(*file), "atomAnimTable/hall/Blink");

    auto* stage = create<Node>();
    const auto before = handles();
    const Ref<AtomAnimNode> blink =
        AtomAnimManager::playAnim("atomAnimTable/hall/Blink", {.parent = stage, .position = Point{0, 10}});
    blink->setEvent([&] { finishes += blink ? 100 : 1; });
    EXPECT_EQ(blink->getAnim(3)->getSequence(), 1);
    const DrawingBase* face = blink->findNodeByName("face");
    EXPECT_EQ(blink->findNodeByName("face..eye")->getParent(), face);
    EXPECT_EQ(blink->findNodeByName("nose.eye"), nullptr);

    constexpr Point kEye{120, 70};
    advance(200);
    EXPECT_TRUE(showsColors({{kEye, kBlack}}));
    advance(100);
    EXPECT_TRUE(showsColors({{kEye, kRed}, {{410, 70}, kBlack}}));
    advance(200);
    EXPECT_TRUE(showsColors({{kEye, kGreen}}));
    advance(150);
    EXPECT_FALSE(face->getVisible());

    // Half of the tear's way in time is a quarter of it in space, and it has faded to .6.
    advance(450);
    EXPECT_TRUE(showsColors({{{210, 170}, {153, 153, 0}}, {{195, 170}, kBlack}, {kEye, kBlack}}));
    advance(500);
    EXPECT_TRUE(showsColors({{{510, 170}, {26, 26, 0}}}));
    EXPECT_EQ(finishes, 0);
    advance(120);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(handles(), before);
}

TEST_F(AtomAnim, EachKindDoesItsOwnThing)
{
    struct Case {
        std::string kind;
        std::string attributes;
        /// Halfway through the run: the node's lower right corner, its tint and its frame.
        Point corner{100, 100};
        glm::dvec4 tint{1};
        int frame = 0;
    };
    const std::string range = R"(StartValue="1" StopValue="3" )";
    const std::string fade = R"(StartValue="255" StopValue="0")";
    const std::string ranges = R"(StartValueX="1" StopValueX="3" StartValueY="2" StopValueY="4" )";
    const std::string centre = R"(CenterType="CustomCenter" CenterX="10" CenterY="20" )";
    const std::string arc = R"(StartAngle="0" StopAngle="120" )";
    const Case cases[] = {
        {"Alpha", R"(StopValue="0")", {100, 100}, {1, 1, 1, 0.5}},
        {"Color", R"(StopValueRed="0" StartValueBlue="0" StopValueBlue="102")", {100, 100}, {0.5, 1, 0.2, 1}},
        {"Red", fade, {100, 100}, {0.5, 1, 1, 1}},
        {"Green", fade, {100, 100}, {1, 0.5, 1, 1}},
        {"Blue", fade, {100, 100}, {1, 1, 0.5, 1}},
        {"Translate", R"(StopValueX="40" StopValueY="80")", {120, 140}},
        {"TranslateX", R"(StartValue="0" StopValue="40")", {120, 100}},
        {"TranslateY", R"(StartValue="0" StopValue="40")", {100, 120}},
        {"Scale", ranges + centre, {190, 260}},
        {"ScaleX", range + centre, {190, 100}},
        {"ScaleY", range + centre, {100, 180}},
        {"Bezier", R"(StopValueX="40" ControlValueY="40")", {110, 120}},
        {"BezierX", R"(StartValue="0" StopValue="40" ControlValue="20")", {120, 100}},
        {"BezierY", R"(StartValue="0" StopValue="40" ControlValue="20")", {100, 120}},
        {"Ellipse", arc + R"(CenterX="5" CenterY="-5" AxisX="20" AxisY="30")", {115, 121}},
        {"EllipseX", arc + R"(Center="5" Axis="20")", {115, 100}},
        {"EllipseY", arc + R"(Center="5" Axis="30")", {100, 131}},
        {"Jump", R"(StopValueX="40" TimesX="0" JumpX="9" TimesY="1" JumpY="30")", {120, 70}},
        {"Rotate", R"(StartValue="0" StopValue="180" CenterType="NodeCenter")", {0, 100}},
        {"Frame", R"(Num="3")", {100, 100}, glm::dvec4{1}, 1},
        {"FrameSolid", R"(Iterator="2")", {100, 100}, glm::dvec4{1}, 2},
        {"AlphaSolid", R"(Transparency="0.25")", {100, 100}, {1, 1, 1, 0.25}},
        {"ColorSolid", R"(ColorR="51" ColorB="0")", {100, 100}, {0.2, 1, 0, 1}},
        {"PosSolid", R"(PosY="30")", {100, 130}},
        {"TranslateSolid", R"(TranX="7" TranY="9")", {107, 109}},
        {"RotateSolid", R"(AngleValue="90")", {-100, 100}},
        {"ScaleSolid", R"(ValueX="2" ValueY="3" )" + centre, {190, 260}},
    };
    std::vector<AtomAnimNode*> roots;
    for (const Case& row : cases) {
        roots.push_back(
            animate(fmt::format(R"(<{} ResourceId="1" Duration="1000" {}/>)", row.kind, row.attributes)));
        roots.back()->setAutoRelease(false);
        roots.back()->play();
    }
    runFrames();
    advance(500);
    for (size_t i = 0; i < roots.size(); ++i) {
        SCOPED_TRACE(cases[i].kind);
        const platform::Placement placed = placementOf(roots[i]->findNodeByName("box"));
        EXPECT_NEAR(placed.toScreen({100, 100}).x, cases[i].corner.x, 1);
        EXPECT_NEAR(placed.toScreen({100, 100}).y, cases[i].corner.y, 1);
        for (int channel = 0; channel < 4; ++channel)
            EXPECT_NEAR(placed.color[channel], cases[i].tint[channel], 0.01);
        EXPECT_EQ(placed.imageIndex, cases[i].frame);
    }
    advance(520);
    EXPECT_EQ(finishes, 27);
}

TEST_F(AtomAnim, PausingHoldsDelaysAndRunsAndAKeptAnimationPlaysAgain)
{
    AtomAnimNode* root = animate(R"(
        <TranslateX ResourceId="1" StartTime="100" Duration="400" StartValue="0" StopValue="400"/>
        <Alpha ResourceId="1" Duration="200" AnimType="Repeat"/><AlphaSolid ResourceId="nobody"/>)");
    const DrawingBase* box = root->findNodeByName("box");
    root->setAutoRelease(false);
    root->pause();
    root->play();
    advance(1000);
    EXPECT_FALSE(box->getVisible());

    root->resume();
    advance(300);
    root->pause();
    advance(1000);
    EXPECT_NEAR(placementOf(box).toScreen({}).x, 200, 1);
    root->resume();
    advance(1000);
    // The repeating clip has reported once and runs on.
    EXPECT_EQ(finishes, 1);
    EXPECT_TRUE(box->getVisible());

    root->play();
    EXPECT_EQ(placementOf(box).toScreen({}).x, 0);
    advance(1000);
    EXPECT_EQ(finishes, 2);
}

TEST_F(AtomAnim, EndingOneEarlyLeavesNothingAndReportsNothing)
{
    const auto before = handles();
    for (const bool release : {false, true}) {
        AtomAnimNode* root = animate(R"(<ScaleSolid ResourceId="1" ValueX="2" ValueY="2"/>
            <Frame ResourceId="1" Duration="400" Num="3"/><Bezier ResourceId="1" Duration="400"/>
            <Alpha ResourceId="1" StartTime="300" Duration="100"/>)");
        root->play();
        advance(100);
        if (release) {
            root->release();
            EXPECT_EQ(std::get<3>(handles()), 0);
        }
        root->destroy();
        runFrames();
        EXPECT_EQ(handles(), before);
    }
    advance(1000);
    EXPECT_EQ(finishes, 0);
}

TEST_F(AtomAnim, NodesStretchWithTheScreenUnlessTheyKeepTheirLayout)
{
    restart({.screenWidth = 1920, .screenHeight = 1200});
    const Json table = Json::parse(R"({"children": [
        {"name": "a", "typeName": "", "x": 120, "y": 60, "width": 20, "nodeAlign": 0},
        {"name": "b", "typeName": "", "x": 120, "y": 60, "xyScale": true},
        {"type": "AtomAnimAlpha", "autoPlay": false}]})");
    AtomAnimNode* root = AtomAnimLoader::load(LayoutNode(table, "test"));
    root->addTo(create<Node>());
    EXPECT_EQ(placementOf(root->findNodeByName("a")).toScreen({}), (Point{180, 100}));
    EXPECT_EQ(placementOf(root->findNodeByName("b")).toScreen({}), (Point{180, 90}));
    EXPECT_TRUE(root->playPairs().empty());
}

TEST_F(AtomAnim, FramesComeFromAPatternOrFromTheSheetNamedLast)
{
    write("update/sheets/pin.json",
        R"({"a.png": {"file": "white.png", "x": 0, "y": 0, "width": 7, "height": 1}})");
    const Json listed = Json::parse(R"({"name": "", "type": 1, "typeName": "AnimFrame", "time": 0, "width": 0,
        "height": 0, "file": ["red.png", {"path": "a.png", "packFile": "pin.json"}, "a.png"]})");
    for (int load = 0; load < 2; ++load) {
        auto* images = typeOf<Images>(SceneLoader::load(LayoutNode(listed, "test")));
        EXPECT_EQ(images->getImageSize(0).width, 1);
        EXPECT_EQ(images->getImageSize(2).width, 7);
    }

    paint({"r"}, "f01.png");
    paint({"rrr"}, "f02.png");
    Json numbered = listed;
    numbered.update({{"file", "f%02d.png"}, {"imageNum", 2}});
    EXPECT_EQ(typeOf<Images>(SceneLoader::load(LayoutNode(numbered, "test")))->getImageSize(1).width, 3);
    numbered["file"] = "f%s%n.png";
    EXPECT_THROW(SceneLoader::load(LayoutNode(numbered, "test")), LayoutError);
}

TEST_F(AtomAnim, AConversionThatFailsSaysWhyAndWritesNothing)
{
    constexpr const char* kEmpty = "<AnimationDefine/>";
    std::string deep = "<AnimationDefine><Resources>";
    for (const char* tags : {"<Node><Children>", "</Children></Node>"}) {
        for (int level = 0; level < 200; ++level)
            deep += tags;
    }
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"A.xml", "<AnimationDefine><Resources></AnimationDefine>", "mismatch"},
        {"B.xml", "<Other/>", "its root is not"},
        {"C.xml", "<AnimationDefine><Animations><Wobble/></Animations></AnimationDefine>", "named Wobble"},
        {"D.xml", deep + "</Resources></AnimationDefine>", "nested too deeply"},
        {"animation/../E.xml", kEmpty, "\"..\""},
        {"animation/room/F.xml", kEmpty, "room/F.scr cannot be written"},
    };
    for (const auto& [name, xml, why] : cases) {
        const std::string path = write(name, xml);
        EXPECT_EQ(AtomAnimTableCreater::parseXml(path), std::nullopt);
        EXPECT_THAT(log.lines().back(), testing::AllOf(HasSubstr(path), HasSubstr(why)));
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dataFolder() / "scripts"))
        EXPECT_TRUE(entry.is_directory()) << entry;
}

TEST_F(AtomAnim, AFaultyTableIsNamedAndLeavesNoNode)
{
    const std::string node = R"({["typeName"] = ""},)";
    const std::pair<std::string, std::string> cases[] = {
        {"T = {" + node + R"({["type"] = "AtomAnimWobble"}})", "cannot find anim type: AtomAnimWobble"},
        {"T = {" + node + R"({["typeName"] = "", {["type"] = "AtomAnimAlpha"}}})", "there is no type"},
        {R"(T = {{["type"] = "AtomAnimAlpha", ["duration"] = 1e15}})", "longer than an hour"},
        {"T = {\n[\"x\"] = os.exit()}", "line 2: a value is missing"},
        {"T = {[\"x\"] = \"open", "not closed"},
        {"T = {} print(1)", "text follows"},
        {"T = " + std::string(100'000, '{'), "nested too deeply"},
    };
    const auto before = handles();
    for (const auto& row : cases) {
        const std::string path = fmt::format("case{}/T", &row - cases);
        write("update/scripts/" + path + ".scr", row.first);
        EXPECT_THAT([&] { AtomAnimManager::playAnim(path); },
            ThrowsMessage<LayoutError>(testing::AllOf(StartsWith(path + ".scr"), HasSubstr(row.second))));
    }
    write("user/Outside.scr", "Outside = {}");
    EXPECT_THROW(AtomAnimManager::playAnim("../user/Outside"), LayoutError);
    EXPECT_THROW(AtomAnimManager::playAnim(""), std::invalid_argument);
    write("scripts/Misnamed.scr", "Other = {}");
    EXPECT_EQ(AtomAnimManager::playAnim("Misnamed"), nullptr);
    EXPECT_EQ(handles(), before);
}

TEST_F(AtomAnim, AbsurdValuesPlayToTheEnd)
{
    const std::string nodes = R"({["typeName"] = "Image", ["file"] = "ui/black.png", ["resourceId"] = "1",
        ["origVisible"] = true}, {["typeName"] = "AnimFrame", ["file"] = {}},)";
    const std::string_view clips[] = {
        R"("AtomAnimAlpha", ["duration"] = -1e300, ["delay"] = -1e300, ["easeType"] = "SinIn")",
        R"("AtomAnimEllipse", ["duration"] = -5, ["axisX"] = 1e308, ["endAngle"] = 1e308)",
        R"("AtomAnimJump", ["duration"] = 100, ["timesX"] = 1e300, ["timesY"] = -3, ["jumpX"] = 1e308)",
        R"("AtomAnimScale", ["duration"] = 100, ["startValueX"] = -1e308, ["endValueX"] = 1e308, ["centerType"] = 9)",
        R"("AtomAnimColor", ["duration"] = 100, ["startValueRed"] = -1e308, ["endValueBlue"] = 1e308)",
        R"("AtomAnimFrame", ["duration"] = 100, ["num"] = 1e300)",
        R"("AtomAnimFrameSolid", ["iterator"] = -7)",
        R"("AtomAnimPosSolid", ["posX"] = 1e308)",
    };
    for (const std::string_view& clip : clips) {
        const std::string path = fmt::format("case{}/T", &clip - clips);
        write("update/scripts/" + path + ".scr",
            fmt::format(R"(T = {{["visible"] = 1, {} {{["id"] = "1", ["type"] = {}}}}})", nodes, clip));
        const Ref<AtomAnimNode> animation = AtomAnimManager::playAnim(path, {.parent = create<Node>()});
        advance(250);
        EXPECT_TRUE(showsColors({{{900, 600}, kBlack}}));
        advance(250);
        EXPECT_FALSE(animation) << clip;
    }
}

TEST(AtomAnimTableText, EveryByteOfATextComesBack)
{
    std::string bytes;
    for (int byte = 0; byte < 256; ++byte)
        bytes += static_cast<char>(byte);
    const AtomAnimTable written{"T", {{"text", bytes}, {"file", Json::array()}, {"children", {true, -0.25}}}};
    std::string error;
    const auto read = AtomAnimTable::parse(written.toText(), error);
    EXPECT_TRUE(read && read->root == written.root) << error;
}

} // namespace
} // namespace gamehall
