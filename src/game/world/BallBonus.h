#pragma once

#include "game/world/BallTypes.h"
#include "game/world/cTumboBall.h"

class BonusEffect;
class BonusIcon;

// What the eight bonus balls share. A bonus ball sits on the board as a
// wildcard (type kBallBonus, matching every colour) showing the colours in
// turn behind its icon. When it bursts it runs its bonus (bonus(), defined
// by each kind) and, in place of the normal explosion, its bonus effect; the
// icon is collected: it rises over everything, grows and fades out.
class BallBonus : public cTumboBall {
public:
    // The icon of a definition file's character and the bonus effect number of the kind.
    BallBonus(const char* iconFile, const char* iconName, BallTypes effectNumber);
    // Deletes the icon and the effect.
    ~BallBonus() override;

    // Always kBallBonus.
    int getBallType() override { return kBallBonus; }
    // The ball's creation, then the bonus flag, the icon (two priority steps
    // above the ball) and the effect, both in resources.
    void onCreate(frw::res::manager* resources, frw::res::managerBatch* batch) override;
    // The ball's frame; the icon follows the ball (while not being collected) and advances.
    void onUpdate(float dt) override;
    // Dies once, as any ball, and the icon is collected. A bonus this one
    // sets off may call back while it bursts: that call changes nothing.
    void dead(float delay) override;
    // The ball's opacity and the icon's.
    void alpha(float a) override;
    // Runs the bonus effect at the ball.
    void showExplosion() override;

    BonusIcon* getIcon() const { return _icon; }
    BonusEffect* getEffect() const { return _effect; }
    // The kind of bonus, as its icon shows it (kBallBonusBlack ... kBallBonusYellow).
    BallTypes getKind() const { return _effectNumber; }

protected:
    // Queues a message with this ball as its pointer parameter.
    void sendWithBall(const char* channel, unsigned id);

    const char* _iconFile;
    const char* _iconName;
    BallTypes _effectNumber;
    BonusIcon* _icon;
    BonusEffect* _effect;
    // dead() has been called once.
    bool _burst;
};
