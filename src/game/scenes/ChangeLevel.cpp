/*
 * Runs the curtain between levels as a state machine stepped by update(), with init(), hide() and
 * show() choosing where it starts. The slides turn _travel into an offset for place() and an
 * opacity for the shade. Once the curtain has landed, countStep() moves points from _toCount to
 * _totalShown, writes the sum into the game data and saves it, and the stored rating then decides
 * which stars are awarded. Several states share _hold as their timer, so whoever changes the state
 * also sets the wait for the next one. init() has to come before show(), which reads _data without
 * a check.
 */
#include "game/scenes/ChangeLevel.h"

#include "engine/texture/Texture2D.h"
#include "frw/platform/platform.h"
#include "frw/platform/settings.h"
#include "frw/res/font.h"
#include "frw/res/manager.h"
#include "frw/res/quad.h"
#include "frw/res/sprite.h"
#include "frw/snd/manager.h"
#include "frw/text/util.h"
#include "game/Achievements.h"
#include "game/GameData.h"
#include "game/SoundTable.h"
#include "game/scenes/ChangeLevelStar.h"
#include "game/scenes/SceneParts.h"

#include <algorithm>

const engine::Point ChangeLevel::kStarHomes[3] = {{65.0f, 260.0f}, {165.0f, 220.0f}, {260.0f, 260.0f}};

namespace {

constexpr float kCentreX = 160.0f;
constexpr float kCentreY = 240.0f;
// Where the curtain waits off screen, up and to the left.
constexpr float kAwayX = -330.0f;
constexpr float kAwayY = -490.0f;
// Fraction of a slide per second: half a second each way.
constexpr float kSlideRate = 2.0f;
constexpr float kStepTime = 1.0f / 60.0f;
constexpr float kOpeningWait = 2.0f;
constexpr float kLandedHold = 2.0f;
constexpr float kStarGap = 0.5f;
constexpr float kShakeAmplitude = 1.0f;
constexpr float kShakeTime = 0.3f;
constexpr const char* kFont = "fonts/gamegui.fnt";
constexpr float kLineWidth = 250.0f;
const engine::Color3B kLabelColour(221, 0, 203);
constexpr float kLevelLabelScale = 0.8f;
// The level's points rise from just under the total.
constexpr float kPointsX = 160.0f;
constexpr float kPointsY = 30.0f;
constexpr int kPointsSpeed = 50;
constexpr float kPointsScale = 1.7f;
// Used both to restore the volume in update() and to stop the music in close(), so a further game
// track has to be listed here to get both.
constexpr unsigned kGameMusic[] = {kSoundGameMusic1, kSoundGameMusic2, kSoundGameMusic3};

frw::res::font* createLabel(float scale) {
    frw::res::font* label = frw::res::font::create(kFont, frw::res::kFontAlignCenter, kLineWidth);
    if (!label) return nullptr;
    label->setColor(kLabelColour);
    label->scale(scale);
    label->_priority = ChangeLevel::kLabelPriority;
    label->setZOrder(label->_priority);
    return label;
}

// The curtain picture is opaque: a 16-bit texture is enough for it.
frw::res::sprite* createBackground() {
    // The default format is a global setting that applies to textures made after it. It goes back
    // to RGBA8888 right after the load, before the null check, so that a missing picture can't
    // leave later textures without alpha.
    engine::Texture2D::setDefaultAlphaPixelFormat(engine::Texture2D::kPixelFormatRGB565);
    frw::res::sprite* background = frw::res::sprite::create("changelevel/Sfondo.jpg", "changelevel_background");
    engine::Texture2D::setDefaultAlphaPixelFormat(engine::Texture2D::kPixelFormatRGBA8888);
    if (!background) return nullptr;
    background->position(kCentreX, kCentreY);
    background->playAnimation("idle");
    background->setAnchorPoint(engine::Point(0.5f, 0.5f));
    background->priority(ChangeLevel::kCurtainPriority);
    return background;
}

uint8_t opacityOf(float fraction) { return static_cast<uint8_t>(static_cast<int>(fraction * 255.0f)); }

template <class Overlay>
void setVisible(Overlay* o, bool visible) {
    if (o) o->visible(visible);
}

}  // namespace

ChangeLevel::ChangeLevel(frw::res::manager* layer)
    : _layer(layer),
      _background(nullptr),
      _data(nullptr),
      _stars{},
      _totalLabel(nullptr),
      _levelLabel(nullptr),
      _shade(new frw::res::quad("SHADOW BOX", engine::Color3B(0, 0, 0))),
      _area(0),
      _level(0),
      _state(kClosed),
      _hold(0.0f),
      _stepTimer(0.0f),
      _toCount(0),
      _totalShown(0),
      _travel(0.0f),
      _openingDelay(0.0f) {
    _shade->position(kCentreX, kCentreY);
    // One below the curtain, 109 against 110, so the shade darkens the field without covering the
    // picture.
    _shade->_priority = kCurtainPriority - 1;
    _shade->setZOrder(_shade->_priority);
    _totalLabel = createLabel(1.0f);
    _levelLabel = createLabel(kLevelLabelScale);
    _background = createBackground();
    for (int i = 0; i < 3; ++i) {
        _stars[i] = new ChangeLevelStar(layer, i);
        _stars[i]->setPosition(kStarHomes[i].x, kStarHomes[i].y);
    }
    if (_levelLabel) _levelLabel->push(layer);
    if (_totalLabel) _totalLabel->push(layer);
    _shade->push(layer);
    if (_background) _background->push(layer);
    setVisible(_levelLabel, true);
    setVisible(_totalLabel, true);
    _shade->visible(true);
    setVisible(_background, true);
    if (layer) layer->update(0.0f);
}

ChangeLevel::~ChangeLevel() {
    dropPart(_background);
    dropPart(_totalLabel);
    dropPart(_levelLabel);
    dropPart(_shade);
    // The stars are plain objects rather than overlays: deleting one makes it drop its own two
    // sprites.
    for (ChangeLevelStar*& star : _stars) {
        delete star;
        star = nullptr;
    }
}

void ChangeLevel::init(GameData* data) {
    _data = data;
    place(0.0f, 0.0f);
    _area = data->getCurrentArea();
    _level = data->getCurrentLevel();
    _state = kClosed;
    _hold = 1.0f;
    _openingDelay = kOpeningWait;
    showLevelNumber(_area, _level);
    // The count in countStep() starts from this value and later overwrites the stored total with
    // the result.
    _totalShown = data->getTotalPoints();
    showTotal(_totalShown);
    showStars(data->getStarsCurrentLevel());
}

// Only arms the wait: the curtain stays in place until update() has used up _openingDelay, then
// open() moves it.
void ChangeLevel::hide() {
    _openingDelay = kOpeningWait;
    _travel = 0.0f;
    _state = kOpeningDelay;
}

// The achievement checks here and the star award later read the game data, not the arguments, so
// the won level's result has to be in the record before this call.
void ChangeLevel::show(int points, int area, int level, int stars) {
    _toCount = points;
    _area = area;
    _level = level;
    _state = kClosing;
    // For close() a travel of 0 means fully away, while for open() it means in place.
    _travel = 0.0f;
    showLevelNumber(area, level);
    // open() takes the picture and the shade out of the layer, so they go back in here. The labels
    // and stars were merely hidden and need no push.
    if (_background) _background->push(_layer);
    _shade->push(_layer);
    if (Achievements* achievements = Achievements::getInstance()) {
        if (_data->getTotalStars() > 49) achievements->Stelle50();
        if (_data->isAchAllStars()) achievements->AddStars();
    }
    // With -1 the stars stay hidden for now and the states from kFirstStar on bring them in.
    if (stars >= 0) showStars(stars);
    if (_data->getStarsCurrentLevel() == 3) {
        if (Achievements* achievements = Achievements::getInstance()) achievements->Stelle3();
    }
    frw::snd::manager::getInstance()->play(kSoundBoxOpenClose);
    setVisible(_levelLabel, true);
    setVisible(_totalLabel, true);
    _shade->visible(true);
    setVisible(_background, true);
}

void ChangeLevel::update(float dt) {
    // The shake moves the picture alone, not the labels or stars. It starts on landing, and the
    // states that follow don't call place(), so nothing puts the picture back over the shaken
    // position.
    if (_shake.update(dt) && _background) {
        const engine::Point shift = _shake.shift();
        _background->position(kCentreX + shift.x, kCentreY + shift.y);
    }
    for (ChangeLevelStar* star : _stars) star->update(dt);
    _points.update(dt);

    frw::snd::manager* sounds = frw::snd::manager::getInstance();
    // Something may have lowered the game music; it comes back unless the result music plays.
    if (!sounds->isPlay(kSoundResultMusic)) {
        for (unsigned music : kGameMusic) sounds->setVolume(music, 1.0f);
    }

    switch (_state) {
        case kClosed:
            place(0.0f, 0.0f);
            _travel = 0.0f;
            break;
        case kClosing:
            close(dt);
            break;
        case kHold:
            _hold -= dt;
            if (_hold <= 0.0f) {
                _points.add(_layer, _toCount, kPointsX, kPointsY, kPointsSpeed, kLabelPriority + 100.0f, kPointsScale);
                _state = kCounting;
            }
            break;
        case kCounting:
            _stepTimer -= dt;
            // At most one step per call, and time left over is dropped: at 30 frames a second the
            // count makes 30 steps a second, not 60.
            if (_stepTimer < 0.0f) {
                _stepTimer = kStepTime;
                countStep();
            }
            break;
        case kFirstStar:
            // A first star that is already visible was put there by showStars(), so the award is
            // skipped and the sequence ends.
            if (_stars[0]->isVisible()) {
                finishWithAdvert(kStarGap);
                break;
            }
            _hold -= dt;
            if (_hold <= 0.0f) {
                _stars[0]->show(false);
                _state = kSecondStar;
                _hold = kStarGap;
            }
            break;
        case kSecondStar:
        case kThirdStar:
        case kLastStar: {
            // Each of these states waits for the star before the one it is named after:
            // kSecondStar (7) gives index 0, kThirdStar 1 and kLastStar 2. This needs the three
            // enum values to stay consecutive.
            const int awarded = _state - kSecondStar;
            _hold -= dt;
            // Both conditions count: the gap must have passed and the star's arrival must be over.
            if (_hold <= 0.0f && _stars[awarded]->isDone()) nextStar(awarded);
            break;
        }
        case kFinish:
            _hold -= dt;
            if (_hold <= 0.0f) _state = kDone;
            break;
        case kOpeningDelay:
            _openingDelay -= dt;
            if (_openingDelay <= 0.0f) {
                _state = kOpening;
                sounds->play(kSoundBoxOpenClose);
            }
            break;
        case kOpening:
            open(dt);
            break;
        default:
            break;
    }
}

void ChangeLevel::close(float dt) {
    _travel += kSlideRate * dt;
    // The landing work runs once, since the state changes here. Clamping before place() makes the
    // curtain stop exactly at its home instead of overshooting on a long frame.
    if (_travel > 1.0f) {
        _travel = 1.0f;
        _stepTimer = kStepTime;
        _state = kHold;
        _hold = kLandedHold;
        _shake.start(kShakeAmplitude, kShakeTime);
        frw::snd::manager* sounds = frw::snd::manager::getInstance();
        sounds->play(kSoundResultMusic);
        for (unsigned music : kGameMusic) sounds->stop(music);
        sounds->play(kSoundBoxOpenClose);
    }
    // At a travel of 0.25 the offset is -247.5, -367.5 and the shade's opacity is 63.
    place(kAwayX * (1.0f - _travel), kAwayY * (1.0f - _travel));
    _shade->setOpacity(opacityOf(_travel));
}

void ChangeLevel::open(float dt) {
    _travel += kSlideRate * dt;
    if (_travel > 1.0f) {
        _travel = 1.0f;
        _state = kDone;
        // Both stay owned after leaving the layer; show() can push them again.
        if (_background) _background->pop();
        _shade->pop();
        for (ChangeLevelStar* star : _stars) star->hide();
        setVisible(_totalLabel, false);
        setVisible(_levelLabel, false);
        _shade->visible(false);
        setVisible(_background, false);
    }
    place(kAwayX * _travel, kAwayY * _travel);
    _shade->setOpacity(opacityOf(1.0f - _travel));
}

void ChangeLevel::countStep() {
    int step = 0;
    // The step is the largest power of ten, up to 10000, that is strictly below what is left, or 1
    // at the end, so it can't take more than remains. 1234 goes down by 1000 once, 100 twice, 10
    // three times and 1 four times: ten steps. An exact 10 is counted in ones.
    if (_toCount > 10000) {
        step = 10000;
    } else if (_toCount > 1000) {
        step = 1000;
    } else if (_toCount > 100) {
        step = 100;
    } else if (_toCount > 10) {
        step = 10;
    } else if (_toCount > 0) {
        // Nothing left to count adds nothing: a level of 0 points leaves the total as it was.
        step = 1;
    }
    _toCount -= step;
    _totalShown += step;
    showTotal(_totalShown);
    if (_toCount > 0) return;
    // Without a stored star the sequence goes straight to kFinish, with no advertisement. The
    // one-second wait below serves either state.
    _state = storedStars(_area, _level) > 0 ? kFirstStar : kFinish;
    _hold = 1.0f;
    // Has to come before the save and the report, which both work from the game data.
    _data->_totalPoints = _totalShown;
    // Saved before the report, so that the total survives whatever the service does.
    _data->save();
    frw::platform::SocialSystem_LeaderboardReportScore(_data->getTotalPoints(),
                                                       frw::platform::settings::getInstance()->leaderboardId().c_str());
}

void ChangeLevel::nextStar(int awarded) {
    // Tested first because there is no star after index 2 to look up.
    if (awarded == 2) {
        finishWithAdvert(kStarGap);
        return;
    }
    // The stored rating is a count and awarded an index. With 2 stars stored, index 0 gives 2 > 1
    // and the second star follows; index 1 gives 2 > 2, which fails, and the sequence ends.
    if (storedStars(_area, _level) > awarded + 1) {
        _stars[awarded + 1]->show(false);
        // Steps from kSecondStar to kThirdStar or from kThirdStar to kLastStar, again relying on
        // their order in the enum.
        ++_state;
        _hold = kStarGap;
        return;
    }
    finishWithAdvert(kLandedHold);
}

void ChangeLevel::finishWithAdvert(float seconds) {
    _state = kFinish;
    _hold = seconds;
    frw::platform::SystemChartboost_showInterestitial();
}

// Offsets are added to fixed home positions, not to the current ones, so repeated calls don't
// accumulate. The shade is left out: it fades but doesn't slide.
void ChangeLevel::place(float x, float y) {
    if (_background) _background->position(kCentreX + x, kCentreY + y);
    if (_totalLabel) _totalLabel->position(kCentreX + x, 50.0f + y);
    if (_levelLabel) _levelLabel->position(280.0f + x, 415.0f + y);
    for (int i = 0; i < 3; ++i) _stars[i]->setPosition(kStarHomes[i].x + x, kStarHomes[i].y + y);
}

void ChangeLevel::showLevelNumber(int area, int level) {
    if (_levelLabel) _levelLabel->text("%d.%d", area + 1, level + 1);
}

void ChangeLevel::showTotal(int total) {
    if (!_totalLabel) return;
    char digits[frw::text::util::kSeparatorBufferSize];
    _totalLabel->text("%s", frw::text::util::str_addSeparator(total, digits, '.'));
}

void ChangeLevel::showStars(int count) {
    // Capped at the three stars there are; zero or a negative count shows none.
    for (int i = 0; i < std::min(count, 3); ++i) _stars[i]->show(true);
}

int ChangeLevel::storedStars(int area, int level) const {
    if (area < 0 || area >= GameData::kRecordAreas || level < 0 || level >= GameData::kLevels) return 0;
    return _data->getInfoArea(area)->_stars[level];
}
