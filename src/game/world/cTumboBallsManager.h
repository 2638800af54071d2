#pragma once

#include "frw/callback/listener.h"
#include "frw/message/listener.h"
#include "game/world/NodeBoard.h"
#include "game/world/Water.h"

#include <list>
#include <map>
#include <vector>

class cTumboBall;

namespace frw {
namespace res {
class manager;
class managerBatch;
}  // namespace res
}  // namespace frw

// The board and the balls of one level. Builds the 111 slots, creates the
// level's balls and each new player ball (always of a colour still on the
// board), runs the rules on groups of balls (what bursts, what falls, what is
// left alone), carries out the bonus messages of "BALLSMANAGER", decides that
// a level is cleared and plays the game-over sequence. Owns its balls until it
// is destroyed, also after they have burst.
class cTumboBallsManager : public frw::message::listener, public frw::callback::listener {
public:
    // Balls connected to a group, by slot; iterated in board order.
    using BallMap = std::map<NodeBoard*, cTumboBall*>;

    // A ball of the game-over sequence with its distance from the centre.
    struct gameover_ball {
        cTumboBall* ball;
        float distance;
    };

    // The manager's step, see update().
    enum State {
        kStatePlaying = 0,
        kStateGameOverRequested = 1,
        kStateGameOver = 2,
        kStateGameOverDone = 3,
        kStateLevelEnd = 4,
        kStateDone = 5,
    };

    // Balls are created in resources and batch. Registers on "BALLSMANAGER"
    // (the message bus must exist) and builds the board.
    cTumboBallsManager(frw::res::manager* resources, frw::res::managerBatch* batch);
    // Leaves "BALLSMANAGER" and releases every ball.
    ~cTumboBallsManager() override;
    cTumboBallsManager(const cTumboBallsManager&) = delete;
    cTumboBallsManager& operator=(const cTumboBallsManager&) = delete;

    // The board: 13 rows of slots, neighbours closer than 36, the rim.
    void computeBoard();
    void linkNodes();
    // The ball of a level-file key on a slot, linked to it both ways and
    // attached; null for a key this game has no ball for (or no slot).
    cTumboBall* createball(frw::res::manager* resources, frw::res::managerBatch* batch, const char* key,
                           NodeBoard* node);
    // Takes the ball over: it talks to this manager and goes on the list.
    void attach(cTumboBall* ball);
    // The next player ball, at the centre and fading in: a colour still placed
    // on the board, each equally likely, or the special or mix ball a bonus
    // asked for. Null when no coloured ball is placed.
    cTumboBall* addRandomBall();
    // Every ball flies in, 0.5 s for the first and 0.1 s more for each next one.
    void startIntro();
    // True while a ball has not reached its slot.
    bool isIntro();
    // Every ball's frame.
    void updateBalls(float dt);
    // The manager's frame: the water, the end of a cleared level, the game-over sequence.
    void update(float dt);
    // Stops the balls one by one from the centre outwards.
    void gameover();
    // Cleared and waiting 2 s; cleared and done; game-over sequence done; a ball fell in the hole.
    bool isLevelEnd() const { return _state == kStateLevelEnd; }
    bool isDone() const { return _state == kStateDone; }
    bool isGameOver() const { return _state == kStateGameOverDone; }
    bool isFailed() const { return _failed; }
    // A ball came to rest in the hole: the level is lost.
    void fail() { _failed = true; }

    // The snap search of a ball that hit `hit`: the free slots within 36 of
    // it (freeing slots of removed balls), then the one nearest to the ball
    // (null when there is none).
    void findNearNodes(cTumboBall* hit, std::vector<NodeBoard*>& out);
    NodeBoard* findNearNodes(cTumboBall* ball, std::vector<NodeBoard*>* candidates);

    // The group rules. findNearSameNodes grows `same` (which holds the ball)
    // with the connected balls of its colour and bonus balls, and gathers in
    // `other` the differently coloured balls around it that hang on no wall.
    void findNearSameNodes(cTumboBall* ball, BallMap& same, BallMap& other);
    // After a burst: what is cut off from the walls falls (0.1 s later per
    // falling ball), the balls left alone burst at once.
    void checkAndDestroyNodes(BallMap& other);
    // Whether the ball reaches a wall through balls that are not dying.
    bool checkNodeHaveWall(cTumboBall* ball, BallMap& visited);
    // Every placed ball connected to the ball.
    void killNodesAndChildren(cTumboBall* ball, BallMap& kill);
    // The balls off the rim that no neighbour connects to a wall.
    void findsNodesAlone(BallMap& out);
    // Balls off the rim on slots without neighbours burst.
    void destroySingleBall();

    // The bonus messages 2 to 9 (the bonus ball as the first pointer).
    void onMessage(unsigned id, frw::message::parameters* params) override;
    // No callback kind concerns the board.
    void onCallback(frw::callback::manager*) override {}

    // Releases every ball.
    void clear();

    // The slot of a number, or null.
    NodeBoard* getNode(int index);
    // The 111 slots in board order; the balls in creation order; the water effect; one of State.
    std::vector<NodeBoard>& getNodes() { return _nodes; }
    const std::list<cTumboBall*>& getBalls() const { return _balls; }
    _WATER& getWater() { return _water; }
    int getState() const { return _state; }
    // Pending changes to the next player balls.
    bool getMixFlag() const { return _mix; }
    int getMixCount() const { return _mixCount; }
    int getSpecialCount() const { return _specialCount; }

private:
    bool isOurBall(const cTumboBall* ball) const;
    cTumboBall* bonusBall(frw::message::parameters* params) const;
    void bomb(cTumboBall* bonusBall);
    void miceRunAway();

    std::vector<NodeBoard> _nodes;
    std::list<cTumboBall*> _balls;
    bool _failed;
    std::vector<gameover_ball> _gameover;
    float _stepTimer;
    int _state;
    bool _mix;
    int _mixCount;
    int _specialCount;
    float _endTimer;
    frw::res::manager* _resources;
    frw::res::managerBatch* _batch;
    _WATER _water;
};
