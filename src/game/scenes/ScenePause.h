#pragma once

namespace frw {
namespace res {
namespace gui {
class menu;
}  // namespace gui
}  // namespace res
}  // namespace frw

class ButtonPauseExit;
class ButtonPauseIndietro;
class ButtonPauseRigioca;
class ButtonPauseV;
class ButtonPauseX;

// The pause screen of the game scene: resume, restart and exit buttons that
// fade in and out in 0.2 s, and the yes / no question that replaces them when
// the player asks to leave. The game music plays at half volume while it
// comes up. It decides nothing: the buttons post messages and the game scene
// calls back in; the scene darkens the play field by _progress.
class ScenePause {
public:
    // States of update.
    enum State : int { kStateIdle = 0, kStateAppearing = 1, kStateDisappearing = 5 };

    // Creates the five buttons, all hidden, into `menu` (not owned).
    explicit ScenePause(frw::res::gui::menu* menu);
    // Takes each button out of its menu and releases it.
    ~ScenePause();

    ScenePause(const ScenePause&) = delete;
    ScenePause& operator=(const ScenePause&) = delete;

    // Starts the fade-in of the three main buttons and lowers the game music.
    void show();
    // Shows the three main buttons whole at once, for a game whose frames stop
    // running (the application sent to the background), so that the still
    // picture shows the pause.
    void showAtOnce();
    // Starts their fade-out and gives the game music its full volume back.
    void hide();
    // The question replaces the three main buttons.
    void exit();
    // The three main buttons replace the question.
    void back();
    // The yes / no question is up.
    bool isAsking();
    // Advances a fade by dt seconds.
    void update(float dt);

    // The five buttons, owned; the main three are resume, exit and restart,
    // the question is confirm and cancel.
    ButtonPauseExit* _exit;
    ButtonPauseRigioca* _restart;
    ButtonPauseIndietro* _resume;
    ButtonPauseV* _confirm;
    ButtonPauseX* _cancel;
    // One of State.
    int _state;
    // How far the main buttons have appeared, 0 to 1.
    float _progress;

private:
    void mainVisible(bool v);
    void mainAlpha(float a);
    void questionVisible(bool v);
};
