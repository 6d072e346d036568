#pragma once

#include "VeskEngine/core/DrawingImage.h"
#include "VeskEngine/core/ImageSource.h"
#include "VeskEngine/core/LayoutNode.h"

namespace gamehall {

/// Builds trees of widgets from layouts (see docs/layouts.md). A fault in a layout throws a LayoutError and
/// leaves no node behind. What is registered here holds for the rest of the run.
class SceneLoader {
public:
    /// Builds one node, without its children.
    using Loader = Callback<DrawingBase*(const LayoutNode&)>;
    /// Gets the name of the effect and its whole record.
    using EffectHandler = Callback<void(DrawingImage&, const std::string& shader, const Json& effect)>;
    using TextLookup = Callback<std::optional<std::string>(const std::string& key)>;

    SceneLoader() = delete;

    /// Builds the layout of a module path, such as "hall/common/layout/bottom_layout". The root, which has to
    /// be a T, is shown at the top level until it is added to a parent.
    template <std::derived_from<DrawingBase> T = DrawingBase>
    static T* load(std::string_view layout)
    {
        const LayoutNode root = read(layout);
        DrawingBase* built = load(root);
        if (T* typed = typeOf<T>(built))
            return typed;
        built->destroy();
        root.fail("it is not of the type that its view expects");
    }
    /// Null when the node is not a record.
    static DrawingBase* load(const LayoutNode& node);
    /// The pictures that the nodes of a layout name as their file, each once, for a screen that decodes them
    /// ahead of its showing the layout. Throws a LayoutError as load() does for a layout that cannot be read.
    static std::vector<ImageSource> pictures(std::string_view layout);
    /// Lays out a character in the font and size of each of the layout's texts, which loads the font: the
    /// first text of a new size takes a millisecond or two, more than all else that a seat costs. For a
    /// screen that is to come, while the one before stands still. Throws as pictures() does.
    static void prepareFonts(std::string_view layout);

    static void registLoadFunc(const std::string& typeName, Loader loader);
    static void setEffectHandler(EffectHandler applyEffect);
    static void setTextLookup(TextLookup lookUp);

    /// The node last built with that `time`, by which a layout editor knows it.
    static DrawingBase* editorNode(int time);

    // The steps of load(), for other loaders.
    /// One node by the loader of its type name, with its effect.
    static DrawingBase* loadUI(const LayoutNode& node);
    /// As loadUI(), but a plain Node when the type name has no loader.
    static DrawingBase* loadView(const LayoutNode& node);
    /// Applies the name, fill, position, alignment, size and visibility.
    static void setBaseInfo(DrawingBase& drawing, const LayoutNode& node);
    /// The file itself or, when the node has a `packFile`, that frame of the sheet; empty when there is none.
    static ImageSource getResPath(const LayoutNode& node, const std::string& file);
    /// Each only when it is above 0.
    static std::pair<DrawingBase::Length, DrawingBase::Length> getWH(const LayoutNode& node);
    /// The node's `string`, or the text of its `stringKey`.
    static std::string getString(const LayoutNode& node);

private:
    static LayoutNode read(std::string_view layout);
    /// Each node that is a record, the root first.
    static void forEachRecord(std::string_view layout, const std::function<void(const LayoutNode&)>& visit);
};

} // namespace gamehall
