#pragma once

// The ball-type numbers. 0 to 6 are the seven colours; a bonus ball reports
// kBallBonus, which matches any colour and is never offered to the player.
enum BallTypes {
    kBallBlack = 0,
    kBallBlue = 1,
    kBallGreen = 2,
    kBallPurple = 3,
    kBallRed = 4,
    kBallWhite = 5,
    kBallYellow = 6,
    kBallTrasparent = 7,
    // A mix ball that has not touched a ball yet.
    kBallMix = 8,
    // The piercing ball.
    kBallSpecial = 9,
    // The eight bonus kinds, also the numbers of their bonus effects.
    kBallBonusBlack = 10,
    kBallBonusBlue = 11,
    kBallBonusGreen = 12,
    kBallBonusPurple = 13,
    kBallBonusRed = 14,
    kBallBonusTrasparent = 15,
    kBallBonusWhite = 16,
    kBallBonusYellow = 17,
    // What the ball base class reports.
    kBallBase = 19,
    // The bonus effect of the leaf on the player's ball.
    kBallLeafEffect = 20,
    // The type every bonus ball reports: a wildcard in matching.
    kBallBonus = 24,
};

// The number of colours, kBallBlack to kBallYellow.
constexpr int kBallColours = 7;

// Whether a type is one of the seven colours.
constexpr bool isColourBall(int type) { return type >= kBallBlack && type <= kBallYellow; }
