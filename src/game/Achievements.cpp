/*
 * Turns the progress the game reports into one banner at a time and passes each achievement on to
 * the social service. Reports only store numbers in _progress; while idle, Update looks for an
 * entry that has reached its target and is not yet marked in _shown, starts its banner, submits it
 * and saves. _noticeState then runs from 0 through 1 and 2 back to -1, and further achievements
 * wait until it is idle again. Apart from that cycle, onCallback keeps a refused score and refused
 * ids in two retry files and sends them again when the service connects.
 */
#include "game/Achievements.h"

#include "engine/base/Geometry.h"
#include "engine/platform/FileUtils.h"
#include "frw/callback/manager.h"
#include "frw/core/scene.h"
#include "frw/file/AtomicFile.h"
#include "frw/file/manager.h"
#include "frw/platform/platform.h"
#include "frw/platform/settings.h"
#include "frw/res/font.h"
#include "frw/res/sprite.h"
#include "frw/snd/manager.h"
#include "frw/text/manager.h"
#include "game/AchievementsFiles.h"
#include "game/GameData.h"
#include "game/MyDirector.h"
#include "game/SoundTable.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

using callbacks = frw::callback::manager;

// Indexed by AchievementsID, so the order must follow the enum. An achievement counts as reached
// when its progress equals its target here: 3 for kAchievementThreeStars, 50 for
// kAchievementFiftyStars, 1 for the yes-or-no ones.
constexpr int kTargets[kAchievementCount] = {1, 1, 1, 1, 1, 1, 3, 50, 1, 1};
// Over every layer and menu of the game's scenes.
constexpr int kOverlayPriority = 2000;
// Logical y of the banner's centre while it is out of sight; y grows downwards, so this lies above
// the top of the screen.
constexpr float kHidden = -100.0f;
constexpr float kBannerX = 100.0f;
constexpr float kLabelX = 180.0f;
constexpr float kIconX = 99.0f;
constexpr float kHoldSeconds = 3.0f;
// The banner rests with its top edge here: below the game's score, pause
// button and clock, the map's star counter and buttons with their labels
// (the top 55 units of the scenes) and the curtain's total box (down to 76),
// above the curtain's stars.
constexpr float kRestingTop = 80.0f;
// The title's lines: the ribbon beside the icon, in a font drawn at this very
// size, whose letters stay open on a 480-pixel-wide screen.
constexpr float kLabelWidth = 112.0f;
// Two points over this duration: one segment of half of it.
constexpr float kSlideDuration = 1.0f;
// Text id of the first title; the others follow in enum order, so achievement 7 uses text 6007.
constexpr unsigned kTitleText = 6000;

constexpr const char* kStateFile = "achievements";
constexpr const char* kScoreFile = "leaderboardsafe";
constexpr const char* kIdsFile = "achievemetssafe";
// What the file manager's write streams hold unless a list needs more.
constexpr int kStreamSize = 0x4000;

// The whole of a retry file of the writable directory; empty when it is missing or empty.
std::vector<unsigned char> readRetryFile(const char* name) {
    std::vector<unsigned char> bytes;
    frw::file::manager* files = frw::file::manager::getInstance();
    frw::file::StreamFile* stream = files ? files->openRecord(name) : nullptr;
    if (!stream) return bytes;
    // The bytes are copied out before the stream is closed, so the result does not depend on the
    // stream's buffer.
    if (stream->length() > 0) bytes.assign(stream->buffer(), stream->buffer() + stream->length());
    files->close(stream);
    return bytes;
}

void writeRetryFile(const char* name, const std::vector<unsigned char>& bytes) {
    frw::file::manager* files = frw::file::manager::getInstance();
    if (!files) return;
    const int size = static_cast<int>(bytes.size());
    // The stream's capacity is fixed when it is opened, so a large list has to ask for more here.
    // A list of n ids takes 4 + 256 * n bytes: 63 ids (16132 bytes) fit the default 16384, 64
    // (16388) do not.
    frw::file::StreamFile* stream = files->open(name, "wb", nullptr, std::max(kStreamSize, size));
    if (!stream) return;
    stream->write_buffer(bytes.data(), size);
    files->close(stream);
}

std::vector<std::string> refusedIds() {
    const std::vector<unsigned char> bytes = readRetryFile(kIdsFile);
    return AchievementsFiles::parseRefusedIds(bytes.data(), bytes.size());
}

// Guards the arrays of kAchievementCount elements against an id from outside the enum,
// kAchievementCount itself included.
bool isId(int id) { return id >= 0 && id < kAchievementCount; }

// The service's answers the achievements listen to.
std::array<callbacks*, 5> socialKinds() {
    return {callbacks::SocialConnected(), callbacks::SocialLeaderboardReportError(),
            callbacks::SocialLeaderboardReportDone(), callbacks::SocialAchievementError(),
            callbacks::SocialAchievementUnlock()};
}

}  // namespace

Achievements* Achievements::_instance = nullptr;

void Achievements::create() {
    if (!_instance) _instance = new Achievements();
}

Achievements* Achievements::getInstance() { return _instance; }

void Achievements::moveInto(frw::core::scene* scene) {
    if (!_instance || !scene) return;
    // The overlay sits in one scene at a time, so it leaves the old one before it is pushed into
    // the new one.
    _instance->pop();
    scene->push(_instance, kOverlayPriority);
}

void Achievements::leaveScene(frw::core::scene* scene) {
    // During a scene change the next scene may already hold the overlay; comparing _scene keeps
    // the old scene's late call from removing it there.
    if (_instance && scene && _instance->_scene == scene) _instance->pop();
}

void Achievements::destroy() {
    if (!_instance) return;
    Achievements* gone = _instance;
    // Cleared before the teardown, so getInstance() already answers null while the object is being
    // taken apart.
    _instance = nullptr;
    gone->pop();
    gone->release();
}

Achievements::Achievements()
    : frw::res::manager("ACHIEVEMENTS MANAGER", 0, 0, 0, 0),
      _icon(frw::res::sprite::create("achievements/achievements.xml", "achievements")),
      _label(frw::res::font::create("fonts/notice.fnt", frw::res::kFontAlignCenter, kLabelWidth)),
      _banner(frw::res::sprite::create("achievements/achievements_base.xml", "achievements_base")),
      _current(0),
      _timer(0.0f),
      _noticeState(-1),
      _shown{},
      _progress{},
      _entries{},
      _dirty(false) {
    if (_icon) {
        _icon->playAnimation("idle");
        _icon->scale(1.1f);
        _icon->priority(2198);
    }
    if (_label) {
        _label->_priority = 2201;
        _label->setColor(engine::Color3B(0, 0, 0));
    }
    if (_banner) _banner->priority(2199);
    display(false, 0);
    push(_label);
    push(_banner);
    push(_icon);
    for (callbacks* kind : socialKinds()) *kind += this;
    // Comes last: the members are zeroed by then, so with no saved file Init() works on empty
    // progress and shown flags.
    Init();
}

Achievements::~Achievements() {
    // Unsubscribing comes first, so that no service answer reaches an object whose parts are
    // already released.
    for (callbacks* kind : socialKinds()) *kind -= this;
    for (frw::res::overlaybase* o :
         {static_cast<frw::res::overlaybase*>(_icon), static_cast<frw::res::overlaybase*>(_label),
          static_cast<frw::res::overlaybase*>(_banner)}) {
        if (o) pop(o);
    }
    if (_icon) _icon->release();
    if (_label) _label->release();
    if (_banner) _banner->release();
}

void Achievements::EndScatola(int i) {
    // The index doubles as the achievement id: 0 is area 2 and 5 is area 7. The range check keeps
    // other values from overwriting the star achievements that follow in the array.
    if (i >= kAchievementArea2 && i <= kAchievementArea7) _progress[i] = 1;
}

// Stores the whole target at once, as the caller has already established the three stars; there is
// no counting up.
void Achievements::Stelle3() { _progress[kAchievementThreeStars] = 3; }

void Achievements::Stelle50() { _progress[kAchievementFiftyStars] = 50; }

void Achievements::FirstExplosion() { _progress[kAchievementFirstExplosion] = 1; }

void Achievements::AddStars() { _progress[kAchievementFullArea] = 1; }

void Achievements::Init() {
    Load();
    std::memset(_entries, 0, sizeof(_entries));
    for (int i = 0; i < kAchievementCount; ++i) {
        // Update tests for values below the target and this loop for equality, so a larger saved
        // value is brought down first: 60 of 50 becomes 50 and counts as complete.
        _progress[i] = std::min(_progress[i], kTargets[i]);
        _entries[i].completion = _progress[i] == kTargets[i] ? 100 : 0;
        const std::string& id = frw::platform::settings::getInstance()->achievementId(i);
        // Copies at most 255 characters; the memset above has zeroed the last byte, so even a cut
        // id stays terminated.
        std::strncpy(_entries[i].id, id.c_str(), sizeof(_entries[i].id) - 1);
    }
    _dirty = false;
    _timer = 0.0f;
    _noticeState = -1;
}

void Achievements::Load() {
    const std::string path = frw::platform::GetDocumentFile(kStateFile);
    unsigned char bytes[AchievementsFiles::kStateSize];
    const long got = engine::readFileStart(path, bytes, sizeof(bytes));
    // A file that cannot be read leaves the flags and progress as they are; one that is too short
    // is turned down by parseState.
    if (got < 0) return;
    AchievementsFiles::parseState(bytes, static_cast<std::size_t>(got), _shown, _progress);
}

bool Achievements::Save() {
    if (!_dirty) return true;
    const std::vector<unsigned char> bytes = AchievementsFiles::formatState(_shown, _progress);
    if (!frw::file::writeAtomically(frw::platform::GetDocumentFile(kStateFile), bytes.data(), bytes.size())) {
        // _dirty stays set after a failed write, so a later Save() tries again.
        return false;
    }
    _dirty = false;
    return true;
}

void Achievements::ShowAchievement(AchievementsID id, double, bool save) {
    if (!isId(id)) return;
    _current = id;
    // Marked as soon as the banner starts, so Update does not pick the same achievement again once
    // it is idle.
    _shown[id] = 1;
    if (_label) {
        const std::string title =
            frw::text::manager::getInstance()->get(kTitleText + static_cast<unsigned>(id), nullptr);
        // The title goes in as an argument, not as the format, so a percent sign in a translation
        // is shown as written.
        _label->text("%s", title.c_str());
        _label->setColor(engine::Color3B(0, 0, 0));
    }
    // Visible but fully transparent for now; the first place() of the slide makes the three
    // objects opaque.
    display(true, 0);
    if (_icon) {
        // The animation's frames are in enum order, one for each achievement.
        _icon->setCurrentFrame(id);
        _icon->update(0.0f);
    }
    _dirty = save;
    _noticeState = 0;
    slide(kHidden, restingY());
    if (_banner) _banner->position(kBannerX, kHidden);
    if (_label) _label->position(kLabelX, kHidden);
    if (_icon) _icon->position(kIconX, kHidden);
    frw::snd::manager::getInstance()->play(kSoundAchievement);
}

void Achievements::Update(float dt) {
    switch (_noticeState) {
        case -1:
            // Goes through the achievements in enum order and stops at the first that is due. If
            // two are reached in the same frame, the second is found only after the first banner
            // has gone, about four seconds later (0.5 in, 3 held, 0.5 out).
            for (int i = 0; i < kAchievementCount; ++i) {
                _progress[i] = std::min(_progress[i], kTargets[i]);
                if (_progress[i] < kTargets[i]) {
                    _entries[i].completion = 0;
                    continue;
                }
                _entries[i].completion = 100;
                if (_shown[i] != 0) continue;
                ShowAchievement(static_cast<AchievementsID>(i), 100.0, true);
                frw::platform::SocialSystem_AchievementsSubmit(_entries[i].id, 100.0);
                // Must follow ShowAchievement, which sets _dirty; without that mark Save() returns
                // without writing, and the banner would come up again after a restart.
                Save();
                return;
            }
            break;
        case 0:
        case 2: {
            // Both directions share this step; only the end of the path differs. Sliding in leads
            // to the hold, sliding out hides the banner and returns to idle.
            place(_slide.update(dt));
            if (_slide._state != frw::math::path<float>::kPathFinished) break;
            if (_noticeState == 0) {
                _noticeState = 1;
                _timer = kHoldSeconds;
            } else {
                _noticeState = -1;
                display(false, 0);
            }
            break;
        }
        case 1:
            _timer -= dt;
            if (_timer < 0.0f) {
                // Only sets up the path; the banner starts to move at the next Update.
                slide(restingY(), kHidden);
                _noticeState = 2;
            }
            break;
        default:
            break;
    }
}

void Achievements::onCallback(frw::callback::manager* kind) {
    if (kind == callbacks::SocialConnected()) {
        const std::vector<unsigned char> pending = readRetryFile(kScoreFile);
        const int32_t score = AchievementsFiles::parsePendingScore(pending.data(), pending.size());
        // The file holds -1 when nothing waits, and a missing or short one also reads as -1, so
        // neither is sent; nor is a score of 0.
        if (score > 0) {
            frw::platform::SocialSystem_LeaderboardReportScore(
                score, frw::platform::settings::getInstance()->leaderboardId().c_str());
        }
        for (const std::string& id : refusedIds()) {
            frw::platform::SocialSystem_AchievementsSubmit(id.c_str(), 100.0);
        }
    } else if (kind == callbacks::SocialLeaderboardReportError()) {
        if (const GameData* data = MyDirector::getGameData()) {
            // Stores the player's total at this moment, not the score that was refused, so the
            // next login reports the newer figure.
            writeRetryFile(kScoreFile, AchievementsFiles::formatPendingScore(data->getTotalPoints()));
        }
    } else if (kind == callbacks::SocialLeaderboardReportDone()) {
        // Overwrites the waiting score with -1, which the login branch above skips.
        writeRetryFile(kScoreFile, AchievementsFiles::formatPendingScore(-1));
    } else if (kind == callbacks::SocialAchievementError()) {
        // The first parameter carries the refused id; without it there is nothing to remember.
        if (kind->_params.empty()) return;
        const std::string& failed = kind->_params[0];
        std::vector<std::string> ids = refusedIds();
        // An id refused again is already in the file, so the list holds it once and is not
        // rewritten.
        if (std::find(ids.begin(), ids.end(), failed) != ids.end()) return;
        ids.push_back(failed);
        writeRetryFile(kIdsFile, AchievementsFiles::formatRefusedIds(ids));
    }
}

// Turns the resting top edge into a centre: a banner 60 units high rests at 80 + 30 = 110. Without
// a banner the edge itself is used.
float Achievements::restingY() { return kRestingTop + (_banner ? _banner->size().height * 0.5f : 0.0f); }

void Achievements::place(float y) {
    if (_banner) _banner->position(kBannerX, y);
    if (_label) _label->position(_label->position().x, y);
    if (_icon) _icon->position(kIconX, y);
    display(true, 255);
}

void Achievements::slide(float from, float to) {
    // Points left from the previous slide would otherwise stay in the path ahead of the two new
    // ones.
    _slide.clear();
    _slide.push(from);
    _slide.push(to);
    _slide._duration = kSlideDuration;
    _slide.start();
}

void Achievements::display(bool visible, uint8_t opacity) {
    for (engine::Node* node :
         {static_cast<engine::Node*>(_icon), static_cast<engine::Node*>(_label), static_cast<engine::Node*>(_banner)}) {
        if (!node) continue;
        node->setOpacity(opacity);
        node->setVisible(visible);
    }
}
