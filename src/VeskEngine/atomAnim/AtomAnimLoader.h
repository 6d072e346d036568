#pragma once

#include "VeskEngine/atomAnim/AtomAnimNode.h"
#include "VeskEngine/core/LayoutNode.h"

namespace gamehall {

/// Builds the nodes and clips of an atom-animation table. The result is shown at the top level until it is
/// added to a parent. A fault in a table throws a LayoutError and leaves nothing behind.
class AtomAnimLoader {
public:
    AtomAnimLoader() = delete;

    /// `file` is a module path, such as "atomAnimTable/hall/Blink". Null when its table has another name.
    static AtomAnimNode* loadFile(const std::string& file, std::string_view name);
    /// Reads the file, unless it has been read in this run.
    static void cacheFile(const std::string& file);
    /// Null when the table is not a record.
    static AtomAnimNode* load(const LayoutNode& table);

    /// The first node below the root, depth first, that has this id.
    static DrawingBase* findNode(const AtomAnimNode& root, const std::string& id);
};

} // namespace gamehall
