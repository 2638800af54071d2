#pragma once

#include "frw/callback/listener.h"
#include "frw/core/scene.h"

class TextBaloon;

// Base of the scenes that tell the story with pictures and the speech bubble
// and move on when the screen is touched anywhere. Every touch plays the tap
// sound and then reaches onTouch(); texts are always shown in black.
class StoryScene : public frw::core::scene, public frw::callback::listener {
public:
    // name is the scene's registry name.
    explicit StoryScene(const char* name);

    // TouchEnd: the tap sound, then onTouch(); every other kind is ignored.
    void onCallback(frw::callback::manager* kind) override;

    // The speech bubble, owned between openBalloon() and closeBalloon(); null otherwise.
    TextBaloon* _balloon;

protected:
    // A touch has ended while the scene listens.
    virtual void onTouch() = 0;

    // Subscribe to and leave the TouchEnd callbacks.
    void listenTouches();
    void ignoreTouches();
    // Creates the bubble (along the top edge) and pushes it into the scene at z.
    void openBalloon(int z);
    // Pops and releases the bubble.
    void closeBalloon();
    // Fades text textId of the text table in, in black.
    void say(int textId);
    // Once the bubble has appeared (and has no text yet), fades text textId in; true then.
    bool sayOnceShown(int textId);
    // Asks the director for the scene registered as `next`, through `transition` over 1 s.
    void leave(const char* next, int transition);
    // For a touch on the bubble: true when its text was fully shown already;
    // otherwise shows the text whole at once and returns false.
    bool finishText();
};
