/*
 * Runs the level clock and derives the stars, the warning and the time-up from it. setTimer()
 * fixes the quarter marks, and updateGui() compares the clock before and after each step with
 * them, moving _stage on by at most one. The stage also decides whether pause() and resume() touch
 * the warning sound. Labels may be null when the font fails to load, so their uses are guarded,
 * while the clock runs on regardless.
 */
#include "game/scenes/GameGui.h"

#include "frw/res/font.h"
#include "frw/res/gui/menu.h"
#include "frw/res/manager.h"
#include "frw/snd/manager.h"
#include "game/SoundTable.h"
#include "game/scenes/GameButtonPause.h"
#include "game/scenes/GameGuiStar.h"

namespace {

constexpr float kWarningSeconds = 10.0f;
constexpr float kDefaultSeconds = 60.0f;
constexpr float kLabelWidth = 250.0f;
constexpr const char* kFont = "fonts/gamegui.fnt";
// Stars from right to left, index 0 first.
constexpr float kStarX[3] = {220.0f, 200.0f, 180.0f};
constexpr float kStarY = 10.0f;

frw::math::path<float> pulsePath() {
    // Three values over 1 s put the peak of 1.2 at 1/3 s and the return to 1.0 at 2/3 s.
    frw::math::path<float> pulse(1.0f, {1.0f, 1.2f, 1.0f});
    pulse._loop = true;
    return pulse;
}

// The caller gets one reference and must pop and release the label; null when the font cannot be
// created.
frw::res::font* createLabel(frw::res::manager* layer, float x, float y, const char* text, engine::Color3B colour) {
    frw::res::font* label = frw::res::font::create(kFont, frw::res::kFontAlignLeft, kLabelWidth);
    if (!label) return nullptr;
    label->push(layer);
    label->position(x, y);
    label->setColor(colour);
    label->text("%s", text);
    label->scale(1.0f);
    return label;
}

}  // namespace

GameGui::GameGui(frw::res::gui::menu* menu, frw::res::manager* layer, const char* name)
    : _name(name ? name : ""),
      _stars(3),
      _time(kDefaultSeconds),
      _quarter(0.0f),
      _stage(kStageThreeStars),
      _timerLabel(nullptr),
      _scoreLabel(nullptr),
      _pauseButton(new GameButtonPause()),
      _star{},
      _pulse(pulsePath()) {
    if (menu) menu->push(_pauseButton);
    _scoreLabel = createLabel(layer, 80.0f, 25.0f, "000.000", engine::Color3B(255, 0, 255));
    _timerLabel = createLabel(layer, 280.0f, 25.0f, "00", engine::Color3B(200, 200, 255));
    for (int i = 0; i < 3; ++i) {
        _star[i] = new GameGuiStar(layer, i);
        _star[i]->setPosition(kStarX[i], kStarY);
    }
    _pulse.start();
}

GameGui::~GameGui() {
    // The level can be left in the middle of the warning, which would otherwise sound on.
    frw::snd::manager::getInstance()->stop(kSoundTimerWarning);
    _pauseButton->pop();
    _pauseButton->release();
    for (frw::res::font* label : {_scoreLabel, _timerLabel}) {
        if (!label) continue;
        label->pop();
        label->release();
    }
    for (GameGuiStar* star : _star) delete star;
}

void GameGui::setTimer(float seconds) {
    _time = seconds;
    _stage = kStageThreeStars;
    // An 80 s limit gives a quarter of 20 s, so the stars go as the clock falls below 60, 40 and
    // 20 s.
    _quarter = seconds * 0.25f;
    if (_timerLabel) _timerLabel->text("%2.0f", seconds);
}

void GameGui::addTimer(float seconds) {
    // _quarter is left alone: extra time delays the next loss, but the marks stay where the
    // original limit put them.
    _time += seconds;
    frw::snd::manager::getInstance()->play(kSoundStarPlaced);
}

void GameGui::setPoint(int points) {
    // 1234567 points leave 234567 after the first modulo, shown as "234.567"; the zero padding
    // keeps both groups at three digits.
    if (_scoreLabel) _scoreLabel->text("%03d.%03d", (points % 1000000) / 1000, points % 1000);
}

int GameGui::getStars() { return _stars; }

int GameGui::updateGui(float dt) {
    // The stars move before the clock is checked, so a star lost in this frame starts to vanish in
    // the next one.
    for (GameGuiStar* star : _star) star->update(dt);
    const float before = _time;
    const float after = before - dt;
    switch (_stage) {
        case kStageThreeStars:
        case kStageTwoStars:
        case kStageOneStar:
            // Stage s loses its star when the clock passes (3 - s) quarters.
            if (before > _quarter && after < static_cast<float>(3 - _stage) * _quarter) {
                loseStar();
                ++_stage;
            }
            break;
        case kStageNoStar:
            // Reached only after the third star has gone: with a 20 s limit that is below 5 s, so
            // the warning then starts later than at 10 s.
            if (before < kWarningSeconds) {
                frw::snd::manager::getInstance()->play(kSoundTimerWarning);
                _pulse.start();
                _stage = kStageWarning;
            }
            break;
        case kStageWarning:
            if (_timerLabel) _timerLabel->scale(_pulse.update(dt));
            break;
        default:
            break;
    }
    _time = after;
    // Exactly 0 still counts as time left. Once _time is negative, each further call runs the
    // time-up steps again, so the caller has to act on the first 0.
    if (_time >= 0.0f) {
        if (_timerLabel) _timerLabel->text("%2.0f", _time);
        return 1;
    }
    frw::snd::manager* sound = frw::snd::manager::getInstance();
    for (unsigned id : {kSoundTimerWarning, kSoundGameMusic1, kSoundGameMusic2, kSoundGameMusic3}) sound->stop(id);
    sound->play(kSoundTimeUp);
    // Set directly rather than through loseStar(), so the star-lost sound does not play over the
    // time-up sound.
    _stars = 0;
    _star[0]->hide();
    if (_timerLabel) {
        _timerLabel->text("%2.0f", _time);
        _timerLabel->scale(1.0f);
        _timerLabel->visible(false);
    }
    return 0;
}

void GameGui::pause() {
    if (_stage == kStageWarning) frw::snd::manager::getInstance()->pauseSfx(kSoundTimerWarning);
}

void GameGui::resume() {
    if (_stage == kStageWarning) frw::snd::manager::getInstance()->resumeSfx(kSoundTimerWarning);
}

void GameGui::loseStar() {
    // A clock started again by a second setTimer passes the quarter marks again; no star is left to take.
    if (_stars <= 0) return;
    // The count drops first and then serves as index: 3 becomes 2 and star 2, the leftmost, goes
    // first.
    --_stars;
    _star[_stars]->hide();
    frw::snd::manager::getInstance()->play(kSoundStarLost);
}
