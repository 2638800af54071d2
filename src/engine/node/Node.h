#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/base/Tag.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Action;
class Renderer;

// A node of the scene graph. Positions are in the parent's space, in points,
// origin bottom-left, y up. Children are kept ordered by z-order, then by order
// of arrival; children with a negative z-order are drawn under their parent.
// A node holds one reference to each child.
class Node : public Ref {
public:
    Node();
    ~Node() override;

    // A new autoreleased empty node.
    static Node* create();
    // Second-stage initialisation of a default-constructed node.
    virtual bool init();

    // --- hierarchy
    // Adds a child with z-order z and tag; a child re-added goes to the end of its z-order group.
    virtual void addChild(Node* child, int z, int tag);
    void addChild(Node* child, int z) { addChild(child, z, child ? child->_tag : kTagInvalid); }
    void addChild(Node* child) { addChild(child, child ? child->_zOrder : 0); }
    // Detaches a child; with cleanup its actions and schedules are stopped first.
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    // Gives a child a new z-order; it goes to the end of that z-order group.
    virtual void reorderChild(Node* child, int z);
    // Puts the children in drawing order now (they are otherwise sorted before the next use).
    void sortAllChildren();
    Node* getChildByTag(int tag) const;
    // The children in drawing order.
    const std::vector<Node*>& getChildren();
    size_t getChildrenCount() const { return _children.size(); }
    Node* getParent() const { return _parent; }

    // --- geometry
    virtual void setPosition(const Point& position);
    void setPosition(float x, float y) { setPosition(Point(x, y)); }
    // The position in the parent's space (derived classes may report another one).
    virtual const Point& getPosition();
    // The node's own position, whatever getPosition reports.
    const Point& getNodePosition() const { return _nodePosition; }
    // Anchor point in fractions of the content size (0.5, 0.5 is the centre).
    virtual void setAnchorPoint(const Point& anchor);
    const Point& getAnchorPoint() const { return _anchorPoint; }
    Point getAnchorPointInPoints() const;
    // When true the node's origin, not its anchor point, sits at its position
    // (scenes and layers); scaling and rotation still pivot on the anchor point.
    void ignoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return _ignoreAnchorPointForPosition; }
    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return _contentSize; }
    virtual void setScale(float scale);
    virtual void setScaleX(float scaleX);
    virtual void setScaleY(float scaleY);
    // The x scale (the uniform scale when both are equal).
    float getScale() const { return _nodeScaleX; }
    float getScaleX() const { return _nodeScaleX; }
    float getScaleY() const { return _nodeScaleY; }
    // Rotation in degrees, clockwise.
    virtual void setRotation(float degrees);
    float getRotation() const { return _nodeRotation; }
    virtual void setVisible(bool visible);
    virtual bool isVisible();
    int getZOrder() const { return _zOrder; }
    // Sets the z-order; a node with a parent moves to the end of its new z-order group (see reorderChild).
    void setZOrder(int z);
    int getTag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }

    // The content rectangle in the parent's space.
    Rect boundingBox();
    AffineTransform nodeToParentTransform() const;
    AffineTransform nodeToWorldTransform() const;
    AffineTransform worldToNodeTransform() const;
    Point convertToNodeSpace(const Point& worldPoint) const;
    Point convertToWorldSpace(const Point& nodePoint) const;

    // --- colour (drawn by the nodes that have pictures; plain nodes keep the values)
    virtual void setOpacity(uint8_t opacity);
    uint8_t getOpacity() const { return _opacity; }
    virtual void setColor(const Color3B& color);
    const Color3B& getColor() const { return _color; }
    // When enabled the node's opacity also fades its children (transitions fade whole scenes).
    void setCascadeOpacityEnabled(bool enabled) { _cascadeOpacity = enabled; }
    bool isCascadeOpacityEnabled() const { return _cascadeOpacity; }

    // --- life
    // The node became part of the running scene.
    virtual void onEnter();
    // The transition that brought the node's scene in has finished.
    virtual void onEnterTransitionDidFinish();
    // The transition that takes the node's scene away has started.
    virtual void onExitTransitionDidStart();
    // The node left the running scene.
    virtual void onExit();
    // Stops the node's and its children's actions and schedules.
    virtual void cleanup();
    bool isRunning() const { return _running; }

    // --- per frame
    // The frame hook called by scheduleUpdate() and by the framework's managers.
    virtual void update(float dt);
    // Calls update(dt) every frame while the node runs.
    void scheduleUpdate();
    void unscheduleUpdate();
    // Calls callback every interval seconds (0: every frame) under key while the node runs.
    void schedule(const std::string& key, std::function<void(float)> callback, float interval = 0.0f);
    void unschedule(const std::string& key);
    void unscheduleAllSelectors();
    void pauseSchedulerAndActions();
    void resumeSchedulerAndActions();

    // --- actions
    // Runs an action on this node; the action manager holds a reference to it.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag);
    unsigned numberOfRunningActions();

    // --- drawing
    // Draws the node, then its children, when visible; negative z-order children first.
    virtual void visit(Renderer* renderer, const AffineTransform& parentToWorld, float parentAlpha);
    // Draws the node itself with its node-to-world transform; the alpha is what the
    // ancestors' cascading opacity leaves (1 when none cascades).
    virtual void draw(Renderer* renderer, const AffineTransform& nodeToWorld, float parentAlpha);

protected:
    // Called when a child is added or removed; containers that mirror children override it.
    virtual void childrenChanged() {}
    // Makes the node cover the window, its origin at its position and its
    // anchor (for scaling and rotation) at its centre: what scenes and layers are.
    void coverWindow();

    Point _nodePosition;
    Point _anchorPoint;
    Size _contentSize;
    float _nodeScaleX = 1.0f;
    float _nodeScaleY = 1.0f;
    float _nodeRotation = 0.0f;
    bool _visible = true;
    bool _ignoreAnchorPointForPosition = false;
    int _zOrder = 0;
    int _tag = kTagInvalid;
    uint8_t _opacity = 255;
    Color3B _color;
    bool _cascadeOpacity = false;
    bool _running = false;

private:
    void insertChild(Node* child, int z);

    Node* _parent = nullptr;
    std::vector<Node*> _children;
    // When the node last arrived among its siblings; breaks z-order ties.
    unsigned long _orderOfArrival = 0;
    bool _reorderDirty = false;
};

}  // namespace engine
