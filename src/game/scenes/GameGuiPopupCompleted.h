#pragma once

#include "frw/math/path.h"
#include "game/scenes/GameGuiPopup.h"

// "Level completed": the message fades in, pulsing, with the completed
// sound; the scene may go on 3.5 s after show(). The label stays on screen,
// still pulsing, until the pop-up is deleted.
class GameGuiPopupCompleted : public GameGuiPopup {
public:
    // States of update.
    enum State : int {
        kStateFadeIn = 1,
        kStateShown = 2,
        kStateHold = 4,
        kStateDone = 5,
    };

    // The label ready, invisible, in no layer until show().
    explicit GameGuiPopupCompleted(frw::res::manager* guiLayer);

    // Adds the label to the layer and starts the fade-in and the pulse.
    void show() override;
    void update(float dt) override;
    // 3 s have passed since the fade-in ended.
    bool isDone() override;

    // Alpha of the label.
    frw::math::path<float> _fade;
    // Scale of the label, 0.7 to 0.9 and back, looping.
    frw::math::path<float> _pulse;
    // Seconds left before the pop-up is done.
    float _hold;
    // The completed sound plays when the fade-in ends.
    bool _sound;

protected:
    // The label shows `textId` at `priority`; `sound` sets the sound flag.
    GameGuiPopupCompleted(frw::res::manager* guiLayer, unsigned textId, int priority, bool sound);
};

// "Time over": the completed pop-up with its own text, drawn above it, silent.
class GameGuiPopupTimeOver : public GameGuiPopupCompleted {
public:
    // As the completed pop-up, with the time-over text.
    explicit GameGuiPopupTimeOver(frw::res::manager* guiLayer);
};

// "Level could not be loaded": the time-over pop-up's look with its own text,
// drawn above the closed curtain, before the scene goes back to the levels.
class GameGuiPopupLevelUnreadable : public GameGuiPopupCompleted {
public:
    // As the completed pop-up, with the unreadable-level text.
    explicit GameGuiPopupLevelUnreadable(frw::res::manager* layer);
};
