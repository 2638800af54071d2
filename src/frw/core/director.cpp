/*
 * Drives the game from one scheduler callback that advances the clock, steps the scene switch and
 * then calls the game's onUpdate. Once a scene exists, setNextScene only records a request, and
 * _update carries it out some frames later through _state, so the running scene is not replaced
 * from inside its own call. The recorded name is looked up in the registry, and the row's create
 * function supplies the scene. Frame and touch listeners are dropped just before that, so those
 * added while the new scene is built are kept.
 */
#include "frw/core/director.h"

#include "engine/director/Director.h"
#include "engine/sched/Scheduler.h"
#include "frw/callback/manager.h"
#include "frw/core/detail/transition.h"
#include "frw/core/scene.h"
#include "frw/ipt/manager.h"
#include "frw/message/manager.h"
#include "frw/time/manager.h"

namespace frw {
namespace core {

namespace {
director* g_instance = nullptr;
const char* const kFrameKey = "frw::core::director::_update";
}  // namespace

director::director(const char*, const SceneDefinition* scenes)
    : _scenes(scenes), _state(-1), _scene(nullptr), _transition(kTransitionNone), _duration(1.0f), _input(nullptr) {
    message::manager::initialize();
    _input = new ipt::manager();
    engine::Director::getInstance()->getScheduler()->schedule(
        this, kFrameKey, [this](float dt) { _update(dt); }, 0.0f, false);
}

director::~director() {
    // The handler captures this, so it is removed before anything it may use; the input manager
    // and the message bus then go in reverse order of creation.
    engine::Director::getInstance()->getScheduler()->unschedule(this, kFrameKey);
    if (_input) _input->release();
    message::manager::finalize();
}

void director::create(director* d) { g_instance = d; }

director* director::getInstance() { return g_instance; }

void director::destroy(const SceneDefinition*) {
    delete g_instance;
    g_instance = nullptr;
}

void director::close() { engine::Director::getInstance()->end(); }

const SceneDefinition* director::find(const std::string& name) const {
    // A null registry and the closing row with its null name both end the search.
    for (const SceneDefinition* row = _scenes; row && row->name; ++row) {
        if (name == row->name) return row;
    }
    return nullptr;
}

void director::clearSceneBindings() {
    // The pause and social kinds are not in this list, so their listeners survive a switch.
    for (callback::manager* kind :
         {callback::manager::BeforeUpdate(), callback::manager::AfterUpdate(), callback::manager::TouchBegan(),
          callback::manager::TouchMove(), callback::manager::TouchEnd(), callback::manager::TouchTap()}) {
        kind->clear();
    }
    message::manager::getInstance()->clear();
}

void director::setNextScene(const char* name, int transition, float duration) {
    if (!name) return;
    if (_scene) {
        _nextSceneName = name;
        _transition = static_cast<TransitionType>(transition);
        _duration = duration;
        _state = 3;
        return;
    }
    const SceneDefinition* row = find(name);
    // After an unknown name _scene is still null, so the next request is again treated as the
    // first.
    if (!row || !row->create) return;
    clearSceneBindings();
    _scene = row->create();
    _sceneName = name;
    _nextSceneName.clear();
    engine::Director::getInstance()->runWithScene(_scene);
    _transition = kTransitionNone;
    _state = 2;
    _scene->release();
}

void director::switchScene(const SceneDefinition* row) {
    clearSceneBindings();
    _scene = row->create();
    engine::Director* engineDirector = engine::Director::getInstance();
    // The scene base turns the depth test off again once its entry transition has finished.
    engineDirector->setDepthTest(true);
    engine::Scene* shown = detail::makeTransition(_transition, _duration, _scene);
    engineDirector->replaceScene(shown ? shown : _scene);
    // The reference from create() must last until the engine holds the scene; from here on _scene
    // is a borrowed pointer.
    _scene->release();
    _sceneName = _nextSceneName;
    _state = 1;
}

void director::_update(float dt) {
    // The clock moves in every state, before any listener or onUpdate of this frame can read it.
    time::manager::_dtime = dt;
    time::manager::_time += dt;
    // A request made in frame 0 sets 3. Frames 1 to 4 then go from 3 to 4, 4 to -1, -1 to 0, and
    // from 0 through the switch to 1. Frame 5 settles to 2, and BeforeUpdate is dispatched from
    // frame 6 on.
    switch (_state) {
        case -1:
            if (!_nextSceneName.empty()) _state = 0;
            break;
        case 0:
            if (const SceneDefinition* row = find(_nextSceneName)) {
                if (row->create) {
                    switchScene(row);
                    return;
                }
            }
            // Without a usable row the state stays 0, and the lookup is repeated in the next
            // frame.
            break;
        case 1:
            _nextSceneName.clear();
            _transition = kTransitionNone;
            _state = 2;
            break;
        case 2:
            callback::manager::BeforeUpdate()->dispatch(dt);
            break;
        case 3:
            _state = 4;
            break;
        case 4:
            _state = -1;
            break;
        default:
            break;
    }
    onUpdate(dt);
}

void director::Pause() {
    callback::manager::PauseOn()->dispatch(0.0f);
    engine::Director::getInstance()->pause();
}

void director::Resume() {
    engine::Director::getInstance()->resume();
    callback::manager::PauseOff()->dispatch(0.0f);
}

}  // namespace core
}  // namespace frw
