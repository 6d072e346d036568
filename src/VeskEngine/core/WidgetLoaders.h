// The loaders that SceneLoader starts with, one for each widget that a layout can name.
#pragma once

#include "VeskEngine/core/SceneLoader.h"

namespace gamehall {

struct ImageOptions;

using LoaderTable = std::map<std::string, SceneLoader::Loader>;

LoaderTable builtInLoaders();

/// A plain Node.
DrawingBase* loadNilNode(const LayoutNode& node);
/// The loader that a layout editor registers for "CustomControl". Null for any `customName` but "Custom".
DrawingBase* editor_loadCustom(const LayoutNode& node);

/// Applies the name, position, alignment and visibility, which is all that a text takes of the common fields.
void setPlacement(DrawingBase& drawing, const LayoutNode& node);

/// The file itself or, with a `packFile`, that frame of the sheet; empty when there is none.
ImageSource findPicture(
    const LayoutNode& node, const std::string& file, const std::optional<std::string>& packFile);
/// The same, but a fault of the node when there is none.
ImageSource requiredPicture(
    const LayoutNode& node, const std::string& file, const std::optional<std::string>& packFile);
ImageOptions imageOptionsOf(const LayoutNode& node);

/// Runs the rest of a node's loading. When that throws, the node does not stay behind on the screen.
DrawingBase* finishOrDestroy(DrawingBase* built, const std::function<void()>& finish);

} // namespace gamehall
