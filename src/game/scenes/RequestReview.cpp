/*
 * Puts a question with a yes and a no button over a running scene, and keeps on file when that
 * question is due. The constructor builds a dark veil, the text and the two buttons, then hangs a
 * sprite layer and a menu on the owner scene; update() drives both, and the destructor takes them
 * off again, so the owner must outlive the request. Separately, countVisit() makes every second
 * visit due through a stored counter, until markAccepted() leaves a record that ends the asking.
 */
#include "game/scenes/RequestReview.h"

#include "engine/director/Director.h"
#include "engine/touch/TouchDispatcher.h"
#include "frw/core/scene.h"
#include "frw/file/manager.h"
#include "frw/res/font.h"
#include "frw/res/gui/menu.h"
#include "frw/res/manager.h"
#include "frw/res/quad.h"
#include "frw/text/manager.h"
#include "game/scenes/SceneMenuButtons.h"

#include <string>

namespace {

constexpr unsigned kRequestText = 10009;
constexpr int kLayerPriority = 1500;
constexpr int kMenuPriority = 2000;
// 204 of 255 is 80 % black, so the scene beneath stays faintly visible.
constexpr unsigned char kVeilOpacity = 204;
// The question's lines keep 10 units off each edge of the screen.
constexpr float kLabelWidth = 300.0f;
constexpr int kFileSize = 16384;
// The value "reviewdone" holds; only its presence is read back.
constexpr int kAcceptedValue = 4;
const char* const kAccepted = "reviewdone";
const char* const kCounter = "reviewcounter";

// When the file cannot be opened nothing is written and the caller is not told.
void writeInt(const char* name, int value) {
    frw::file::manager* files = frw::file::manager::getInstance();
    if (frw::file::StreamFile* out = files->open(name, "wb", nullptr, kFileSize)) {
        out->write_int(value);
        files->close(out);
    }
}

// Menus of equal touch priority are asked in the order they came on stage, so
// the menu under the request, whose buttons overlap the request's, would take
// their taps. This one is asked before every ordinary menu.
class RequestMenu : public frw::res::gui::menu {
public:
    RequestMenu() : frw::res::gui::menu("LAYER REQUEST REVIEW MENU") {}

    void registerWithTouchDispatcher() override {
        frw::res::gui::menu::registerWithTouchDispatcher();
        engine::TouchDispatcher* touches = engine::Director::getInstance()->getTouchDispatcher();
        // The base call has already registered the menu at the ordinary priority; that entry goes
        // first, so the menu is listed once, one step ahead.
        touches->removeDelegate(this);
        touches->addTargetedDelegate(this, kHandlerPriority - 1, true);
    }
};

}  // namespace

RequestReview::RequestReview(frw::core::scene* owner)
    : _layer(nullptr),
      _menu(nullptr),
      _background(nullptr),
      _yes(nullptr),
      _no(nullptr),
      _label(nullptr),
      _owner(nullptr) {
    initialize(owner);
}

void RequestReview::initialize(frw::core::scene* owner) {
    _owner = owner;
    _layer = new frw::res::manager("LAYER REQUEST REVIEW SPRITES", 0, 0, 0, 0);
    _menu = new RequestMenu();

    _background = new frw::res::quad("LAYER REQUEST REVIEW BACKGROUND", engine::Color3B(0, 0, 0));
    _background->position(160.0f, 240.0f);
    _background->setOpacity(kVeilOpacity);
    _background->push(_layer);

    _label = frw::res::font::create("fonts/gamegui.fnt", frw::res::kFontAlignCenter, kLabelWidth);
    if (_label) {
        _label->_priority = static_cast<int>(frw::res::overlaybase::kPriorityHigh);
        _label->push(_layer);
        // The text goes in as an argument to "%s", so a percent sign in a translation is not read
        // as a format.
        _label->text("%s", frw::text::manager::getInstance()->get(kRequestText, nullptr).c_str());
        _label->position(160.0f, 150.0f);
        _label->scale(1.0f);
        _label->setColor(engine::Color3B(221, 0, 203));
    }

    _no = new RequestReviewButtonNO();
    _yes = new RequestReviewButtonYES();
    _menu->push(_no);
    _menu->push(_yes);

    _owner->push(_layer, kLayerPriority);
    _owner->push(_menu, kMenuPriority);
}

// Undoes initialize() from the inside out: each object leaves its container before its reference
// is released, and the containers go after their contents.
RequestReview::~RequestReview() {
    _menu->pop(_yes);
    _menu->pop(_no);
    _yes->release();
    _no->release();
    _owner->pop(_menu);
    _menu->release();
    if (_label) {
        _label->pop();
        _label->release();
    }
    _background->pop();
    _background->release();
    _owner->pop(_layer);
    _layer->release();
}

void RequestReview::update(float dt) {
    _layer->update(dt);
    _menu->update(dt);
}

// With no counter file the first call stores 1 and returns false; the second reads 1, stores 0 and
// returns true; the third reads 0 and stores 1 again. Once the accepted record exists, the counter
// is left untouched.
bool RequestReview::countVisit() {
    frw::file::manager* files = frw::file::manager::getInstance();
    if (frw::file::StreamFile* accepted = files->openRecord(kAccepted)) {
        files->close(accepted);
        return false;
    }
    bool due = false;
    int visits = 1;
    if (frw::file::StreamFile* counter = files->openRecord(kCounter)) {
        const int stored = counter->read_int();
        files->close(counter);
        // stored + 1 > 1, asked without overflowing on a damaged file.
        due = stored > 0;
        visits = due ? 0 : stored + 1;
    }
    writeInt(kCounter, visits);
    return due;
}

void RequestReview::markAccepted() { writeInt(kAccepted, kAcceptedValue); }
