/*
 * Carries requests from C++ to the browser and the page's script. Each EM_JS function holds a
 * JavaScript body that turns C strings into JavaScript ones, and the functions in namespace host
 * wrap them with std::string and bool. Requests to the page go through optional hooks on Module:
 * where a hook is not set, the request does nothing.
 */
#include "host/web/WebPage.h"

#include <emscripten.h>

#include <cstdlib>

namespace {

// The languages one a line; the caller frees the text.
EM_JS(char*, fizzle_browser_languages, (), {
    var list = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || ""];
    return stringToNewUTF8(Array.prototype.join.call(list, "\n"));
});

EM_JS(int, fizzle_page_wants_manual_frames, (), {
    return new URLSearchParams(location.search).has("manual-frames") ? 1 : 0;
});

EM_JS(int, fizzle_open_web_address, (const char* address), {
    var url;
    try {
        // Without a base, URL() throws on a relative or malformed address, which then counts as
        // not opened.
        url = new URL(UTF8ToString(address));
    } catch (e) {
        return 0;
    }
    if (url.protocol !== "http:" && url.protocol !== "https:") return 0;
    window.open(url.href, "_blank", "noopener");
    return 1;
});

// The encoding keeps characters such as '&' and line breaks inside the body, where they would
// otherwise cut it short or start another mail field.
EM_JS(void, fizzle_open_mail, (const char* body), {
    window.open("mailto:?body=" + encodeURIComponent(UTF8ToString(body)), "_blank", "noopener");
});

// Until the page sets the flag it is undefined, which reads as 0.
EM_JS(int, fizzle_page_has_all_files, (), {
    return Module.fizzleAllFiles ? 1 : 0;
});

EM_JS(void, fizzle_share_text, (const char* title, const char* text), {
    if (Module.fizzleShare) Module.fizzleShare(UTF8ToString(title), UTF8ToString(text));
});

EM_JS(void, fizzle_show_notice, (const char* text), {
    if (Module.fizzleNotice) Module.fizzleNotice(UTF8ToString(text));
});

EM_JS(void, fizzle_leave_page, (), {
    if (Module.fizzleLeave) Module.fizzleLeave();
});

EM_JS(void, fizzle_hide_startup_screen, (), {
    if (Module.fizzleGameStarted) Module.fizzleGameStarted();
});

EM_JS(void, fizzle_show_startup_failure, (const char* reason), {
    if (Module.fizzleGameFailed) Module.fizzleGameFailed(UTF8ToString(reason));
});

}  // namespace

namespace host {

std::vector<std::string> browserLanguages() {
    std::vector<std::string> languages;
    char* text = fizzle_browser_languages();
    if (!text) return languages;
    std::string all = text;
    // stringToNewUTF8() allocates with malloc, so the text is released with free(), after the copy
    // into all.
    std::free(text);
    size_t start = 0;
    while (start <= all.size()) {
        const size_t end = all.find('\n', start);
        const std::string one = all.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // A browser that names no language gives one empty line, and the result is then an empty
        // list.
        if (!one.empty()) languages.push_back(one);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return languages;
}

bool pageWantsManualFrames() { return fizzle_page_wants_manual_frames() != 0; }

bool openWebAddress(const std::string& address) { return fizzle_open_web_address(address.c_str()) != 0; }

void openMail(const std::string& body) { fizzle_open_mail(body.c_str()); }

void shareText(const std::string& title, const std::string& text) { fizzle_share_text(title.c_str(), text.c_str()); }

void showNotice(const std::string& text) { fizzle_show_notice(text.c_str()); }

void leavePage() { fizzle_leave_page(); }

bool pageHasAllFiles() { return fizzle_page_has_all_files() != 0; }

void hideStartupScreen() { fizzle_hide_startup_screen(); }

void showStartupFailure(const std::string& reason) { fizzle_show_startup_failure(reason.c_str()); }

}  // namespace host
