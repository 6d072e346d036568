#include "VeskEngine/core/SceneLoader.h"

#include "VeskEngine/core/Runtime.h"
#include "VeskEngine/core/WeakTable.h"
#include "VeskEngine/core/WidgetLoaders.h"
#include "VeskEngine/ui/Text.h"
#include "platform/Platform.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

namespace gamehall {
namespace {

struct LoaderState {
    LoaderTable loadFuncMap = builtInLoaders();
    SceneLoader::EffectHandler applyEffect;
    SceneLoader::TextLookup lookUpText;
    /// The parsed layouts by file name.
    std::map<std::string, Json> layouts;
    WeakTable<int, DrawingBase> editorNodes;
};

constinit Global<LoaderState> g_LoaderState;

LoaderState& state()
{
    return makeGlobal(g_LoaderState);
}

std::string typeNameOf(const LayoutNode& node)
{
    return node.text("typeName").value_or("View");
}

/// Their loaders take the box from the layout and apply no fill, so a text node needs no size or name.
constexpr std::string_view kTextTypeNames[] = {"Text", "TextView", "EditText", "EditTextView"};

/// The layout editor writes these fields into every node, so a node without one is damaged.
template <typename Value>
Value required(const LayoutNode& node, std::optional<Value> (LayoutNode::*read)(std::string_view) const,
    std::string_view key)
{
    std::optional<Value> value = (node.*read)(key);
    if (!value)
        node.fail(fmt::format("it has no \"{}\"", key));
    return std::move(*value);
}

void addChildren(DrawingBase& parent, const LayoutNode& node)
{
    for (const LayoutNode& childNode : node.children()) {
        DrawingBase* child = SceneLoader::load(childNode);
        if (!parent.addChild(child)) {
            child->destroy();
            childNode.fail("its parent takes no child of this type");
        }
    }
}

} // namespace

LayoutNode SceneLoader::read(std::string_view layout)
{
    const std::string file = fmt::format("layouts/{}.json", layout);
    auto found = state().layouts.find(file);
    if (found == state().layouts.end()) {
        const auto path = platform::current().files().findAsset(file);
        const auto text = path ? platform::readFile(*path) : std::nullopt;
        std::string error = "there is no such layout";
        std::optional<Json> record = text ? parseJson(*text, &error) : std::nullopt;
        if (!record || !record->is_object())
            throw LayoutError(fmt::format("{}: {}", file, record ? "its root is not a record" : error));
        found = state().layouts.emplace(file, std::move(*record)).first;
    }
    return {found->second, file};
}

DrawingBase* SceneLoader::load(const LayoutNode& node)
{
    if (!node.record().is_object())
        return nullptr;
    const int time = required(node, &LayoutNode::integer, "time");
    const int type = required(node, &LayoutNode::integer, "type");
    if (std::ranges::find(kTextTypeNames, typeNameOf(node)) == std::end(kTextTypeNames)) {
        required(node, &LayoutNode::text, "name");
        required(node, &LayoutNode::text, "typeName");
        required(node, &LayoutNode::number, "width");
        required(node, &LayoutNode::number, "height");
    }
    // A type of 0 or below turns a type name without a loader into a plain Node.
    DrawingBase* built = type > 0 ? loadUI(node) : loadView(node);
    return finishOrDestroy(built, [&] {
        state().editorNodes.set(time, built);
        addChildren(*built, node);
    });
}

void SceneLoader::forEachRecord(std::string_view layout, const std::function<void(const LayoutNode&)>& visit)
{
    std::vector<LayoutNode> nodes{read(layout)};
    while (!nodes.empty()) {
        const LayoutNode node = std::move(nodes.back());
        nodes.pop_back();
        if (!node.record().is_object())
            continue;
        visit(node);
        std::ranges::move(node.children(), std::back_inserter(nodes));
    }
}

std::vector<ImageSource> SceneLoader::pictures(std::string_view layout)
{
    std::vector<ImageSource> found;
    forEachRecord(layout, [&](const LayoutNode& node) {
        if (const Json& file = field(node.record(), "file"); file.is_string()) {
            ImageSource picture = getResPath(node, file.get<std::string>());
            if (!picture.empty() && std::ranges::find(found, picture) == found.end())
                found.push_back(std::move(picture));
        }
    });
    return found;
}

void SceneLoader::prepareFonts(std::string_view layout)
{
    std::set<std::pair<std::string, double>> prepared;
    forEachRecord(layout, [&](const LayoutNode& node) {
        if (std::ranges::find(kTextTypeNames, typeNameOf(node)) == std::end(kTextTypeNames))
            return;
        const TextOptions options{.fontName = node.text("fontName"), .fontSize = node.number("fontSize")};
        if (prepared.emplace(options.fontName.value_or(""), options.fontSize.value_or(0)).second)
            ResText("0", options).getSize();
    });
}

DrawingBase* SceneLoader::loadUI(const LayoutNode& node)
{
    const auto loader = state().loadFuncMap.find(typeNameOf(node));
    if (loader == state().loadFuncMap.end())
        node.fail(fmt::format("there is no type \"{}\"", typeNameOf(node)));
    DrawingBase* built = loader->second(node);
    if (!built)
        node.fail("its loader built nothing");

    const Json& effect = field(node.record(), "effect");
    auto* image = typeOf<DrawingImage>(built);
    if (!image || typeOf<Text>(built) || effect.is_null())
        return built;
    return finishOrDestroy(built, [&] {
        try {
            state().applyEffect(*image, checkstring(field(effect, "shader")), effect);
        } catch (const std::invalid_argument& fault) {
            node.fail(fault.what());
        }
    });
}

DrawingBase* SceneLoader::loadView(const LayoutNode& node)
{
    return state().loadFuncMap.contains(typeNameOf(node)) ? loadUI(node) : loadNilNode(node);
}

void SceneLoader::setBaseInfo(DrawingBase& drawing, const LayoutNode& node)
{
    const std::string name = node.text("name").value_or("");
    drawing.setDebugName(typeNameOf(node) + "|" + name);
    drawing.setFillParent(node.flag("fillParentWidth"), node.flag("fillParentHeight"));
    if (const std::optional<Insets> region = node.fillRegion())
        drawing.setFillRegion(true, region->left, region->top, region->right, region->bottom);
    const auto [width, height] = getWH(node);
    drawing.setSize(width, height);
    setPlacement(drawing, node);
}

std::pair<DrawingBase::Length, DrawingBase::Length> SceneLoader::getWH(const LayoutNode& node)
{
    const auto positive = [](DrawingBase::Length length) { return length > 0 ? length : std::nullopt; };
    return {positive(node.number("width")), positive(node.number("height"))};
}

ImageSource SceneLoader::getResPath(const LayoutNode& node, const std::string& file)
{
    return findPicture(node, file, node.text("packFile"));
}

std::string SceneLoader::getString(const LayoutNode& node)
{
    const std::optional<std::string> key = node.text("stringKey");
    const std::optional<std::string> translated = key ? state().lookUpText(*key) : std::nullopt;
    return translated.value_or(node.text("string").value_or(""));
}

void SceneLoader::registLoadFunc(const std::string& typeName, Loader loader)
{
    state().loadFuncMap[typeName] = std::move(loader);
}

void SceneLoader::setEffectHandler(EffectHandler applyEffect)
{
    state().applyEffect = std::move(applyEffect);
}

void SceneLoader::setTextLookup(TextLookup lookUp)
{
    state().lookUpText = std::move(lookUp);
}

DrawingBase* SceneLoader::editorNode(int time)
{
    return state().editorNodes.find(time);
}

} // namespace gamehall
