/*
 * Turns the engine's enter and exit calls into the build and teardown hooks of a game scene, and
 * drives update from a scheduled handler. The constructor schedules the handler and onExit removes
 * it, so onEnter restores it when the scene comes back. _initialized, set in onEnter and cleared
 * in onExit, makes each return build the content again. The black bands are created and destroyed
 * in the same cycle.
 */
#include "frw/core/scene.h"

#include "engine/director/Director.h"
#include "engine/sched/Scheduler.h"
#include "engine/texture/TextureCache.h"
#include "frw/res/blackbands.h"
#include "frw/res/gui/menu.h"
#include "frw/res/manager.h"

namespace frw {
namespace core {

namespace {
const char* const kFrameKey = "frw::core::scene::_update";
}  // namespace

scene::scene(const char* name)
    : _initialized(false), _name(name ? name : ""), _bands(nullptr), _bandUp(nullptr), _bandDown(nullptr) {
    init();
    scheduleFrame();
}

scene::~scene() { unschedule(kFrameKey); }

void scene::scheduleFrame() {
    schedule(kFrameKey, [this](float dt) { _update(dt); });
}

void scene::update(float) {}

void scene::_update(float dt) { update(dt); }

void scene::onEnter() {
    // onExit unschedules the frame handler; a scene that enters again needs it back.
    if (!engine::Director::getInstance()->getScheduler()->isScheduled(this, kFrameKey)) scheduleFrame();
    // Content is built before the engine's own onEnter, so it is already attached when the engine
    // enters the scene.
    if (!_initialized) initialize();
    _initialized = true;
    if (!_bands) {
        _bands = res::blackbands::create(&_bandUp, &_bandDown);
        if (_bands) push(_bands, res::blackbands::kZOrder);
    }
    engine::Scene::onEnter();
}

void scene::onEnterTransitionDidFinish() {
    transitionFinish();
    engine::Scene::onEnterTransitionDidFinish();
    engine::Director::getInstance()->setDepthTest(false);
}

void scene::onExitTransitionDidStart() {
    transitionStart();
    engine::Scene::onExitTransitionDidStart();
}

void scene::onExit() {
    unschedule(kFrameKey);
    // Content and bands are torn down before the texture cache is purged, so textures that only
    // they used can count as unused by then.
    finalize();
    _initialized = false;
    if (_bands) pop(_bands);
    res::blackbands::destroy(&_bands, &_bandUp, &_bandDown);
    engine::TextureCache::getInstance()->removeUnusedTextures();
    engine::Scene::onExit();
}

void scene::push(engine::Node* node) { addChild(node); }

void scene::push(engine::Node* node, int z) { addChild(node, z); }

void scene::pop(engine::Node* node) { removeChild(node, false); }

void scene::push(res::manager* m) { push(m, 0); }

void scene::push(res::manager* m, int z) {
    if (!m) return;
    // Set before addChild, so code that runs while the layer is being attached already finds its
    // scene.
    m->_scene = this;
    addChild(m, z);
}

void scene::pop(res::manager* m) {
    if (!m) return;
    m->_scene = nullptr;
    removeChild(m, false);
}

void scene::push(res::gui::menu* m) { push(m, 0); }

void scene::push(res::gui::menu* m, int z) {
    if (!m) return;
    m->manager(this, z);
    addChild(m, z);
}

void scene::pop(res::gui::menu* m) {
    if (!m) return;
    m->manager(nullptr, 0);
    removeChild(m, false);
}

}  // namespace core
}  // namespace frw
