#pragma once

namespace frw {
namespace assets {

// Chooses the package folder of art that suits the device; the first manager
// constructed becomes the instance until it is destroyed.
class manager {
public:
    manager();
    virtual ~manager();

    // The current asset manager, or null.
    static manager* getInstance();
};

}  // namespace assets
}  // namespace frw
