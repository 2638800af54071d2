/*
 * Runs one level, from placing its balls to its end. Balls enter _balls through createball, attach
 * or addRandomBall and stay there until clear releases them, while the slots hold plain pointers
 * to them. update is a state machine that feeds the water, notices a cleared board and works
 * through the queue that gameover fills. Bonus messages reach onMessage, which acts at once or
 * leaves a request in _mix and _specialCount for the next addRandomBall.
 */
#include "game/world/cTumboBallsManager.h"

#include "frw/math/exact.h"
#include "frw/math/random.h"
#include "frw/message/manager.h"
#include "frw/message/parameters.h"
#include "game/world/BallFactory.h"
#include "game/world/BallTypes.h"
#include "game/world/cTumboBall.h"
#include "game/world/detail/Notify.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace {

const char* const kChannel = "BALLSMANAGER";
const engine::Point kCentre(160.0f, 240.0f);
// The bomb's reach around the bonus ball.
constexpr float kBombReach = 36.0f;
constexpr float kGameOverStep = 0.05f;
constexpr float kLevelEndWait = 2.0f;
constexpr int kDiamondPoints = 5000;

// "GAMESCENE" ids that announce each bonus message (2 to 9) to the scene; 0: none.
constexpr unsigned kAnnouncements[] = {0, 0, 21, 22, 23, 28, 24, 25, 26, 27};

using frw::math::distance;

}  // namespace

cTumboBallsManager::cTumboBallsManager(frw::res::manager* resources, frw::res::managerBatch* batch)
    : _failed(false),
      _stepTimer(0.0f),
      _state(kStatePlaying),
      _mix(false),
      _mixCount(0),
      _specialCount(0),
      _endTimer(0.0f),
      _resources(resources),
      _batch(batch) {
    if (frw::message::manager* bus = frw::message::manager::getInstance()) bus->registerListener(kChannel, this);
    computeBoard();
}

cTumboBallsManager::~cTumboBallsManager() {
    if (frw::message::manager* bus = frw::message::manager::getInstance()) {
        // Another manager may have taken the channel since then; its registration must stay, so
        // only our own is removed.
        if (bus->getListener(kChannel) == this) bus->unRegisterListener(kChannel);
    }
    clear();
}

void cTumboBallsManager::clear() {
    // The board lets go of the balls first, so that none of them reaches into it while going.
    for (cTumboBall* ball : _balls) ball->setNodeBoard(nullptr);
    for (cTumboBall* ball : _balls) {
        ball->pop();
        ball->release();
    }
    _balls.clear();
    // The queue and the slots hold plain pointers, which would dangle once the balls are released.
    _gameover.clear();
    for (NodeBoard& node : _nodes) node._ball = nullptr;
}

// The slot must be free, because its ball pointer is overwritten unread. A null result leaves the
// board and the list unchanged.
cTumboBall* cTumboBallsManager::createball(frw::res::manager* resources, frw::res::managerBatch* batch, const char* key,
                                           NodeBoard* node) {
    if (!node) return nullptr;
    cTumboBall* ball = BallFactory::createBallForKey(key);
    if (!ball) return nullptr;
    ball->onCreate(resources, batch);
    ball->setPosition(node->_position.x, node->_position.y);
    ball->setNodeBoard(node);
    node->_ball = ball;
    attach(ball);
    return ball;
}

// Duplicates are not checked: a ball attached twice is released twice by clear. addRandomBall
// already lists the ball it returns.
void cTumboBallsManager::attach(cTumboBall* ball) {
    ball->attachToManager(this);
    _balls.push_back(ball);
}

cTumboBall* cTumboBallsManager::addRandomBall() {
    // A set keeps each colour once, so nine red balls and one blue give both the same chance.
    std::set<int> colours;
    for (cTumboBall* ball : _balls) {
        if (ball->isPlaced() && ball->getBallType() != kBallBonus) colours.insert(ball->getBallType());
    }
    if (colours.empty()) return nullptr;
    // From the generator's high bits: its low bits alternate, so a range of two
    // colours would give the same colour draw after draw.
    const int count = static_cast<int>(colours.size());
    // With 3 colours, a draw of 0.7 gives 2.1 and so index 2; the min holds the index at 2 should
    // Float return 1.
    const int pick = std::min(count - 1, static_cast<int>(frw::math::random::Float() * static_cast<float>(count)));
    const int candidate = *std::next(colours.begin(), pick);
    cTumboBall* ball = nullptr;
    // A special ball goes first and cancels a waiting mix. The request is spent even if the
    // factory returns null.
    if (_specialCount >= 1) {
        --_specialCount;
        _mix = false;
        ball = BallFactory::createBallOfType(kBallSpecial);
    } else if (_mix) {
        if (--_mixCount <= 0) _mix = false;
        ball = BallFactory::createBallOfType(kBallMix);
    }
    // A kind this game cannot make yet gives the colour drawn.
    if (!ball) ball = BallFactory::createBallOfType(candidate);
    if (!ball) return nullptr;
    _balls.push_back(ball);
    ball->onCreate(_resources, _batch);
    ball->show();
    ball->attachToManager(this);
    return ball;
}

void cTumboBallsManager::startIntro() {
    float delay = 0.5f;
    for (cTumboBall* ball : _balls) {
        ball->intro(delay);
        delay += 0.1f;
    }
}

bool cTumboBallsManager::isIntro() {
    return std::any_of(_balls.begin(), _balls.end(), [](cTumboBall* ball) { return !ball->isPlaced(); });
}

void cTumboBallsManager::updateBalls(float dt) {
    for (cTumboBall* ball : _balls) ball->onUpdate(dt);
}

void cTumboBallsManager::update(float dt) {
    switch (_state) {
        case kStatePlaying: {
            if (_failed) return;
            // Bonus balls and balls not yet placed do not keep the level going. With no ball
            // placed the test is false too, so an update before the first coloured ball is placed
            // ends the level.
            const bool coloured = std::any_of(_balls.begin(), _balls.end(), [](cTumboBall* ball) {
                return ball->isPlaced() && ball->getBallType() != kBallBonus;
            });
            if (coloured) {
                _water.update(dt);
            } else {
                _state = kStateLevelEnd;
                _endTimer = kLevelEndWait;
            }
            return;
        }
        case kStateGameOverRequested:
            _state = kStateGameOver;
            _stepTimer = kGameOverStep;
            return;
        case kStateGameOver:
            if (_gameover.empty()) {
                _state = kStateGameOverDone;
                return;
            }
            // With frames of 0.02 s the timer runs 0.03, 0.01, -0.01, so a ball stops on every
            // third frame. A long frame still stops only one.
            _stepTimer -= dt;
            if (_stepTimer >= 0.0f) return;
            _stepTimer = kGameOverStep;
            {
                cTumboBall* ball = _gameover.front().ball;
                _gameover.erase(_gameover.begin());
                ball->gameover();
            }
            return;
        case kStateLevelEnd:
            _endTimer -= dt;
            if (_endTimer >= 0.0f) return;
            // The state changes before the message goes out, so a listener that asks isDone
            // already gets true.
            _state = kStateDone;
            worldnotify::send("GAMESCENE", 7);
            return;
        default:
            return;
    }
}

void cTumboBallsManager::gameover() {
    _gameover.clear();
    // Every listed ball is queued, placed or not; a second call starts the sequence afresh.
    for (cTumboBall* ball : _balls) _gameover.push_back({ball, distance(ball->position(), kCentre)});
    std::stable_sort(_gameover.begin(), _gameover.end(),
                     [](const gameover_ball& a, const gameover_ball& b) { return a.distance < b.distance; });
    _state = kStateGameOverRequested;
}

bool cTumboBallsManager::isOurBall(const cTumboBall* ball) const {
    return ball && std::find(_balls.begin(), _balls.end(), ball) != _balls.end();
}

cTumboBall* cTumboBallsManager::bonusBall(frw::message::parameters* params) const {
    if (!params || params->_pointers.empty()) return nullptr;
    // Only a ball of this board: the pointer travelled through the bus.
    auto* ball = static_cast<cTumboBall*>(params->_pointers.front());
    // The test compares addresses only, so the pointer is not followed before it is found on the
    // list.
    return isOurBall(ball) ? ball : nullptr;
}

void cTumboBallsManager::onMessage(unsigned id, frw::message::parameters* params) {
    if (id >= std::size(kAnnouncements) || kAnnouncements[id] == 0) return;
    // The scene is told even when no source ball is found; message 7 does nothing more.
    worldnotify::send("GAMESCENE", kAnnouncements[id]);
    cTumboBall* source = bonusBall(params);
    switch (id) {
        case 2:
            if (source) bomb(source);
            return;
        case 3:
            // The count is set, not added to: a second message after one mix ball gives 3, not 5.
            _mix = true;
            _mixCount = 3;
            return;
        case 4:
            if (source) {
                const engine::Point at = source->position();
                frw::message::parameters points;
                points << kDiamondPoints << at.x << at.y;
                worldnotify::send("PLAYER", 0, &points);
                worldnotify::send("GAMESCENE", 5, &points);
            }
            return;
        case 5:
            if (!_water.isShow()) _water.show(_resources);
            return;
        case 6:
            _specialCount = std::max(_specialCount, 1);
            return;
        case 8:
            miceRunAway();
            return;
        case 9:
            _mix = true;
            _mixCount = 1;
            return;
        default:
            return;
    }
}

void cTumboBallsManager::bomb(cTumboBall* source) {
    const engine::Point at = source->position();
    for (cTumboBall* ball : _balls) {
        // The bonus ball is at distance 0 from itself, so it goes too if placed; one at exactly 36
        // stays.
        if (ball->isPlaced() && distance(ball->position(), at) < kBombReach) ball->setToDead(0.0f);
    }
}

void cTumboBallsManager::miceRunAway() {
    const auto carriesMouse = [](cTumboBall* ball) { return ball->isPlaced() && ball->hasMouse(); };
    // Counted once, before the loop: passes with about an even chance per ball repeat until
    // setToDead has been called as many times as there were mice.
    long left = std::count_if(_balls.begin(), _balls.end(), carriesMouse);
    while (left > 0) {
        for (cTumboBall* ball : _balls) {
            if (!carriesMouse(ball) || frw::math::random::Range(0, 100) <= 50) continue;
            ball->setToDead(0.0f);
            --left;
        }
    }
    BallMap alone;
    findsNodesAlone(alone);
    for (auto& entry : alone) entry.second->setToDead(0.3f);
}
