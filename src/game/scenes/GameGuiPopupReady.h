#pragma once

#include "frw/math/path.h"
#include "game/scenes/GameGuiPopup.h"

// The ready-and-go message before play: the first word fades in while
// growing slightly, holds and fades out, then the second word fades in while
// growing, holds and fades out; four seconds in all, with the ready-go sound.
class GameGuiPopupReady : public GameGuiPopup {
public:
    // States of update.
    enum State : int {
        kStateFirstIn = 1,
        kStateFirstOut = 2,
        kStateSecondIn = 4,
        kStateSecondOut = 5,
        kStateDone = 6,
    };

    // Both words ready, invisible, in no layer until show().
    explicit GameGuiPopupReady(frw::res::manager* guiLayer);
    // Takes the second label out and releases it (the first goes in the base).
    ~GameGuiPopupReady() override;

    // Adds both words to the layer, starts the first one and plays the sound.
    void show() override;
    void update(float dt) override;
    // The second word has faded out.
    bool isDone() override;

    // Owned, like the first.
    frw::res::font* _label2;
    // Alpha of the word being shown.
    frw::math::path<float> _fade;
    // Scale of the word being shown.
    frw::math::path<float> _scale;
    // Seconds a word stays before it fades out.
    float _hold;

private:
    // The word fades in and grows; once the fade (and the growth, when
    // `withScale`) has finished it is opaque, waits `hold` seconds and its
    // fade-out is ready: true.
    bool wordIn(frw::res::font* label, float dt, bool withScale, float hold);
    // The word waits out its hold, then fades out; true once it has.
    bool wordOut(frw::res::font* label, float dt);
};
