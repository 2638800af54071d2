#include "host/web/BrowserShell.h"

#include <gtest/gtest.h>

namespace {

TEST(BrowserShellTest, StoreLinksBecomeTheStoresWebPage) {
    const struct {
        const char* link;
        const char* address;
    } cases[] = {
        {"market://details?id=com.quillon.fizzlecrate",
         "https://play.google.com/store/apps/details?id=com.quillon.fizzlecrate"},
        {"https://example.org/games", "https://example.org/games"},
        // Only the store's details page is known; other links stay, and the page refuses them.
        {"market://search?q=fizzle", "market://search?q=fizzle"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(host::browserAddress(c.link), c.address) << c.link;
}

}  // namespace
