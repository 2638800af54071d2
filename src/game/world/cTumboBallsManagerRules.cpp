/*
 * Lays out the slots with their neighbour lists and works out which balls belong together, which
 * hang on a wall and which fall. For a snapping ball, the two findNearNodes calls choose the slot,
 * findNearSameNodes gathers the group, and checkAndDestroyNodes drops what a burst has cut off.
 * The group searches are recursive walks over _neighbours that use the maps passed in as their
 * memory of slots already seen.
 */
#include "game/world/cTumboBall.h"
#include "game/world/cTumboBallsManager.h"

#include "frw/math/exact.h"
#include "game/world/BallTypes.h"
#include "game/world/BoardGeometry.h"

#include <cmath>

// The board and the rules that work on groups of balls.

namespace {

// Slots nearer than this are neighbours; a snapping ball looks this far around the ball it hit.
constexpr float kNear = BoardGeometry::kNeighbourDistance;
// A slot with fewer neighbours lies on the rim.
constexpr size_t kInnerNeighbours = 5;

using frw::math::distance;

}  // namespace

// Neighbour lists and balls keep pointers into _nodes, so the vector must not change size after
// linking. A new call also drops the ball of every slot.
void cTumboBallsManager::computeBoard() {
    _nodes.clear();
    _nodes.resize(BoardGeometry::kSlotCount);
    for (int i = 0; i < BoardGeometry::kSlotCount; ++i) {
        NodeBoard& node = _nodes[static_cast<size_t>(i)];
        node._position = BoardGeometry::slotPosition(i);
        node._index = i;
        node._rim = BoardGeometry::isRimSlot(i);
    }
    linkNodes();
}

void cTumboBallsManager::linkNodes() {
    // Slots 0 and 1 must lie side by side, as their spacing sets the reach for the whole board: 31
    // apart would give 36.
    const float reach = distance(_nodes[0]._position, _nodes[1]._position) + 5.0f;
    for (NodeBoard& node : _nodes) {
        node._neighbours.clear();
        for (NodeBoard& other : _nodes) {
            if (&other != &node && distance(node._position, other._position) < reach) {
                node._neighbours.push_back(&other);
            }
        }
    }
    for (NodeBoard& node : _nodes) {
        if (node._neighbours.size() < kInnerNeighbours) node._rim = true;
    }
}

NodeBoard* cTumboBallsManager::getNode(int index) {
    if (index < 0 || static_cast<size_t>(index) >= _nodes.size()) return nullptr;
    return &_nodes[static_cast<size_t>(index)];
}

void cTumboBallsManager::findNearNodes(cTumboBall* hit, std::vector<NodeBoard*>& out) {
    const engine::Point at = hit->position();
    for (NodeBoard& node : _nodes) {
        // A removed ball is still owned by the manager, so its state can be read; its slot is
        // given up here, when a search next needs it.
        if (node._ball && node._ball->getState() == cTumboBall::kStateRemoved) node._ball = nullptr;
        if (node._ball) continue;
        if (distance(node._position, at) < kNear) out.push_back(&node);
    }
}

NodeBoard* cTumboBallsManager::findNearNodes(cTumboBall* ball, std::vector<NodeBoard*>* candidates) {
    if (!candidates) return nullptr;
    const engine::Point at = ball->position();
    NodeBoard* nearest = nullptr;
    float best = 100000.0f;
    for (NodeBoard* node : *candidates) {
        if (node->_ball) continue;
        const float d = distance(node->_position, at);
        if (d < best) {
            best = d;
            nearest = node;
        }
    }
    return nearest;
}

// Pass a fresh visited map for each question, since a slot in it is not entered again. A slot goes
// in before the recursion, which stops endless walks round a ring of balls.
bool cTumboBallsManager::checkNodeHaveWall(cTumboBall* ball, BallMap& visited) {
    if (ball->hasWall()) return true;
    NodeBoard* node = ball->getNodeBoard();
    if (!node) return false;
    for (NodeBoard* n : node->_neighbours) {
        cTumboBall* next = n->_ball;
        if (!next || visited.count(n) || next->isDeading()) continue;
        visited[n] = next;
        if (checkNodeHaveWall(next, visited)) return true;
    }
    return false;
}

// Colour and walls are not tested, so the group must already be known to be cut off. The starting
// ball gets in only when a placed neighbour leads back to it.
void cTumboBallsManager::killNodesAndChildren(cTumboBall* ball, BallMap& kill) {
    NodeBoard* node = ball->getNodeBoard();
    if (!node) return;
    for (NodeBoard* n : node->_neighbours) {
        cTumboBall* next = n->_ball;
        if (!next || !next->isPlaced() || kill.count(n)) continue;
        kill[n] = next;
        killNodesAndChildren(next, kill);
    }
}

void cTumboBallsManager::findNearSameNodes(cTumboBall* ball, BallMap& same, BallMap& other) {
    NodeBoard* node = ball->getNodeBoard();
    if (!node) return;
    // The type is that of the ball at hand, so a bonus ball joins a red group but does not extend
    // it: a second red ball behind it is not added from there.
    const int type = ball->getBallType();
    for (NodeBoard* n : node->_neighbours) {
        cTumboBall* next = n->_ball;
        if (!next || next == ball || same.count(n) || next->isDeading()) continue;
        const int nextType = next->getBallType();
        if (nextType == type || nextType == kBallBonus) {
            same[n] = next;
            findNearSameNodes(next, same, other);
        } else if (!next->hasWall()) {
            other[n] = next;
        }
    }
}

void cTumboBallsManager::checkAndDestroyNodes(BallMap& other) {
    BallMap kill;
    for (auto it = other.begin(); it != other.end();) {
        BallMap visited{{it->first, it->second}};
        if (checkNodeHaveWall(it->second, visited)) {
            it = other.erase(it);
            continue;
        }
        killNodesAndChildren(it->second, kill);
        ++it;
    }
    // Everything that falls goes at the same moment, later the more there is.
    const float fall = static_cast<float>(kill.size()) * 0.1f;
    for (auto& entry : kill) entry.second->setToDead(fall);
    // A cut-off ball with no neighbours is missing from kill, so it gets its call here.
    for (auto& entry : other) entry.second->setToDead(0.1f);
    BallMap alone;
    findsNodesAlone(alone);
    for (auto& entry : alone) entry.second->setToDead(0.0f);
}

void cTumboBallsManager::findsNodesAlone(BallMap& out) {
    for (NodeBoard& node : _nodes) {
        // A ball on the rim counts as held by its place alone.
        if (!node._ball || node._rim) continue;
        bool connected = false;
        for (NodeBoard* n : node._neighbours) {
            cTumboBall* neighbour = n->_ball;
            if (!neighbour || neighbour->isDead() || neighbour->isDeading()) continue;
            BallMap visited;
            if (checkNodeHaveWall(neighbour, visited)) {
                connected = true;
                break;
            }
        }
        if (!connected) out[&node] = node._ball;
    }
}

void cTumboBallsManager::destroySingleBall() {
    for (NodeBoard& node : _nodes) {
        if (node._ball && !node._rim && node._neighbours.empty()) node._ball->dead(0.0f);
    }
}
