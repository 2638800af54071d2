/*
 * Holds the scene tree: who owns whom, where each node sits, when it runs and in which order it is
 * drawn. Adding or reordering children only marks the list dirty, and the sort waits until the
 * ordered list is asked for. Enter and exit hooks travel down the tree and switch each node's
 * schedules and actions between running and paused. Drawing also goes down from the root, passing
 * on the accumulated transform and alpha. Scheduler and action manager are reached through the
 * director and know a node by its address.
 */
#include "engine/node/Node.h"

#include "engine/action/ActionManager.h"
#include "engine/director/Director.h"
#include "engine/sched/Scheduler.h"

#include <algorithm>

namespace engine {

namespace {

// Shared by all nodes so that a node moved between parents still sorts after
// the ones that were there first.
unsigned long g_nextArrival = 1;

// Shares the key space of schedule(), so unscheduleUpdate also drops a callback the user
// registered under this name.
const char* const kUpdateKey = "update";

}  // namespace

Node::Node() = default;

// The scheduler and action manager are told first, so that neither calls a destroyed node. A child
// that someone else still holds outlives its parent, hence the cleared parent pointer.
Node::~Node() {
    Director* director = Director::getInstance();
    director->getScheduler()->unscheduleAllForTarget(this);
    director->getActionManager()->removeAllActionsFromTarget(this);
    for (Node* child : _children) {
        child->_parent = nullptr;
        child->release();
    }
}

Node* Node::create() {
    Node* node = new Node();
    node->init();
    node->autorelease();
    return node;
}

bool Node::init() { return true; }

void Node::insertChild(Node* child, int z) {
    child->_zOrder = z;
    child->_orderOfArrival = g_nextArrival++;
    _children.push_back(child);
    _reorderDirty = true;
}

// A child that already has a parent is ignored, so moving a node means removing it from the old
// parent first.
void Node::addChild(Node* child, int z, int tag) {
    if (!child || child == this || child->_parent) return;
    child->retain();
    child->_tag = tag;
    child->_parent = this;
    insertChild(child, z);
    childrenChanged();
    // A running parent has had its own enter hooks, so the newcomer gets both at once. Otherwise
    // the child waits for the parent's onEnter.
    if (_running) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

// The exit hooks and cleanup run while the child is still attached and can reach its parent. The
// release comes last because it may destroy the child. Without cleanup, schedules and actions stay
// registered, paused by onExit, and resume if the node enters again.
void Node::removeChild(Node* child, bool cleanup) {
    if (!child) return;
    auto it = std::find(_children.begin(), _children.end(), child);
    if (it == _children.end()) return;
    if (_running) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup) child->cleanup();
    child->_parent = nullptr;
    _children.erase(it);
    childrenChanged();
    child->release();
}

void Node::removeChildByTag(int tag, bool cleanup) { removeChild(getChildByTag(tag), cleanup); }

// Each child goes through the virtual removeChild; an override must really take it out, or the
// loop never ends.
void Node::removeAllChildren(bool cleanup) {
    while (!_children.empty()) removeChild(_children.back(), cleanup);
}

// This may drop the last reference, so a caller without its own must not touch the node
// afterwards.
void Node::removeFromParent(bool cleanup) {
    if (_parent) _parent->removeChild(this, cleanup);
}

// A fresh arrival number is given even when z stays the same, which moves the child in front of
// its equals.
void Node::reorderChild(Node* child, int z) {
    auto it = std::find(_children.begin(), _children.end(), child);
    if (it == _children.end()) return;
    child->_zOrder = z;
    child->_orderOfArrival = g_nextArrival++;
    _reorderDirty = true;
}

void Node::setZOrder(int z) {
    // Through the parent, so that its children stay sorted for drawing.
    if (_parent) {
        _parent->reorderChild(this, z);
    } else {
        _zOrder = z;
    }
}

// Children with (z, arrival) of (0, 5), (-1, 9) and (0, 2) end up as (-1, 9), (0, 2), (0, 5).
void Node::sortAllChildren() {
    if (!_reorderDirty) return;
    std::stable_sort(_children.begin(), _children.end(), [](const Node* a, const Node* b) {
        if (a->_zOrder != b->_zOrder) return a->_zOrder < b->_zOrder;
        return a->_orderOfArrival < b->_orderOfArrival;
    });
    _reorderDirty = false;
}

// Looks at direct children only. The invalid tag is the default of untagged nodes, so it matches
// none of them.
Node* Node::getChildByTag(int tag) const {
    if (tag == kTagInvalid) return nullptr;
    for (Node* child : _children) {
        if (child->_tag == tag) return child;
    }
    return nullptr;
}

// The result is the live list, not a copy: code that may add or remove children while walking it
// must copy it first, as the enter and exit hooks do.
const std::vector<Node*>& Node::getChildren() {
    sortAllChildren();
    return _children;
}

void Node::setPosition(const Point& position) { _nodePosition = position; }

const Point& Node::getPosition() { return _nodePosition; }

void Node::setAnchorPoint(const Point& anchor) { _anchorPoint = anchor; }

Point Node::getAnchorPointInPoints() const {
    return {_anchorPoint.x * _contentSize.width, _anchorPoint.y * _contentSize.height};
}

void Node::ignoreAnchorPointForPosition(bool ignore) { _ignoreAnchorPointForPosition = ignore; }

void Node::setContentSize(const Size& size) { _contentSize = size; }

// The window size is read once, at this call.
void Node::coverWindow() {
    setContentSize(Director::getInstance()->getWinSize());
    setAnchorPoint(Point(0.5f, 0.5f));
    ignoreAnchorPointForPosition(true);
}

void Node::setScale(float scale) {
    _nodeScaleX = scale;
    _nodeScaleY = scale;
}

void Node::setScaleX(float scaleX) { _nodeScaleX = scaleX; }

void Node::setScaleY(float scaleY) { _nodeScaleY = scaleY; }

void Node::setRotation(float degrees) { _nodeRotation = degrees; }

void Node::setVisible(bool visible) { _visible = visible; }

bool Node::isVisible() { return _visible; }

// Rotation can make any corner the outermost one, so all four are compared. A 100 x 50 node with
// anchor (0, 0) at the origin, turned 90 degrees clockwise, gives x 0, y -100, width 50, height
// 100.
Rect Node::boundingBox() {
    const AffineTransform t = nodeToParentTransform();
    const Point corners[4] = {t.apply({0, 0}), t.apply({_contentSize.width, 0}), t.apply({0, _contentSize.height}),
                              t.apply({_contentSize.width, _contentSize.height})};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Point& p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

// The step concatenated last acts on a point first: shift by the anchor, scale, rotate, then move
// into place. With size 100 x 50, anchor (0.5, 0.5), position (10, 20) and scale 2, the corner (0,
// 0) becomes (-50, -25), then (-100, -50), then (-90, -30).
AffineTransform Node::nodeToParentTransform() const {
    const Point anchor = getAnchorPointInPoints();
    Point origin = _nodePosition;
    // Adding the anchor back makes up for the final shift, so an unscaled, unrotated node has its
    // origin exactly at its position.
    if (_ignoreAnchorPointForPosition) origin = origin + anchor;
    AffineTransform t = AffineTransform::translation(origin.x, origin.y);
    if (_nodeRotation != 0.0f) t = t.concat(AffineTransform::rotationClockwise(_nodeRotation));
    if (_nodeScaleX != 1.0f || _nodeScaleY != 1.0f) t = t.concat(AffineTransform::scaling(_nodeScaleX, _nodeScaleY));
    if (anchor.x != 0.0f || anchor.y != 0.0f) t = t.concat(AffineTransform::translation(-anchor.x, -anchor.y));
    return t;
}

AffineTransform Node::nodeToWorldTransform() const {
    AffineTransform t = nodeToParentTransform();
    for (const Node* p = _parent; p; p = p->_parent) t = p->nodeToParentTransform().concat(t);
    return t;
}

// Needs non-zero scales on the node and all its ancestors, as a flattened transform has no
// inverse.
AffineTransform Node::worldToNodeTransform() const { return nodeToWorldTransform().inverse(); }

Point Node::convertToNodeSpace(const Point& worldPoint) const { return worldToNodeTransform().apply(worldPoint); }

Point Node::convertToWorldSpace(const Point& nodePoint) const { return nodeToWorldTransform().apply(nodePoint); }

void Node::setOpacity(uint8_t opacity) { _opacity = opacity; }

void Node::setColor(const Color3B& color) { _color = color; }

void Node::onEnter() {
    // Children may remove themselves or siblings while entering.
    const std::vector<Node*> children = getChildren();
    // The extra references keep a removed child alive until the loop is over, and the parent check
    // skips it.
    for (Node* child : children) child->retain();
    for (Node* child : children) {
        if (child->_parent == this) child->onEnter();
    }
    for (Node* child : children) child->release();
    // The node's own schedules and actions resume only after its children have entered.
    resumeSchedulerAndActions();
    _running = true;
}

void Node::onEnterTransitionDidFinish() {
    const std::vector<Node*> children = getChildren();
    for (Node* child : children) child->retain();
    for (Node* child : children) {
        if (child->_parent == this) child->onEnterTransitionDidFinish();
    }
    for (Node* child : children) child->release();
}

void Node::onExitTransitionDidStart() {
    const std::vector<Node*> children = getChildren();
    for (Node* child : children) child->retain();
    for (Node* child : children) {
        if (child->_parent == this) child->onExitTransitionDidStart();
    }
    for (Node* child : children) child->release();
}

void Node::onExit() {
    // The reverse of onEnter: the node pauses itself before its children leave.
    pauseSchedulerAndActions();
    _running = false;
    const std::vector<Node*> children = getChildren();
    for (Node* child : children) child->retain();
    for (Node* child : children) {
        if (child->_parent == this) child->onExit();
    }
    for (Node* child : children) child->release();
}

// Removes schedules and actions for good, where onExit only pauses them.
void Node::cleanup() {
    stopAllActions();
    unscheduleAllSelectors();
    for (Node* child : _children) child->cleanup();
}

void Node::update(float) {}

void Node::scheduleUpdate() {
    // The lambda calls the virtual update, so a subclass only overrides it. Capturing this is
    // sound because the destructor unschedules the node.
    schedule(kUpdateKey, [this](float dt) { update(dt); });
}

void Node::unscheduleUpdate() { unschedule(kUpdateKey); }

void Node::schedule(const std::string& key, std::function<void(float)> callback, float interval) {
    // A node that is not running registers its callback paused; onEnter resumes it. Actions follow
    // the same rule.
    Director::getInstance()->getScheduler()->schedule(this, key, std::move(callback), interval, !_running);
}

void Node::unschedule(const std::string& key) { Director::getInstance()->getScheduler()->unschedule(this, key); }

void Node::unscheduleAllSelectors() { Director::getInstance()->getScheduler()->unscheduleAllForTarget(this); }

void Node::pauseSchedulerAndActions() {
    Director::getInstance()->getScheduler()->pauseTarget(this);
    Director::getInstance()->getActionManager()->pauseTarget(this);
}

void Node::resumeSchedulerAndActions() {
    Director::getInstance()->getScheduler()->resumeTarget(this);
    Director::getInstance()->getActionManager()->resumeTarget(this);
}

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    Director::getInstance()->getActionManager()->addAction(action, this, !_running);
    return action;
}

void Node::stopAllActions() { Director::getInstance()->getActionManager()->removeAllActionsFromTarget(this); }

void Node::stopAction(Action* action) { Director::getInstance()->getActionManager()->removeAction(action); }

void Node::stopActionByTag(int tag) { Director::getInstance()->getActionManager()->removeActionByTag(tag, this); }

Action* Node::getActionByTag(int tag) { return Director::getInstance()->getActionManager()->getActionByTag(tag, this); }

unsigned Node::numberOfRunningActions() {
    return Director::getInstance()->getActionManager()->numberOfRunningActionsInTarget(this);
}

// An invisible node skips its whole subtree. Children are walked in place, so drawing code must
// not add or remove any here.
void Node::visit(Renderer* renderer, const AffineTransform& parentToWorld, float parentAlpha) {
    if (!isVisible()) return;
    const AffineTransform toWorld = parentToWorld.concat(nodeToParentTransform());
    // With cascading on, opacity 51 under a parent alpha of 0.5 leaves the children 0.1.
    const float childAlpha = _cascadeOpacity ? parentAlpha * (_opacity / 255.0f) : parentAlpha;
    const std::vector<Node*>& children = getChildren();
    size_t i = 0;
    // Sorting puts negative z-orders first, so this loop stops at the first child that belongs
    // above the node and the last loop goes on from there.
    for (; i < children.size() && children[i]->_zOrder < 0; ++i) children[i]->visit(renderer, toWorld, childAlpha);
    // The node gets the parent's alpha, not the children's: draw applies its own opacity, which
    // would otherwise count twice.
    draw(renderer, toWorld, parentAlpha);
    for (; i < children.size(); ++i) children[i]->visit(renderer, toWorld, childAlpha);
}

void Node::draw(Renderer*, const AffineTransform&, float) {}

}  // namespace engine
