#pragma once

#include "platform/render/Geometry.h"
#include "platform/render/RenderConstants.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace gamehall {
struct ProgramDefinition;
}

namespace gamehall::platform {

class Scene;
class SceneNode;
class TouchTarget;
struct Picture;
struct Property;

using Numbers = std::shared_ptr<const std::vector<double>>;
using ProgramData = std::variant<Numbers, std::shared_ptr<const Picture>>;

struct NodeImage {
    std::shared_ptr<const Picture> picture;
    /// Shown in place of the picture's own frame.
    std::optional<Rect> frame;
};

struct NineGrid {
    /// In the units of the picture.
    Insets source;
    Insets pixels;
};

/// All that decides how a node looks. Lengths are in pixels.
struct NodeState {
    Point position;
    Size size;
    bool screenRelative = false;
    /// a, b, c, d, tx, ty: takes the place of the position and of the properties that transform.
    std::optional<std::array<double, 6>> forcedMatrix;

    bool visible = true;
    Color color{255, 255, 255};
    double alpha = 1;
    std::optional<Rect> clip;
    /// By sequence number. A property that has ended is passed over.
    std::map<int, std::weak_ptr<const Property>> properties;

    std::map<int, NodeImage> images;
    int imageIndex = 0;
    std::optional<NineGrid> grid;

    Blend blend;
    /// A node without images is a mesh when it has a program and vertices.
    std::shared_ptr<const ProgramDefinition> program;
    Primitive primitive = Primitive::Triangles;
    std::map<std::string, ProgramData, std::less<>> programData;
    double lineWidth = 1;

    bool pickable = true;
    /// They must be cleared, or the node removed, before their target ends.
    TouchTarget* touchTarget = nullptr;
    TouchTarget* dragTarget = nullptr;
};

/// One node of the scene tree. Whoever made it owns it; its parent only refers to it.
class SceneNode : public std::enable_shared_from_this<SceneNode> {
public:
    /// The node is in no tree until it is given a parent.
    explicit SceneNode(Scene& scene);
    SceneNode(const SceneNode&) = delete;
    SceneNode& operator=(const SceneNode&) = delete;
    ~SceneNode();

    const NodeState& state() const { return m_state; }
    /// Counts as a change of the scene.
    NodeState& edit();

    /// Null takes the node out of the tree.
    void setParent(SceneNode* parent);
    const SceneNode* parent() const { return m_parent; }
    /// In drawing order.
    const std::vector<SceneNode*>& children() const { return m_children; }
    void setLevel(int level);

    void setMask(SceneNode* mask);
    const SceneNode* mask() const { return m_mask.lock().get(); }
    bool isMask() const { return m_maskedNodes > 0; }

    /// The sum of the positions up to the root. Properties do not count.
    Point screenOrigin() const;
    bool isWithin(const SceneNode& ancestor) const;

private:
    void joinSiblings();

    Scene& m_scene;
    NodeState m_state;
    SceneNode* m_parent = nullptr;
    std::vector<SceneNode*> m_children;
    int m_level = 0;
    uint64_t m_attachOrder = 0;
    uint64_t m_attachments = 0;
    std::weak_ptr<SceneNode> m_mask;
    int m_maskedNodes = 0;
};

} // namespace gamehall::platform
