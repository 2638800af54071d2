#pragma once

#include <functional>
#include <string>
#include <vector>

namespace host {

// What the phone's Java shell does, done by the browser: web pages and the
// store open in a new tab, mail in the mail program, a post to the social
// network goes to the browser's share sheet (else the page's link is copied),
// and the social gaming service, which a page has not, is offline: a login is
// turned down with a notice saying so, scores and achievements are refused, its
// panels tell the same. Advertising shows nothing. Answers to the game come a
// frame later, as a phone's do.
class BrowserShell {
public:
    // Registers the handlers of the shell's static methods.
    BrowserShell();
    // Removes them; answers not yet delivered are dropped.
    ~BrowserShell();
    BrowserShell(const BrowserShell&) = delete;
    BrowserShell& operator=(const BrowserShell&) = delete;

    // Delivers the answers of the requests made before this call.
    void deliverAnswers();

private:
    std::vector<std::function<void()>> _answers;
    // The methods answered, as (name, signature).
    std::vector<std::pair<std::string, std::string>> _methods;
};

// The address a browser can open for a link of the game: a store link of the
// phone's app store ("market://details?id=...") becomes the store's web page;
// anything else is left as it is (the page opens only http and https).
std::string browserAddress(const std::string& link);

}  // namespace host
