/*
 * Gives story scenes their shared touch handling, speech bubble and scene change; a derived scene
 * opens the bubble before using the text helpers and decides in onTouch what a touch does.
 */
#include "game/scenes/StoryScene.h"

#include "frw/callback/manager.h"
#include "frw/core/director.h"
#include "frw/snd/manager.h"
#include "game/SoundTable.h"
#include "game/scenes/SceneParts.h"
#include "game/scenes/TextBaloon.h"

StoryScene::StoryScene(const char* name) : frw::core::scene(name), _balloon(nullptr) {}

void StoryScene::onCallback(frw::callback::manager* kind) {
    if (kind != frw::callback::manager::TouchEnd()) return;
    frw::snd::manager::getInstance()->play(kSoundTap);
    onTouch();
}

void StoryScene::listenTouches() { *frw::callback::manager::TouchEnd() += this; }

void StoryScene::ignoreTouches() { *frw::callback::manager::TouchEnd() -= this; }

void StoryScene::openBalloon(int z) {
    _balloon = new TextBaloon(false);
    push(_balloon, z);
}

void StoryScene::closeBalloon() { dropPart(_balloon); }

void StoryScene::say(int textId) { _balloon->show(textId, engine::Color3B::black()); }

// Can be polled every frame: say() moves the bubble out of its empty phase, so the following calls
// return false.
bool StoryScene::sayOnceShown(int textId) {
    if (!_balloon->isBaloon()) return false;
    say(textId);
    return true;
}

void StoryScene::leave(const char* next, int transition) {
    frw::core::director::getInstance()->setNextScene(next, transition, 1.0f);
}

// A touch during the text's fade completes it and gives false; the next touch gives true.
bool StoryScene::finishText() {
    if (_balloon->isText()) return true;
    _balloon->tap();
    return false;
}
