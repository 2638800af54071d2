#pragma once

#include "engine/platform/Application.h"

// The game's application object: builds the game's director when the engine
// is ready and pauses and resumes it around the background.
class AppDelegate : public engine::Application {
public:
    // Sets the frame rate to 60 per second, creates MyDirector as the framework
    // director and asks for the loading scene; always succeeds.
    bool applicationDidFinishLaunching() override;
    // Pauses the game's director.
    void applicationDidEnterBackground() override;
    // Resumes the game's director.
    void applicationWillEnterForeground() override;
};
