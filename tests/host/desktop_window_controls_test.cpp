/*
 * Feeds hand-made SDL events to host::WindowControls and checks what they do to touches, pause,
 * sound, fullscreen, screenshots and recordings. The fixture sets up a window on a driver without
 * a display, a canvas that maps window positions to the game's screen, and the controls that join
 * them to the runner's frame loop. The helpers fill in one event each and pass it on through
 * send(), so no SDL event queue is involved. Touches are read back from a TouchLog, pauses from
 * the engine's director, and recorded input from a SessionRecorder.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "TouchLog.h"
#include "game/scenes/SceneFixture.h"
#include "host/desktop/CanvasWindowBackend.h"
#include "host/desktop/MutableOutput.h"
#include "host/desktop/WindowControls.h"
#include "host/runner/SessionRecorder.h"
#include "host/runner/Startup.h"
#include "host/runner/TouchScript.h"

namespace {

using hosttest::SeenTouch;
using ScriptEventPhase = host::ScriptTouch::Phase;

// The window's controls on SDL's dummy video driver, over the game run headless
// at 320x480 (the fixture's runner draws; the window only places the mouse).
class WindowControlsTest : public scenetest::SceneFixture {
protected:
    // The hints must be set before the video subsystem starts, since SDL picks its driver then.
    // Override priority makes them win over environment variables such as SDL_VIDEODRIVER. If
    // video cannot start, the test is skipped rather than failed.
    void SetUp() override {
        scenetest::SceneFixture::SetUp();
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_OVERRIDE);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << SDL_GetError();
        // Opened at twice the game's width: the screen sits in the middle, 320 pixels in.
        _window = SDL_CreateWindow("controls", 0, 0, 960, 480, SDL_WINDOW_RESIZABLE);
        ASSERT_NE(_window, nullptr) << SDL_GetError();
        // The game's 320x480 fits the window at scale 1. The 640 pixels left over are split in
        // two, so a window x is the game's x plus 320.
        _canvas = host::CanvasWindowBackend::create(_window, 320, 480);
        ASSERT_NE(_canvas, nullptr) << SDL_GetError();
        _controls = std::make_unique<host::WindowControls>(_window, runner().getLoop(), *_canvas, &_sound);
    }
    // Takes things down in the reverse order of SetUp: the controls refer to the canvas and the
    // window, and the canvas draws into the window. _window is still null when SetUp skipped the
    // test. Resetting the hints keeps the dummy driver from leaking into later tests.
    void TearDown() override {
        _controls.reset();
        _canvas.reset();
        if (_window) SDL_DestroyWindow(_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        SDL_ResetHints();
        scenetest::SceneFixture::TearDown();
    }

    // Passes on the controls' own answer, which is false for a request to quit.
    bool send(const SDL_Event& event) { return _controls->handle(event); }
    // The event is zeroed first, so the key comes without modifiers and not as a repeat.
    bool press(SDL_Keycode key) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = key;
        return send(event);
    }
    void button(Uint32 type, int x, int y) {
        SDL_Event event{};
        event.type = type;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = x;
        event.button.y = y;
        send(event);
    }
    void motion(int x, int y) {
        SDL_Event event{};
        event.type = SDL_MOUSEMOTION;
        event.motion.x = x;
        event.motion.y = y;
        send(event);
    }
    void focus(Uint8 change) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = change;
        send(event);
    }
    // A failed ASSERT in here leaves this helper, not the test that called it.
    void launch() {
        host::Options options;
        options.width = 320;
        options.height = 480;
        ASSERT_TRUE(host::launchApplication(options));
    }
    static bool enginePaused() { return engine::Director::getInstance()->isPaused(); }

    SDL_Window* _window = nullptr;
    std::unique_ptr<host::CanvasWindowBackend> _canvas;
    // There is no real output inside; the tests read just its mute switch.
    host::MutableOutput _sound{nullptr};
    std::unique_ptr<host::WindowControls> _controls;
};

TEST_F(WindowControlsTest, TheMouseIsTouchZeroOnTheGameScreenAndFocusLossCancelsIt) {
    hosttest::TouchLog log;
    button(SDL_MOUSEBUTTONDOWN, 480, 240);  // the middle of the window is the middle of the screen
    motion(500, 250);
    button(SDL_MOUSEBUTTONUP, 500, 250);
    // Window x 330 less the band of 320 is x 10 on the game's screen.
    button(SDL_MOUSEBUTTONDOWN, 330, 10);
    focus(SDL_WINDOWEVENT_FOCUS_LOST);
    button(SDL_MOUSEBUTTONUP, 330, 10);  // arrives after the cancel: not a touch any more
    // No frame runs between the events, so one frame number holds for all five touches.
    const unsigned long frame = engine::Director::getInstance()->getFrameCount();
    const std::vector<SeenTouch> expected = {{frame, "down", 160, 240},
                                             {frame, "move", 180, 250},
                                             {frame, "up", 180, 250},
                                             {frame, "down", 10, 10},
                                             {frame, "cancel", 10, 10}};
    EXPECT_EQ(log.seen, expected);
    EXPECT_TRUE(_controls->isInBackground());
}

TEST_F(WindowControlsTest, PHoldsThePauseThatFocusComesAndGoesWith) {
    launch();
    frames(5);
    focus(SDL_WINDOWEVENT_FOCUS_LOST);
    EXPECT_TRUE(enginePaused());
    focus(SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_FALSE(enginePaused());

    // From here the pause has two possible causes. Losing and regaining the focus must take away
    // just its own, and the second P ends the other.
    press(SDLK_p);
    EXPECT_TRUE(enginePaused());
    focus(SDL_WINDOWEVENT_FOCUS_LOST);
    focus(SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_TRUE(enginePaused()) << "the focus does not end a pause P asked for";
    press(SDLK_p);
    EXPECT_FALSE(enginePaused());
    EXPECT_FALSE(_controls->isInBackground());
}

// A recording holds what the keys and the focus did, so that the session
// replays headless with the same pauses and backs.
TEST_F(WindowControlsTest, EscapePAndTheFocusAreRecordedAndReplayed) {
    launch();
    host::FrameLoop& loop = runner().getLoop();
    host::SessionRecorder recorder(320, 480, loop.getDefaultFrameTime());
    loop.setRecorder(&recorder);
    // Recorded lines start with the number of the frame they fell in, so the expected text is
    // built from the loop's present frame.
    const unsigned long first = loop.getFrame();
    press(SDLK_ESCAPE);
    frames(1);
    // Both presses fall in one frame. They are recorded as background and foreground, the same
    // words the focus change gives below, so a replay needs no notion of the P key.
    press(SDLK_p);
    press(SDLK_p);
    frames(1);
    focus(SDL_WINDOWEVENT_FOCUS_LOST);
    focus(SDL_WINDOWEVENT_FOCUS_GAINED);
    // The recorder is a local object, so the loop must let go of it before the test ends.
    loop.setRecorder(nullptr);
    const std::string at0 = std::to_string(first), at1 = std::to_string(first + 1), at2 = std::to_string(first + 2);
    const std::string expected =
        at0 + " back\n" + at1 + " background\n" + at1 + " foreground\n" + at2 + " background\n" + at2 + " foreground\n";
    EXPECT_NE(recorder.text().find(expected), std::string::npos) << recorder.text();

    host::TouchScript script;
    // The recorder's text must be readable as a script just as it is, with the five events in
    // their order.
    ASSERT_TRUE(script.parse(recorder.text())) << script.describeErrors();
    std::vector<ScriptEventPhase> phases;
    for (const host::ScriptTouch& event : script.getTouches()) phases.push_back(event.phase);
    using P = ScriptEventPhase;
    EXPECT_EQ(phases, (std::vector<P>{P::Back, P::Background, P::Foreground, P::Background, P::Foreground}));
}

TEST_F(WindowControlsTest, KeysSwitchSoundAndFullscreenAndF12TakesAScreenshot) {
    press(SDLK_m);
    EXPECT_TRUE(_sound.isMuted());
    press(SDLK_m);
    EXPECT_FALSE(_sound.isMuted());

    press(SDLK_F11);
    // This flag is made of more than one bit. Not zero means at least one is set; the check after
    // the second F11 wants all of them gone.
    EXPECT_NE(SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN_DESKTOP, 0u);
    press(SDLK_F11);
    EXPECT_EQ(SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN_DESKTOP, 0u);
    // Out of fullscreen the picture is drawn for the window's own size again.
    int width = 0, height = 0;
    SDL_GetWindowSize(_window, &width, &height);
    EXPECT_EQ(width, 960);
    EXPECT_EQ(height, 480);

    const std::string pictures = writable() + "Pictures/";
    const char* old = std::getenv("XDG_PICTURES_DIR");
    // The value is copied because setenv may invalidate the pointer from getenv. Whether old was
    // null is still needed later, to tell an unset variable from an empty one.
    const std::string kept = old ? old : "";
    ::setenv("XDG_PICTURES_DIR", pictures.c_str(), 1);
    enter("SceneMenu");
    // The key just asks for a picture. It is taken in afterFrame(), which has the renderer with
    // the finished frame.
    EXPECT_TRUE(press(SDLK_F12));
    _controls->afterFrame(*runner().getRenderer());
    _controls->afterFrame(*runner().getRenderer());  // one shot per press
    if (old) {
        ::setenv("XDG_PICTURES_DIR", kept.c_str(), 1);
    } else {
        ::unsetenv("XDG_PICTURES_DIR");
    }
    std::vector<std::string> shots;
    // The iterator throws if the folder does not exist, and the test never makes it, so taking the
    // shot has to.
    for (const auto& entry : std::filesystem::directory_iterator(pictures)) shots.push_back(entry.path().string());
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].rfind(pictures + "fizzlecrate-", 0), 0u) << shots[0];

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_FALSE(send(quit));
}

}  // namespace
