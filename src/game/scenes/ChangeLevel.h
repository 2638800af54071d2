#pragma once

#include "engine/base/Geometry.h"
#include "game/scenes/CurtainShake.h"
#include "game/scenes/PopupPoints.h"

#include <cstdint>

class ChangeLevelStar;
class GameData;

namespace frw {
namespace res {
class font;
class manager;
class quad;
class sprite;
}  // namespace res
}  // namespace frw

// The curtain over the play field between levels. Closed at the start of a
// level (level number, the player's total points, the stars already earned),
// it opens towards the top left; after a won level it slides back in, shakes,
// plays the result music, counts the level's points into the total, saves it
// and reports it to the leaderboard, then awards the level's stars one by
// one. The game scene builds one per level, calls init() once, hide() to open
// it, show() when the level is won, update() every frame and waits for isDone().
class ChangeLevel {
public:
    // The steps of update(). Opening: kClosed, hide() → kOpeningDelay →
    // kOpening → kDone. Result: show() → kClosing → kHold → kCounting →
    // kFirstStar → (kSecondStar → kThirdStar → kLastStar) → kFinish → kDone.
    enum State : int32_t {
        kClosed = 0,
        kClosing = 1,
        kHold = 2,
        kCounting = 3,
        kFirstStar = 4,
        kOpeningDelay = 5,
        kOpening = 6,
        kSecondStar = 7,
        kThirdStar = 8,
        kLastStar = 9,
        kFinish = 10,
        kDone = 11,
    };

    // Draw priorities inside the layer: the curtain, and the labels over it.
    static constexpr int kCurtainPriority = 110;
    static constexpr int kLabelPriority = kCurtainPriority + 2;

    // Builds the curtain, its labels, shade and stars in `layer` (the
    // scene's change-level layer, which must outlive the curtain).
    explicit ChangeLevel(frw::res::manager* layer);
    // Takes everything out of the layer and releases it.
    virtual ~ChangeLevel();

    ChangeLevel(const ChangeLevel&) = delete;
    ChangeLevel& operator=(const ChangeLevel&) = delete;

    // Shows the closed curtain for the record's current level. `data` is
    // not owned and must outlive the curtain.
    void init(GameData* data);
    // Opens the curtain: after 2 s it slides away in 0.5 s.
    void hide();
    // Closes the curtain over a won level (0-based area and level) and counts
    // `points` into the total. `stars` 0 to 3 shows that many stars at once
    // (no new record); -1 awards the level's stored stars one by one.
    void show(int points, int area, int level, int stars);
    // Per-frame step; dt in seconds.
    void update(float dt);
    // The curtain has opened, or the result has been shown in full.
    bool isDone() const { return _state == kDone; }

    // Home positions of the three stars with the curtain in place.
    static const engine::Point kStarHomes[3];

    frw::res::manager* _layer;
    // Owned, like the labels, the shade and the stars; null when its file is missing.
    frw::res::sprite* _background;
    GameData* _data;
    ChangeLevelStar* _stars[3];
    // The level's points rising from the total while they are counted.
    PopupPoints _points;
    frw::res::font* _totalLabel;
    frw::res::font* _levelLabel;
    // Darkens the play field under the curtain.
    frw::res::quad* _shade;
    int32_t _area;
    int32_t _level;
    int32_t _state;
    // Seconds left of the current wait.
    float _hold;
    // Seconds to the next counting step.
    float _stepTimer;
    // Points not yet counted into the total.
    int32_t _toCount;
    // The total the label shows.
    int32_t _totalShown;
    // How far the current slide has gone, 0 to 1.
    float _travel;
    // Seconds before the curtain starts to open.
    float _openingDelay;
    CurtainShake _shake;

private:
    // Moves the curtain, its labels and stars by an offset from their place.
    void place(float x, float y);
    void showLevelNumber(int area, int level);
    void showTotal(int total);
    // Shows the first `count` stars at once.
    void showStars(int count);
    // The stored rating of a level of the record; 0 outside it.
    int storedStars(int area, int level) const;
    // One step of the count, every 1/60 s.
    void countStep();
    // A star has been awarded: goes on to the next one or finishes.
    void nextStar(int awarded);
    // Ends the star sequence after `seconds` with an advertisement.
    void finishWithAdvert(float seconds);
    void close(float dt);
    void open(float dt);
};
