#pragma once

#include <string>
#include <vector>

namespace host {

// What the web host asks of the page around the game (web/fizzle-web.js and
// the browser). Every text handed over is data: nothing is evaluated as code.

// The browser's languages in the order of the player's preference ("fr-CH", "en").
std::vector<std::string> browserLanguages();
// Whether the page was opened with ?manual-frames: frames then run only when a
// driver asks for them, at the fixed frame time, without an audio device.
bool pageWantsManualFrames();
// Opens an http or https address in a new tab; anything else opens nothing.
// False when nothing was opened.
bool openWebAddress(const std::string& address);
// Opens the player's mail program with a new message holding the text.
void openMail(const std::string& body);
// Shares the page's link with a title and a text: the browser's share sheet
// where it has one, else the link is copied and the player told so.
void shareText(const std::string& title, const std::string& text);
// Shows a short line over the game for a few seconds.
void showNotice(const std::string& text);
// Leaves the game for the page's own start, once the saves are stored.
void leavePage();
// Whether the page has put every file of the game's art set in place (the
// rest of the set comes after the first frame).
bool pageHasAllFiles();
// Takes the start-up screen away: the game draws from now on.
void hideStartupScreen();
// Tells the player on the start-up screen that the game could not start, and why.
void showStartupFailure(const std::string& reason);

}  // namespace host
