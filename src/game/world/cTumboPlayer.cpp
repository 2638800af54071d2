/*
 * Collects points from the message bus and pays them into the shown score in steps, one per
 * update. Messages only raise _pending; update alone moves points on to _points. The ball and the
 * enabled flag live in the controller, which the player creates and deletes.
 */
#include "game/world/cTumboPlayer.h"

#include "frw/message/manager.h"
#include "frw/message/parameters.h"
#include "game/world/cTumboPlayerController.h"

namespace {

const char* const kChannel = "PLAYER";
constexpr unsigned kAddPoints = 0;

}  // namespace

cTumboPlayer::cTumboPlayer()
    : _controllerActive(1), _controller(new cTumboPlayerController()), _points(0), _pending(0) {
    if (frw::message::manager* bus = frw::message::manager::getInstance()) bus->registerListener(kChannel, this);
}

cTumboPlayer::~cTumboPlayer() {
    // Only this player's registration: another listener may hold the channel.
    if (frw::message::manager* bus = frw::message::manager::getInstance()) bus->unRegisterListener(this);
    delete _controller;
}

void cTumboPlayer::onMessage(unsigned int id, frw::message::parameters* params) {
    if (id != kAddPoints || !params || params->_ints.empty()) return;
    _pending += params->_ints.front();
}

void cTumboPlayer::update(float dt) {
    if (_controllerActive == 1) _controller->onUpdate(dt);
    // A negative sum also waits here and is set off against points that arrive later.
    if (_pending < 1) return;
    int step = 1;
    for (int candidate : {1000, 100, 10}) {
        // The test is strict: 250 pending goes down by 100, 100, then four tens, and the last 10
        // as ten ones.
        if (_pending > candidate) {
            step = candidate;
            break;
        }
    }
    _pending -= step;
    _points += step;
}

void cTumboPlayer::set(cTumboBall* ball) {
    // Off first, so that a null ball leaves the controller disabled.
    _controller->_enabled = false;
    if (ball) _controller->_enabled = true;
    _controller->set(ball);
}

void cTumboPlayer::enable() { _controller->_enabled = true; }

void cTumboPlayer::disable() { _controller->_enabled = false; }

cTumboBall* cTumboPlayer::getCurrentBall() const { return _controller->_ball; }
