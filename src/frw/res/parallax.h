#pragma once

#include "frw/res/manager.h"

#include <map>
#include <string>

namespace frw {
namespace res {

class parallaxnode;

// A resource manager of endless scrolling background bands, each a
// parallaxnode under a name. Its update moves the bands instead of the
// manager's own update.
class parallax : public manager {
public:
    explicit parallax(const char* name);
    // Destroys the bands.
    ~parallax() override;

    // A new band of the cached frame frameName at priority z, entered under
    // name; p is not used (bands start centred on the design screen). When the
    // name is taken, nothing is made and the existing band is returned.
    parallaxnode* insert(const char* name, const char* frameName, engine::Point p, int z, float speedX, float speedY);
    // Moves every band in name order, unless paused.
    void update(float dt) override;
    // Gives every band these speeds.
    void speed(float sx, float sy);
    // Opacity of every band: the integer part of a * 255.
    void alpha(float a);
    void pause();
    void resume();

    // Owned, by name.
    std::map<std::string, parallaxnode*> _nodes;
    bool _paused;
};

}  // namespace res
}  // namespace frw
