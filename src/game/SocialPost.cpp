/*
 * Shortens a description to fit the post, then hands the message to the platform bridge before
 * triggering the post.
 */
#include "game/SocialPost.h"

#include "frw/platform/platform.h"
#include "frw/platform/settings.h"

namespace {

// The description travels in a 256-byte text with its terminator.
constexpr size_t kDescriptionBytes = 255;

// UTF-8 continuation bytes have the top bits 10: 0xA9 matches, 0xC3 and 0x41 do not.
bool continuesCharacter(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

std::string socialPostDescription(const std::string& description) {
    if (description.size() <= kDescriptionBytes) return description;
    // After 254 ASCII bytes, a two-byte character has its second byte at index 255, so the cut
    // steps back to 254 and drops it whole.
    size_t cut = kDescriptionBytes;
    while (cut > 0 && continuesCharacter(static_cast<unsigned char>(description[cut]))) --cut;
    return description.substr(0, cut);
}

void postToSocialNetwork(const std::string& description) {
    const frw::platform::settings* links = frw::platform::settings::getInstance();
    const std::string text = socialPostDescription(description);
    frw::platform::SocialSystem_FacebookSetMessage("by Narwell", links->pictureLink().c_str(), "Fizzle Crate",
                                                   text.c_str(), links->storeLink().c_str(), nullptr, nullptr, nullptr);
    frw::platform::SocialSystem_FacebookPost();
}
