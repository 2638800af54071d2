#pragma once

#include "engine/node/Scene.h"

#include <string>

namespace frw {
namespace res {
class manager;
class quad;
namespace gui {
class menu;
}  // namespace gui
}  // namespace res

namespace core {

// Base of every scene of the game. Turns the engine's enter and exit
// notifications into initialize / transitionFinish / transitionStart /
// finalize and calls update(dt) every frame while the scene runs. Its life:
// constructor, initialize (on entering), transitionFinish (entry transition
// over), update every frame, transitionStart (exit transition begins),
// finalize (on leaving), destructor.
class scene : public engine::Scene {
public:
    // name is the scene's registry name.
    explicit scene(const char* name);
    ~scene() override;

    // Builds the scene's content; runs on entering, again after every exit.
    virtual void initialize() {}
    // Tears down what initialize built; runs when the scene leaves. The
    // director's _sceneName already names the next scene.
    virtual void finalize() {}
    // The transition that takes the scene away has started.
    virtual void transitionStart() {}
    // The transition that brought the scene in has finished.
    virtual void transitionFinish() {}
    // Per-frame work; empty here.
    void update(float dt) override;

    // The frame handler: calls update(dt).
    void _update(float dt);

    // Entering: initialize() unless already initialised, then the engine's own entry.
    void onEnter() override;
    // The entry transition is over: transitionFinish(), then the engine's own; depth test off.
    void onEnterTransitionDidFinish() override;
    // The exit transition begins: transitionStart(), then the engine's own.
    void onExitTransitionDidStart() override;
    // Leaving: stops the frame handler, finalize(), drops unused textures, then the engine's own exit.
    void onExit() override;

    // Adds an engine node as a child, with z-order z.
    void push(engine::Node* node);
    void push(engine::Node* node, int z);
    // Removes a child without stopping its actions and schedules.
    void pop(engine::Node* node);
    // Adds a resource layer, which then knows this scene as its owner.
    void push(res::manager* m);
    void push(res::manager* m, int z);
    // Detaches a resource layer and clears its owner.
    void pop(res::manager* m);
    // Adds a menu, which then knows this scene and its z-order.
    void push(res::gui::menu* m);
    void push(res::gui::menu* m, int z);
    // Detaches a menu and clears its scene.
    void pop(res::gui::menu* m);

    // True between entering and leaving.
    bool _initialized;
    // The scene's registry name.
    std::string _name;
    // The layer of the black bands over the strips of a tall screen; null without them.
    res::manager* _bands;
    // The bands along the top and the bottom edge.
    res::quad* _bandUp;
    res::quad* _bandDown;

private:
    void scheduleFrame();
};

}  // namespace core
}  // namespace frw
