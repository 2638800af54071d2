#pragma once

#include "game/world/BallBonus.h"

// The eight bonus balls. Each names its icon and bonus effect and does its
// bonus when it bursts; every message it sends carries the ball itself as a
// pointer parameter. Each constructor names the kind's icon and effect;
// bonus() is what the kind does when it bursts.

// The skull: a bomb that bursts the balls around it (setting off any bonus
// among them) and every resting ball within 36 points.
class BallBonusBlack : public BallBonus {
public:
    BallBonusBlack();
    void bonus() override;
};

// The drop: water fills the hole, which then swallows balls instead of losing the level.
class BallBonusBlue : public BallBonus {
public:
    BallBonusBlue();
    void bonus() override;
};

// The leaf: the player's ball is used up and the next one is the special ball.
class BallBonusGreen : public BallBonus {
public:
    BallBonusGreen();
    void bonus() override;
};

// The diamond: 5000 points, shown at the ball.
class BallBonusPurple : public BallBonus {
public:
    BallBonusPurple();
    void bonus() override;
};

// The red heart: five more seconds, told to the game scene.
class BallBonusRed : public BallBonus {
public:
    BallBonusRed();
    void bonus() override;
};

// The clear heart: five more seconds, through the balls manager.
class BallBonusTrasparent : public BallBonus {
public:
    BallBonusTrasparent();
    void bonus() override;
};

// The spades: the next player ball is a mix ball.
class BallBonusWhite : public BallBonus {
public:
    BallBonusWhite();
    void bonus() override;
};

// The flower: the mice run away, their balls burst, and balls left alone fall.
class BallBonusYellow : public BallBonus {
public:
    BallBonusYellow();
    void bonus() override;
};
