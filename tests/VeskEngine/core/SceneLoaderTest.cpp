#include "VeskEngine/core/SceneLoader.h"

#include "VeskEngine/core/Runtime.h"
#include "VeskEngine/core/SpriteSheet.h"
#include "VeskEngine/core/WidgetLoaders.h"
#include "VeskEngine/ui/UIConfig.h"
#include "platform/render/Renderer.h"
#include "support/EngineFixture.h"

#include <gmock/gmock.h>

namespace gamehall {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

struct Layouts : EngineFixture {
    /// Puts a file where an update would, which is looked at before the assets.
    void addAsset(const std::string& name, std::string_view text)
    {
        ASSERT_TRUE(platform::writeFile(services().files().folder(platform::Storage::Update) / name, text));
    }
    /// Builds a layout whose nodes have what the editor always writes, where the test leaves it out.
    static DrawingBase* build(std::string_view text) { return buildAsIs(whole(Json::parse(text)).dump()); }
    static DrawingBase* buildAsIs(std::string_view text)
    {
        return SceneLoader::load(LayoutNode(Json::parse(text), "test.json"));
    }
    static Json whole(Json node)
    {
        if (!node.is_object())
            return node;
        static int nextTime = 1000;
        const std::string typeName = node.value("typeName", "View");
        node.emplace("type", typeName == "View" ? 0 : 1);
        node.emplace("time", nextTime++);
        if (typeName.find("Text") == std::string::npos) {
            node.emplace("name", "");
            node.emplace("typeName", typeName);
            node.emplace("width", 0);
            node.emplace("height", 0);
        }
        if (node.contains("children") && node["children"].is_array()) {
            for (Json& child : node["children"])
                child = whole(std::move(child));
        }
        return node;
    }
};

TEST_F(Layouts, EveryTypeNameGivesItsWidget)
{
    addAsset("layouts/every_widget.json",
        platform::readFile(platform::executableFolder() / "test-data/layouts/every_widget.json").value());
    SceneLoader::setTextLookup([](const std::string& key) { return std::optional("The " + key); });
    DrawingBase* root = SceneLoader::load("every_widget");

    std::vector<std::string> classes;
    for (const DrawingBase* child : root->getChildren())
        classes.push_back(child->className());
    EXPECT_THAT(classes,
        testing::ElementsAre("Text", "Button", "Slider", "Switch", "CheckBoxGroup", "RadioButtonGroup",
            "TextView", "EditText", "EditTextView", "ScrollView", "ScrollView", "ListView", "ViewPager",
            "Node"));
    EXPECT_EQ(root->getSize(), (Size{1200, 660}));
    EXPECT_EQ(root->find("button")->getSize(), (Size{220, 44}));
    EXPECT_EQ(root->find<ScrollView>("stack")->getViewLength(), 210);
    EXPECT_TRUE(shows("The title"));
    EXPECT_FALSE(shows("Unseen"));
    EXPECT_EQ(services().renderer().stats().missingPictures, 0);
}

TEST_F(Layouts, AnEditorsExportIsReadToo)
{
    SceneLoader::registLoadFunc("CustomControl", editor_loadCustom);
    DrawingBase* root = build(R"({"type": 0, "typeName": "Unheard", "time": 0, "width": 200, "height": 100,
        "children": [
        {"typeName": "Image", "time": 7, "file": "ui/scroll.png", "gridLeft": 0, "gridRight": 1, "gridTop": 2,
         "gridBottom": 3, "fillTopLeftX": 10, "fillTopLeftY": 20, "fillBottomRightX": 30, "fillBottomRightY": 40},
        {"typeName": "Text", "name": "text", "width": 64, "height": 64, "fillParentWidth": 1, "align": 3,
         "nodeAlign": 4, "colorRed": 1, "colorGreen": 2, "colorBlue": 3},
        {"typeName": "CustomControl", "customName": "Custom"}]})");
    EXPECT_EQ(SceneLoader::editorNode(0), root);
    const auto* image = typeOf<Image>(SceneLoader::editorNode(7));
    EXPECT_TRUE(image->isGrid9());
    EXPECT_EQ(image->getSize(), (Size{160, 40}));
    const Text* text = root->find<Text>("text");
    EXPECT_EQ(text->getUnalignPos(), (Point{136, 36}));
    EXPECT_EQ(text->getRes().getStyle().align, kAlignRight);
    EXPECT_EQ(text->getRes().getStyle().color, (Color{1, 2, 3}));
}

TEST_F(Layouts, OnlyImageDrawingsGetTheirEffect)
{
    std::vector<std::string> applied;
    SceneLoader::setEffectHandler([&](DrawingImage& image, const std::string& shader, const Json& effect) {
        applied.push_back(
            fmt::format("{} {} {}", image.getName(), shader, checkint(field(effect, "intensity"))));
    });
    build(R"({"effect": {"shader": "blur"}, "children": [
        {"typeName": "Text", "effect": {"shader": "blur"}},
        {"name": "bg", "typeName": "Image", "file": "ui/scroll.png", "effect": {"shader": "blur", "intensity": 5}}]})");
    EXPECT_THAT(applied, testing::ElementsAre("bg blur 5"));
}

TEST_F(Layouts, FramesComeFromSheetsInsideTheAssets)
{
    const std::string table =
        R"({"dot.png": {"file": "ui/checkBox1.png", "x": 4, "y": 2, "width": 30, "height": 20}})";
    addAsset("sheets/test/dots_pin.json", table);
    const auto* image = typeOf<Image>(
        build(R"({"typeName": "Image", "file": "any/folder/dot.png", "packFile": "test/dots_pin.json"})"));
    EXPECT_EQ(image->getResRect(), (Rect{4, 2, 30, 20}));
    EXPECT_FALSE(spriteFrame("test/dots_pin", "other.png").frame);

    addAsset("../outside.json", table);
    addAsset("sheets/broken.json", R"({"dot.png": {"file": "ui/checkBox1.png"}})");
    EXPECT_EQ(findSpriteSheet("../../outside"), nullptr);
    EXPECT_EQ(findSpriteSheet("broken"), nullptr);
}

/// What a screen decodes ahead of showing a layout: each picture that a node names as its file, at any depth,
/// once, a frame of a sheet as that frame; nodes without a picture, and a layout that cannot be read, as
/// load().
TEST_F(Layouts, ALayoutListsThePicturesOfItsNodesOnce)
{
    addAsset("sheets/test/dots_pin.json",
        R"({"dot.png": {"file": "ui/checkBox1.png", "x": 4, "y": 2, "width": 30, "height": 20}})");
    addAsset("layouts/test/pictures.json",
        whole(Json::parse(R"({"children": [
        {"typeName": "Image", "file": "ui/scroll.png", "children": [
            {"typeName": "Text", "string": "Over"},
            {"typeName": "Image", "file": "any/dot.png", "packFile": "test/dots_pin.json"},
            {"typeName": "Image", "file": "ui/checkBox1.png"}]},
        {"children": [{"typeName": "Image", "file": "ui/scroll.png"}, {"typeName": "Image", "file": ""}]}]})"))
            .dump());
    const std::vector<ImageSource> pictures = SceneLoader::pictures("test/pictures");
    const ImageSource frame = spriteFrame("test/dots_pin", "dot.png");
    EXPECT_THAT(pictures,
        testing::UnorderedElementsAre(ImageSource("ui/scroll.png"), frame, ImageSource("ui/checkBox1.png")));
    EXPECT_THROW(SceneLoader::pictures("test/none"), LayoutError);
}

TEST_F(Layouts, AFaultNamesTheFileAndTheNodeAndLeavesNothingBehind)
{
    addAsset("sheets/empty.json", "{}");
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"({"name": "a", "typeName": "Imag"})", R"(root/a: there is no type "Imag")"},
        {R"({"name": "a", "typeName": "View", "type": 1})", R"(root/a: there is no type "View")"},
        {R"({"typeName": "Image"})", R"(root/#2: it has no "file")"},
        {R"({"typeName": "Image", "file": "a.png", "packFile": "none.json"})", "there is no sprite sheet"},
        {R"({"typeName": "Image", "file": "a.png", "packFile": "empty"})",
            R"(sheet "empty" has no extension)"},
        {R"({"typeName": "Image", "file": "a.png", "packFile": "empty.json"})", R"(sheet has no "a.png")"},
        {R"({"x": "far"})", R"("x" is not a number)"},
        {R"({"nodeAlign": "middle"})", R"("nodeAlign" is not an alignment)"},
        {R"({"typeName": "Text", "color": [1, 2]})", R"("color" is not a list of 3 numbers)"},
        {R"({"typeName": "CheckBoxGroup", "children": [{}]})", "root/#2/#1: its parent takes no child"},
        {"5", "it is not a record"},
    };
    const size_t before = Runtime::current().liveObjectCount();
    for (const auto& [node, fault] : cases) {
        const std::string layout = fmt::format(R"({{"children": [{{}}, {}]}})", node);
        EXPECT_THAT([&] { build(layout); },
            ThrowsMessage<LayoutError>(AllOf(HasSubstr("test.json"), HasSubstr(std::string(fault)))));
        EXPECT_EQ(Runtime::current().liveObjectCount(), before) << node;
    }

    // What the editor writes into every node, and beside a text, into every node of full base settings.
    const Json node = {
        {"name", "a"}, {"type", 0}, {"typeName", "View"}, {"time", 1}, {"width", 0}, {"height", 0}};
    for (const auto& [key, value] : node.items()) {
        Json lacking = node;
        lacking.erase(key);
        EXPECT_THAT([&] { buildAsIs(lacking.dump()); },
            ThrowsMessage<LayoutError>(
                AllOf(HasSubstr("test.json"), HasSubstr(fmt::format("it has no \"{}\"", key)))));
        EXPECT_EQ(Runtime::current().liveObjectCount(), before) << key;
    }
    EXPECT_NO_THROW(buildAsIs(R"({"typeName": "Text", "type": 1, "time": 2})")->destroy());

    addAsset("layouts/cut.json", R"({"name": )");
    for (const std::string name : {"cut", "absent"}) {
        EXPECT_THAT([&] { SceneLoader::load(name); },
            ThrowsMessage<LayoutError>(HasSubstr("layouts/" + name + ".json")));
    }
}

} // namespace
} // namespace gamehall
