/*
 * Gives each colour its own subclass of cTumboBall whose getBallType() returns one fixed constant,
 * so code holding a ball through the base class can ask for its colour. The classes add no state,
 * and all other behaviour comes from the base.
 */
#pragma once

#include "game/world/BallTypes.h"
#include "game/world/cTumboBall.h"

// The seven colour balls: each only names its colour.

class BallBlack : public cTumboBall {
public:
    int getBallType() override { return kBallBlack; }
};

class BallBlue : public cTumboBall {
public:
    int getBallType() override { return kBallBlue; }
};

class BallGreen : public cTumboBall {
public:
    int getBallType() override { return kBallGreen; }
};

class BallPurple : public cTumboBall {
public:
    int getBallType() override { return kBallPurple; }
};

class BallRed : public cTumboBall {
public:
    int getBallType() override { return kBallRed; }
};

class BallWhite : public cTumboBall {
public:
    int getBallType() override { return kBallWhite; }
};

class BallYellow : public cTumboBall {
public:
    int getBallType() override { return kBallYellow; }
};
