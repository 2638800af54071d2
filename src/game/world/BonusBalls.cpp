/*
 * Gives each bonus ball its icon, effect number and bonus. Apart from the skull, which also bursts
 * balls directly, bonus() only sends messages, and the channel and number choose what the receiver
 * does. The ball itself travels as a pointer, so it must still exist when the message is handled.
 */
#include "game/world/BonusBalls.h"

#include "game/SoundTable.h"
#include "game/world/BallTypes.h"
#include "game/world/NodeBoard.h"
#include "game/world/cTumboBallsManager.h"
#include "game/world/detail/Notify.h"

BallBonusBlack::BallBonusBlack() : BallBonus("game/items/bonus_teschio.xml", "bonus_teschio", kBallBonusBlack) {}

void BallBonusBlack::bonus() {
    if (_node) {
        // Empty slots are skipped. A neighbour that is itself a skull may call dead() on this ball
        // in turn; BallBonus::dead() returns at once on that second call, which ends the chain.
        for (NodeBoard* n : _node->_neighbours) {
            if (n->_ball) n->_ball->dead(0.0f);
        }
    }
    if (_manager) _manager->destroySingleBall();
    worldnotify::playSound(kSoundSkullTaken);
    sendWithBall("BALLSMANAGER", 2);
}

BallBonusBlue::BallBonusBlue() : BallBonus("game/items/bonus_goccia.xml", "bonus_goccia", kBallBonusBlue) {}

void BallBonusBlue::bonus() { sendWithBall("BALLSMANAGER", 5); }

BallBonusGreen::BallBonusGreen() : BallBonus("game/items/bonus_foglia.xml", "bonus_foglia", kBallBonusGreen) {}

void BallBonusGreen::bonus() {
    // Two receivers are told, the game scene first, and both get the same ball.
    sendWithBall("GAMESCENE", 2);
    sendWithBall("BALLSMANAGER", 6);
}

BallBonusPurple::BallBonusPurple() : BallBonus("game/items/bonus_diamante.xml", "bonus_diamante", kBallBonusPurple) {}

void BallBonusPurple::bonus() { sendWithBall("BALLSMANAGER", 4); }

BallBonusRed::BallBonusRed() : BallBonus("game/items/bonus_cuore.xml", "bonus_cuore", kBallBonusRed) {}

void BallBonusRed::bonus() { sendWithBall("GAMESCENE", 25); }

BallBonusTrasparent::BallBonusTrasparent()
    : BallBonus("game/items/bonus_cuore.xml", "bonus_cuore", kBallBonusTrasparent) {}

void BallBonusTrasparent::bonus() { sendWithBall("BALLSMANAGER", 7); }

BallBonusWhite::BallBonusWhite() : BallBonus("game/items/bonus_picche.xml", "bonus_picche", kBallBonusWhite) {}

void BallBonusWhite::bonus() { sendWithBall("BALLSMANAGER", 9); }

BallBonusYellow::BallBonusYellow() : BallBonus("game/items/bonus_fiore.xml", "bonus_fiore", kBallBonusYellow) {}

void BallBonusYellow::bonus() { sendWithBall("BALLSMANAGER", 8); }
