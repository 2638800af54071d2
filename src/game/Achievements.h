#pragma once

#include "frw/callback/listener.h"
#include "frw/math/path.h"
#include "frw/res/manager.h"

#include <cstdint>

namespace frw {
namespace core {
class scene;
}  // namespace core
namespace res {
class font;
class sprite;
}  // namespace res
}  // namespace frw

// The ten achievements, by the service's order.
enum AchievementsID : int32_t {
    kAchievementArea2 = 0,
    kAchievementArea3 = 1,
    kAchievementArea4 = 2,
    kAchievementArea5 = 3,
    kAchievementArea6 = 4,
    kAchievementArea7 = 5,
    kAchievementThreeStars = 6,
    kAchievementFiftyStars = 7,
    kAchievementFirstExplosion = 8,
    kAchievementFullArea = 9,
    kAchievementCount = 10,
};

// The player's achievements: keeps the progress the game reports, decides
// once per frame whether one is reached, shows its banner sliding in from the
// top of the screen to just below the scenes' top bar, reports it to the social gaming service and remembers
// everything in the writable directory's "achievements" file. Scores and
// achievements the service refused wait in the retry files "leaderboardsafe"
// and "achievemetssafe" and go again at the next login. A layer that scenes
// push into themselves so that the banner shows over any of them; one per
// process (create / getInstance / destroy).
class Achievements : public frw::res::manager, public frw::callback::listener {
public:
    // An achievement's service identifier (a decimal text) and completion (0 or 100).
    struct Entry {
        char id[256];
        unsigned char completion;
    };

    // Builds the singleton if there is none: the banner, its label and icon, the
    // callback subscriptions, then Init() with the saved state.
    static void create();
    // The singleton, or null.
    static Achievements* getInstance();
    // Destroys the singleton; it first leaves the scene holding it.
    static void destroy();
    // Moves the notices overlay out of the scene it was in and into `scene`,
    // over everything the scene shows (priority 2000). Nothing without an instance.
    static void moveInto(frw::core::scene* scene);
    // Takes the overlay out of `scene` when that scene holds it; a scene that
    // leaves after the next one has taken the overlay leaves it there.
    static void leaveScene(frw::core::scene* scene);

    // Progress reports; each only stores the value, Update decides.
    // Area i + 2 is completed (i from 0 to 5; others are ignored).
    void EndScatola(int i);
    // A level was finished with three stars.
    void Stelle3();
    // The player holds fifty stars.
    void Stelle50();
    // The first ball exploded.
    void FirstExplosion();
    // Some area holds all its stars.
    void AddStars();

    // Starts the banner of id (ids outside 0 to 9 are ignored); percent is not
    // used. save marks the state for the next Save().
    void ShowAchievement(AchievementsID id, double percent, bool save);
    // Once per frame: while idle, starts the first achievement reached and not
    // yet shown (at most one per frame), reports it and saves; otherwise moves
    // the banner: in for 0.5 s, held for 3 s, out for 0.5 s.
    void Update(float dt);

    // Loads the saved state, clamps each progress to its target, sets the
    // completions and the service identifiers; idle, nothing to save.
    void Init();
    // Reads the "achievements" file over the shown flags and progress; a
    // missing, short, foreign or other-version file changes nothing.
    void Load();
    // Writes the "achievements" file when something changed; true when there
    // was nothing to write or it was written.
    bool Save();

    // Replays the retry files at login and keeps them up to date with the
    // service's answers.
    void onCallback(frw::callback::manager* kind) override;

    frw::res::sprite* _icon;
    frw::res::font* _label;
    frw::res::sprite* _banner;
    // The achievement on the banner.
    int32_t _current;
    // Seconds the banner still holds.
    float _timer;
    // -1 idle, 0 sliding in, 1 holding, 2 sliding out.
    int32_t _noticeState;
    // The banner's logical y while it moves.
    frw::math::path<float> _slide;
    // 1 once an achievement's banner has been shown.
    int32_t _shown[kAchievementCount];
    // What the game reported, at most the target.
    int32_t _progress[kAchievementCount];
    Entry _entries[kAchievementCount];
    // Changed since the last save.
    bool _dirty;

private:
    Achievements();
    ~Achievements() override;

    // Where the banner's centre rests, logical y: its top edge below the bar of
    // score, clock and buttons at the top of the scenes.
    float restingY();
    // Moves the three objects to logical height y, fully opaque.
    void place(float y);
    // Starts the slide from one logical height to another.
    void slide(float from, float to);
    // Visibility and opacity of the banner, its label and its icon together.
    void display(bool visible, uint8_t opacity);

    static Achievements* _instance;
};
