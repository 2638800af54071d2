#pragma once

#include <string>

// The game's post to the social network: caption "by Narwell", the result
// picture, title "Fizzle Crate", the given description (cut to 255 bytes, at
// the start of a UTF-8 character) and the store page. Fire and forget: the
// platform bridge deals with whatever happens next.
void postToSocialNetwork(const std::string& description);

// The same description cut to what the post carries.
std::string socialPostDescription(const std::string& description);
