#include "VeskEngine/core/WidgetLoaders.h"

#include "VeskEngine/core/SpriteSheet.h"
#include "VeskEngine/ui/Button.h"
#include "VeskEngine/ui/CheckBox.h"
#include "VeskEngine/ui/EditText.h"
#include "VeskEngine/ui/ListView.h"
#include "VeskEngine/ui/RadioButton.h"
#include "VeskEngine/ui/ScrollView.h"
#include "VeskEngine/ui/Slider.h"
#include "VeskEngine/ui/Switch.h"

#include <fmt/format.h>

namespace gamehall {
namespace {

class Custom : public Node {};

template <class Widget, class... Args>
DrawingBase* build(const LayoutNode& node, Args&&... args)
{
    Widget* widget = create<Widget>(std::forward<Args>(args)...);
    return finishOrDestroy(widget, [&] { SceneLoader::setBaseInfo(*widget, node); });
}

template <class Enum>
std::optional<Enum> enumField(const LayoutNode& node, std::string_view key)
{
    const std::optional<int> value = node.integer(key);
    return value ? std::optional(static_cast<Enum>(*value)) : std::nullopt;
}

ImageSource ownPicture(const LayoutNode& node)
{
    return requiredPicture(node, node.text("file").value_or(""), node.text("packFile"));
}

Size sizeOf(const LayoutNode& node, double absent)
{
    return {node.number("width").value_or(absent), node.number("height").value_or(absent)};
}

/// The position follows with the other common fields.
Rect frameOf(const LayoutNode& node)
{
    const Size size = sizeOf(node, 1);
    return {0, 0, size.width, size.height};
}

DrawingBase* loadImage(const LayoutNode& node)
{
    return build<Image>(node, ownPicture(node), imageOptionsOf(node));
}

DrawingBase* loadButton(const LayoutNode& node)
{
    return build<Button>(node, ownPicture(node),
        SceneLoader::getResPath(node, node.text("file2").value_or("")),
        ImageOptions{.fmt = enumField<ImageFormat>(node, "fmt"), .grid = node.grid()});
}

template <class Widget>
DrawingBase* loadText(const LayoutNode& node)
{
    const TextOptions options{
        .width = node.number("width"),
        .height = node.number("height"),
        .align = node.align("textAlign") ? node.align("textAlign") : node.align("align"),
        .fontName = node.text("fontName"),
        .fontSize = node.number("fontSize"),
        .color = node.color(),
    };
    Widget* widget = create<Widget>(SceneLoader::getString(node), options);
    return finishOrDestroy(widget, [&] { setPlacement(*widget, node); });
}

template <class Group>
DrawingBase* loadGroup(const LayoutNode& node)
{
    return build<Group>(node);
}

template <class Item>
DrawingBase* loadGroupItem(const LayoutNode& node)
{
    const std::optional<std::string> unchecked = node.text("file");
    const std::optional<std::string> checked = node.text("file2");
    return unchecked && checked ? build<Item>(node, std::vector<ImageSource>{*unchecked, *checked})
                                : build<Item>(node);
}

template <class View, auto... Args>
DrawingBase* loadScrolling(const LayoutNode& node)
{
    return build<View>(node, frameOf(node), Args...);
}

DrawingBase* loadSlider(const LayoutNode& node)
{
    const Size size = sizeOf(node, 0);
    return build<Slider>(node,
        Slider::Options{
            size.width, size.height, {node.text("bgFile"), node.text("fgFile"), node.text("buttonFile")}});
}

DrawingBase* loadSwitch(const LayoutNode& node)
{
    return build<Switch>(node, sizeOf(node, 0),
        Switch::Pictures{node.text("onFile"), node.text("offFile"), node.text("buttonFile")});
}

} // namespace

LoaderTable builtInLoaders()
{
    return {
        {"", loadNilNode},
        {"Image", loadImage},
        {"Button", loadButton},
        {"Text", loadText<Text>},
        {"TextView", loadText<TextView>},
        {"EditText", loadText<EditText>},
        {"EditTextView", loadText<EditTextView>},
        {"CheckBoxGroup", loadGroup<CheckBoxGroup>},
        {"CheckBox", loadGroupItem<CheckBox>},
        {"RadioButtonGroup", loadGroup<RadioButtonGroup>},
        {"RadioButton", loadGroupItem<RadioButton>},
        {"ScrollView", loadScrolling<ScrollView>},
        {"AutoScrollView", loadScrolling<ScrollView, true>},
        {"ListView", loadScrolling<ListView>},
        {"ViewPager", loadScrolling<ViewPager>},
        {"Slider", loadSlider},
        {"Switch", loadSwitch},
    };
}

DrawingBase* loadNilNode(const LayoutNode& node)
{
    return build<Node>(node);
}

DrawingBase* editor_loadCustom(const LayoutNode& node)
{
    return node.text("customName") == "Custom" ? build<Custom>(node) : nullptr;
}

void setPlacement(DrawingBase& drawing, const LayoutNode& node)
{
    drawing.setName(node.text("name").value_or(""));
    drawing.setPos(node.number("x"), node.number("y"));
    drawing.setAlign(node.align("nodeAlign").value_or(kAlignTopLeft));
    drawing.setVisible(node.flag("visible"));
}

ImageSource findPicture(
    const LayoutNode& node, const std::string& file, const std::optional<std::string>& packFile)
{
    if (!packFile || file.empty())
        return file;
    // The layout editor writes the sheet's file name, extension and all; a bare module path is a fault in it.
    const size_t extension = packFile->find('.');
    if (extension == std::string::npos)
        node.fail(fmt::format("the sprite sheet \"{}\" has no extension", *packFile));
    const SpriteSheet* sheet = findSpriteSheet(packFile->substr(0, extension));
    if (!sheet)
        node.fail(fmt::format("there is no sprite sheet \"{}\"", *packFile));
    const auto frame = sheet->find(file.substr(file.rfind('/') + 1));
    return frame == sheet->end() ? ImageSource() : frame->second;
}

ImageSource requiredPicture(
    const LayoutNode& node, const std::string& file, const std::optional<std::string>& packFile)
{
    ImageSource picture = findPicture(node, file, packFile);
    if (picture.empty())
        node.fail(file.empty() ? "it has no \"file\"" : fmt::format("its sprite sheet has no \"{}\"", file));
    return picture;
}

ImageOptions imageOptionsOf(const LayoutNode& node)
{
    return {enumField<ImageFormat>(node, "fmt"), enumField<ImageFilter>(node, "filter"), node.grid()};
}

DrawingBase* finishOrDestroy(DrawingBase* built, const std::function<void()>& finish)
{
    try {
        finish();
    } catch (...) {
        built->destroy();
        throw;
    }
    return built;
}

} // namespace gamehall
