#pragma once

class cTumboBall;

// Which ball class stands behind a level-file key or a ball type. The balls
// are new, not yet created (onCreate), and owned by the caller.
namespace BallFactory {

// The ball of a level-file key ("sfera_nera" ... ), or null for a key
// without a ball of this game.
cTumboBall* createBallForKey(const char* key);
// A new ball of a type (BallTypes), or null for a type without a class.
cTumboBall* createBallOfType(int type);

}  // namespace BallFactory
