#include "VeskEngine/atomAnim/AtomAnimLoader.h"

#include "VeskEngine/atomAnim/AtomAnimTable.h"
#include "VeskEngine/atomAnim/AtomAnimUtils.h"
#include "VeskEngine/atomAnim/DrawingEx.h"
#include "VeskEngine/core/Runtime.h"
#include "VeskEngine/core/WidgetLoaders.h"
#include "platform/Platform.h"

#include <fmt/format.h>

namespace gamehall {
namespace {

/// An eased or path clip holds a sample for each frame of its run.
constexpr double kLongestDuration = 60 * 60 * 1000;

constinit Global<std::map<std::string, AtomAnimTable>> g_cacheFiles;

std::string fileNameOf(const std::string& modulePath)
{
    return modulePath + ".scr";
}

/// Among the assets, or else among the converter's tables.
AtomAnimTable readTable(const std::string& name)
{
    std::optional<platform::Path> path = platform::current().files().findAsset("scripts/" + name);
    if (!path)
        path = platform::resolveInside(AtomAnimUtils::scriptsFolder(), name);
    const std::optional<std::string> text = path ? platform::readFile(*path) : std::nullopt;
    std::string error = "there is no such table";
    std::optional<AtomAnimTable> table = text ? AtomAnimTable::parse(*text, error) : std::nullopt;
    if (!table)
        throw LayoutError(fmt::format("{}: {}", name, error));
    return std::move(*table);
}

DrawingBase* findBelow(const AtomAnimNode& root, const DrawingBase& parent, const std::string& id)
{
    for (DrawingBase* child : parent.getChildren()) {
        if (root.getNodeInfo(*child).resourceId == id)
            return child;
        if (DrawingBase* found = findBelow(root, *child, id))
            return found;
    }
    return nullptr;
}

ClipSetup setupOf(const AtomAnimKind& kind, const LayoutNode& entry)
{
    ClipSetup setup;
    for (const ClipField& own : kind.fields())
        setup.*own.member = entry.number(own.name);
    if (kind.family != ClipFamily::Timed)
        return setup;
    const int animType = checkint(field(entry.record(), "animType"));
    setup.animType =
        animType == kAnimRepeat || animType == kAnimLoop ? static_cast<AnimMode>(animType) : kAnimNormal;
    setup.duration = entry.number("duration").value_or(0);
    setup.easeType = checkstring(field(entry.record(), "easeType"));
    if (setup.duration > kLongestDuration)
        entry.fail("it lasts longer than an hour");
    return setup;
}

/// One load.
class TreeBuilder {
public:
    explicit TreeBuilder(AtomAnimNode& root)
        : m_root(root)
    {
    }

    void parseAnimNode(const LayoutNode& table)
    {
        for (const LayoutNode& entry : table.children()) {
            if (entry.record().contains("type"))
                parseAnim(entry);
            else
                parseNode(entry, m_root);
        }
    }

private:
    void parseNode(const LayoutNode& entry, DrawingBase& parent)
    {
        DrawingBase* node = SceneLoader::loadUI(entry);
        finishOrDestroy(node, [&] {
            node->setVisible(false);
            m_root.setNodeInfo(
                *node, {optstring(field(entry.record(), "resourceId")), entry.flag("origVisible")});
            for (const LayoutNode& child : entry.children())
                parseNode(child, *node);
            if (!parent.addChild(node))
                entry.fail("its parent takes no child of this type");
        });
        if (!entry.flag("xyScale")) {
            node->setPixelPos({entry.number("x").value_or(0) * screenRatioX(),
                entry.number("y").value_or(0) * screenRatioY()});
        }
    }

    void parseAnim(const LayoutNode& entry)
    {
        const std::string type = checkstring(field(entry.record(), "type"));
        const AtomAnimKind* kind = AtomAnimKind::findByType(type);
        if (!kind)
            entry.fail("cannot find anim type: " + type);

        ClipOptions options{.delay = entry.number("delay").value_or(0), .setup = setupOf(*kind, entry)};
        if (const std::optional<std::string> id = optstring(field(entry.record(), "id")))
            options.node = AtomAnimLoader::findNode(m_root, *id);
        options.origVisible = options.node && m_root.getNodeInfo(*options.node).origVisible;
        // Properties apply in the order of their slots, which is thus that of the entries.
        if (kind->family != ClipFamily::Solid)
            options.setup.sequence = m_nextSequence++;
        m_root.addAnim(
            *AtomAnimClip::make(*kind, std::move(options)), field(entry.record(), "autoPlay") != false);
    }

    AtomAnimNode& m_root;
    int m_nextSequence = 0;
};

} // namespace

AtomAnimNode* AtomAnimLoader::loadFile(const std::string& file, std::string_view name)
{
    cacheFile(file);
    const AtomAnimTable& table = g_cacheFiles->at(file);
    return table.name == name ? load(LayoutNode(table.root, fileNameOf(file))) : nullptr;
}

void AtomAnimLoader::cacheFile(const std::string& file)
{
    if (!makeGlobal(g_cacheFiles).contains(file))
        g_cacheFiles->emplace(file, readTable(fileNameOf(file)));
}

AtomAnimNode* AtomAnimLoader::load(const LayoutNode& table)
{
    if (!table.record().is_object())
        return nullptr;
    auto* root = create<AtomAnimNode>();
    finishOrDestroy(root, [&] {
        SceneLoader::setBaseInfo(*root, table);
        TreeBuilder(*root).parseAnimNode(table);
    });
    return root;
}

DrawingBase* AtomAnimLoader::findNode(const AtomAnimNode& root, const std::string& id)
{
    return findBelow(root, root, id);
}

} // namespace gamehall
