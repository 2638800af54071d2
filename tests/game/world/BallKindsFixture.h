#pragma once
// The real board of the play-field tests with the ball kinds of the bonuses:
// places them on slots as the level loader does, brings them in as player
// balls, and runs frames with the frame tick the bonus effects follow.

#include "frw/callback/manager.h"
#include "frw/math/random.h"
#include "game/world/BoardFixture.h"

#include <functional>

namespace kindstest {

class BallKindsFixture : public boardtest::BoardFixture {
protected:
    // A new ball of any class on a slot, created, linked and attached as the
    // balls manager's createball does, then set up as the level loader does.
    template <class Ball>
    Ball* place(int slot) {
        return placeBall(new Ball(), slot);
    }
    template <class Ball>
    Ball* placeBall(Ball* ball, int slot) {
        NodeBoard* node = _board->getNode(slot);
        ball->onCreate(_layer, _atlas);
        ball->setPosition(node->_position.x, node->_position.y);
        ball->setNodeBoard(node);
        node->_ball = ball;
        _board->attach(ball);
        ball->setStatic();
        ball->prepareIntro();
        if (node->_rim) ball->haveWall();
        return ball;
    }
    // A colour ball from the level file's key, with or without a mouse.
    cTumboBall* putWithMouse(const char* key, int slot, bool mouse) {
        seedNextFloat([mouse](float f) { return mouse ? f < 0.3f : f >= 0.3f; });
        return put(key, slot);
    }
    // A new player ball of any class at the centre, faded in and in play.
    template <class Ball>
    Ball* comeUp() {
        auto* ball = new Ball();
        ball->onCreate(_layer, _atlas);
        ball->show();
        _board->attach(ball);
        for (int i = 0; i < 120 && !ball->isPlay(); ++i) play();
        EXPECT_TRUE(ball->isPlay());
        return ball;
    }
    // Flies every level ball to its slot as the game scene does: the board's
    // own step (which would find no ball resting yet and end the level)
    // starts only once they are all placed.
    void settle() {
        _board->startIntro();
        for (int i = 0; i < 6000 && _board->isIntro(); ++i) {
            frw::callback::manager::BeforeUpdate()->dispatch(boardtest::kFrame);
            CollisionManager::getSingleton()->update(boardtest::kFrame);
            bus()->onUpdate(boardtest::kFrame);
            _layer->update(boardtest::kFrame);
            _board->updateBalls(boardtest::kFrame);
        }
        ASSERT_FALSE(_board->isIntro());
        play(2);
        _player.messages.clear();
        _scene.messages.clear();
    }
    // One frame of the game: the frame tick, then physics, bus, layers and board.
    void play(float dt = boardtest::kFrame) {
        frw::callback::manager::BeforeUpdate()->dispatch(dt);
        frame(dt);
    }
    void play(int frames) {
        for (int i = 0; i < frames; ++i) play();
    }
    // Frames until done() holds (at most limit); true when it did.
    bool playUntil(const std::function<bool()>& done, int limit = 6000) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            play();
        }
        return done();
    }
    // Puts the game's random sequence where its next Float() satisfies wanted.
    static void seedNextFloat(const std::function<bool(float)>& wanted) {
        for (uint32_t seed = 1;; seed += 7919) {
            frw::math::random::_state = seed;
            const float next = frw::math::random::Float();
            frw::math::random::_state = seed;
            if (wanted(next)) return;
        }
    }
};

}  // namespace kindstest
