#pragma once

#include "VeskEngine/core/Action.h"
#include "VeskEngine/core/Callback.h"
#include "VeskEngine/core/Constants.h"
#include "VeskEngine/core/Object.h"
#include "platform/render/Handle.h"

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gamehall {

namespace platform {
class SceneNode;
}
class AnimBase;
class DrawingBase;
class DrawingInput;
class PropBase;
class ResBase;

struct TouchEvent {
    FingerAction action = kFingerDown;
    /// On the screen, in layout units; a double click has pixels.
    double x = 0;
    double y = 0;
    /// The drawing on which the finger went down, and the one under it now (or null). Equal for a click.
    DrawingBase* first = nullptr;
    DrawingBase* current = nullptr;
};

struct AnimTiming {
    AnimMode mode = kAnimNormal;
    double duration = 0;
    double delay = 0;
};

/// `{0, 100}`; with `{}` the channel is not animated.
struct AnimRange {
    std::optional<double> start;
    std::optional<double> end;

    AnimRange operator*(double factor) const;
};

/// The animated values of a new property by channel (x, y or r, g, b), null where there is none. They belong
/// to the drawing and end with the property.
using PropAnims = std::array<AnimBase*, 4>;

/// A property with all that it needs. The slot that holds the record owns it.
struct PropRecord {
    PropRecord();
    PropRecord(PropRecord&&) noexcept;
    PropRecord& operator=(PropRecord&&) noexcept;
    ~PropRecord();

    std::vector<std::unique_ptr<ResBase>> res;
    std::vector<std::unique_ptr<AnimBase>> anim;
    std::unique_ptr<PropBase> prop;
};

struct FillParent {
    bool width = false;
    bool height = false;
};

/// The root of everything visible: a node of the drawing tree, placed in layout units by an alignment and
/// offsets inside its parent. A node without a parent is shown at the root and placed against the screen.
class DrawingBase : public Object {
public:
    /// An absent length keeps its value.
    using Length = std::optional<double>;
    using TouchCallback = Callback<bool(const TouchEvent&)>;

    ~DrawingBase() override;

    DrawingId getID() const { return m_handle.id(); }
    void setDebugName(std::string name = {}) { m_handle.debugName = std::move(name); }
    bool hasOwner() const override { return m_parent || Object::hasOwner(); }

    virtual void setAlign(Align align = kAlignTopLeft);
    Align getAlign() const { return m_align; }
    /// An offset leads away from the edge that the node is aligned to.
    virtual void setPos(Length x, Length y);
    void setPos(Point position) { setPos(position.x, position.y); }
    Point getPos() const;
    /// Where the alignment has put the node's top left corner in its parent.
    Point getUnalignPos() const;
    /// The top left corner on the screen.
    Point getAbsolutePos() const;
    /// Overrides the placement until the node is placed again.
    void setPixelPos(Point pixels);

    virtual void setSize(Length width, Length height);
    void setSize(Size size) { setSize(size.width, size.height); }
    virtual Size getSize() const;
    /// In pixels.
    Size getRealSize() const;
    virtual void setFillParent(bool fillWidth, bool fillHeight);
    FillParent getFillParent() const { return m_fillParent; }
    /// Takes the parent's size less the insets.
    virtual void setFillRegion(
        bool doFill, double left = 0, double top = 0, double right = 0, double bottom = 0);
    std::optional<Insets> getFillRegion() const { return m_fillRegion; }

    virtual Point convertPointToSurface(Point point) const;
    Point convertSurfacePointToView(Point point) const;
    /// Places the node against the screen, whatever its ancestors' positions and properties are.
    void setScreenRelative(bool enable);

    virtual void setColor(Color color);
    void setColor(std::optional<int> r, std::optional<int> g, std::optional<int> b);
    Color getColor() const { return m_color; }
    /// 0 is invisible and 1 opaque; a negative value switches it off.
    void setTransparency(double alpha);
    double getTransparency() const { return m_alpha; }
    virtual void setVisible(bool visible);
    /// The node's own flag, whatever those of its ancestors are.
    bool getVisible() const { return m_visible; }
    /// Siblings are drawn by rising level, then in the order in which they were attached.
    void setLevel(int level);
    int getLevel() const { return m_level; }
    /// Clips the subtree to a rectangle of the node's own space.
    virtual void setClip(bool enable, double x = 0, double y = 0, double width = 0, double height = 0);
    void setClipRes(const ResBase* res);
    /// A fixed scale about the top left corner, or about the middle. A negative factor mirrors.
    void setScale(double x, double y, bool isCenter = false);
    Point getScale() const { return m_scale; }

    void setName(std::string name) { m_name = std::move(name); }
    const std::string& getName() const { return m_name; }
    /// The names from the outermost ancestor down to this node.
    std::vector<std::string> getFullName() const;
    /// Nothing when `relativeRoot` is not an ancestor.
    std::optional<std::vector<std::string>> getRelativeName(const DrawingBase* relativeRoot) const;

    /// Takes the child from its former parent. A child of a destroyed node is destroyed.
    virtual bool addChild(DrawingBase* child);
    /// Without clean-up the child lives on at the root.
    virtual bool removeChild(DrawingBase* child, bool doCleanup = false);
    /// Without clean-up, returns the children, which live on at the root.
    virtual std::vector<DrawingBase*> removeAllChildren(bool doCleanup = true);
    void addToRoot();
    DrawingBase* addTo(DrawingBase* parent);
    /// Creates a node and attaches it: `m_title = add<Text>("Lobby")`.
    template <std::derived_from<DrawingBase> T, class... Args>
    T* add(Args&&... args)
    {
        T* child = create<T>(std::forward<Args>(args)...);
        addChild(child);
        return child;
    }
    /// Destroys the node, by way of its parent's removeChild().
    void removeSelf();
    void removeFromParent(bool doClean = true);

    DrawingBase* getParent() const { return m_parent; }
    /// A copy, in the order in which they were added.
    virtual std::vector<DrawingBase*> getChildren() const { return m_children; }
    /// Searches the direct children.
    virtual DrawingBase* getChildByName(std::string_view name) const;
    /// Searches the node itself and then its subtree, depth first.
    DrawingBase* getChildByName2(std::string_view name);
    /// getChildByName2() for a node that the layout must have: throws when there is no such T.
    template <std::derived_from<DrawingBase> T = DrawingBase>
    T* find(std::string_view name)
    {
        T* found = dynamic_cast<T*>(getChildByName2(name));
        if (!found)
            throwMissingNode(name);
        return found;
    }

    /// Touches pass through a node that is not pickable, and through its subtree.
    void setPickable(bool pickable);
    bool getPickable() const;
    /// A gesture belongs to the topmost touchable drawing on which the finger went down.
    void setEventTouch(TouchCallback callback);
    /// Hears the gestures that begin inside this node, also those that a descendant takes as touches.
    void setEventDrag(TouchCallback callback);
    void setEventDoubleClick(TouchCallback callback);
    void setEventFocus(Callback<void(FocusAction)> callback);
    void onEventFocus(FocusAction action);

    /// Starts the action and returns it. It runs until it removes itself, is stopped, or the node ends.
    ActionPtr runAction(ActionPtr action);
    /// Ignores null, and an action that does not run on this node.
    void stopAction(ActionPtr action);
    void stopAllAction();

    // A drawing holds one property for each sequence number. The addProp... operations change nothing, and
    // return null values, when the sequence is taken.
    PropAnims addPropColor(int sequence, AnimTiming timing, AnimRange r, AnimRange g, AnimRange b);
    AnimBase* addPropTransparency(int sequence, AnimTiming timing, double start, double end);
    PropAnims addPropTranslate(int sequence, AnimTiming timing, AnimRange x, AnimRange y);
    AnimBase* addPropRotate(int sequence, AnimTiming timing, double start, double end, Pivot pivot = {});
    PropAnims addPropScale(int sequence, AnimTiming timing, AnimRange x, AnimRange y, Pivot pivot = {});
    void addPropTranslateSolid(int sequence, double x, double y);
    void addPropRotateSolid(int sequence, double angle, Pivot pivot = {});
    void addPropScaleSolid(int sequence, double scaleX, double scaleY, Pivot pivot = {});

    /// Attaches a property that the caller keeps.
    bool addProp(const PropBase& prop, int sequence);
    /// Attaches the record's property and keeps the record; drops it when the sequence is taken.
    bool doAddProp(int sequence, PropRecord record);
    /// Makes one linear value for each range, as it stands, and attaches what `makeProp` makes of them.
    PropAnims addAnimProp(int sequence, AnimTiming timing, std::initializer_list<AnimRange> ranges,
        const std::function<std::unique_ptr<PropBase>(const PropAnims&)>& makeProp);
    /// True when no record holds the sequence.
    bool checkAddProp(int sequence) const { return !m_props.contains(sequence); }
    bool removeProp(int sequence);
    bool removePropByID(PropId id);

    /// The renderer's side of the drawing, for the adapters and effects of the engine.
    platform::SceneNode& sceneNode() const { return *m_node; }

protected:
    DrawingBase();
    void dtor() override;

    virtual bool setParent(DrawingBase* parent);
    virtual void reviseSize();
    virtual void revisePos();
    /// Works out the size and place, for a node that does so only when something first needs them.
    virtual void measure() {}
    void ensureMeasured() const { const_cast<DrawingBase*>(this)->measure(); }

    double m_width = 0;
    double m_height = 0;

private:
    [[noreturn]] void throwMissingNode(std::string_view name) const;
    bool fillsAnything() const { return m_fillParent.width || m_fillParent.height || m_fillRegion; }
    bool fillsBothWays() const { return m_fillParent.width && m_fillParent.height; }
    void leaveParent();
    DrawingInput& input();

    platform::Handle<DrawingId> m_handle;
    std::shared_ptr<platform::SceneNode> m_node;
    DrawingBase* m_parent = nullptr;
    std::vector<DrawingBase*> m_children;
    std::string m_name;

    Align m_align = kAlignTopLeft;
    Point m_offset;
    /// In pixels.
    Point m_placed;
    FillParent m_fillParent;
    std::optional<Insets> m_fillRegion;
    Point m_scale{1, 1};

    Color m_color{255, 255, 255};
    double m_alpha = 1;
    bool m_visible = true;
    int m_level = 0;

    std::map<int, PropRecord> m_props;
    std::vector<ActionPtr> m_actions;
    std::unique_ptr<DrawingInput> m_input;
};

} // namespace gamehall
