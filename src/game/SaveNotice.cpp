#include "game/SaveNotice.h"

#include "engine/director/Director.h"
#include "frw/core/scene.h"
#include "frw/res/font.h"
#include "frw/res/gui/item.h"
#include "frw/text/manager.h"
#include "game/GameData.h"

#include <algorithm>
#include <string>

namespace {
// Over every layer of the scenes, the achievements banner included.
constexpr int kPriority = 3000;
// The width is in the font's own units, before the scale: 290 layout units.
constexpr float kLabelScale = 0.45f;
constexpr float kLabelWidth = 290.0f / kLabelScale;
// Near the foot of the 320x480 layout (y grows downwards), clear of the
// pop-ups in the middle and of the game's counters at the top.
constexpr float kX = 160.0f;
constexpr float kY = 452.0f;
// The last second fades the line out.
constexpr float kFade = 1.0f;
}  // namespace

SaveNotice* SaveNotice::_instance = nullptr;

SaveNotice::SaveNotice()
    : frw::res::manager("SAVE NOTICE", 0, 0, 0, 0),
      _label(frw::res::font::create("fonts/gamepopup.fnt", frw::res::kFontAlignCenter, kLabelWidth)) {
    _failuresSeen = GameData::failedSaves();
    if (!_label) return;
    _label->setColor(engine::Color3B(255, 255, 255));
    _label->scale(kLabelScale);
    // Texts of the table are shown as they are, never used as formats.
    const std::string text = frw::text::manager::getInstance()->get(kText, nullptr);
    _label->text("%s", text.c_str());
    _label->_priority = 1;
    _label->position(kX, kY);
    push(_label);
}

SaveNotice::~SaveNotice() {
    if (!_label) return;
    pop(_label);
    _label->release();
}

void SaveNotice::tick(float dt) {
    if (!_instance) {
        // Made at the first failure only: a game whose saves work never loads the font for it.
        if (GameData::failedSaves() == 0) return;
        _instance = new SaveNotice();
        _instance->_failuresSeen = 0;
    }
    SaveNotice& notice = *_instance;
    if (GameData::failedSaves() != notice._failuresSeen) {
        notice._failuresSeen = GameData::failedSaves();
        notice._left = kSeconds;
    } else {
        notice._left = std::max(0.0f, notice._left - std::max(dt, 0.0f));
    }
    if (notice._left <= 0.0f) {
        notice.leave();
        return;
    }
    notice.follow(engine::Director::getInstance()->getRunningScene());
    if (notice._label) notice._label->setOpacity(frw::res::gui::item::opacityOf(std::min(notice._left / kFade, 1.0f)));
}

void SaveNotice::follow(engine::Scene* running) {
    auto* scene = dynamic_cast<frw::core::scene*>(running);
    if (scene == _host && _scene == scene) return;
    leave();
    if (!scene) return;
    scene->retain();
    _host = scene;
    scene->push(this, kPriority);
}

void SaveNotice::leave() {
    if (!_host) return;
    if (_scene == _host) frw::res::manager::pop();
    _host->release();
    _host = nullptr;
}

void SaveNotice::destroy() {
    if (!_instance) return;
    SaveNotice* gone = _instance;
    _instance = nullptr;
    gone->leave();
    gone->release();
}

bool SaveNotice::shown() { return _instance && _instance->_host && _instance->_left > 0.0f; }
