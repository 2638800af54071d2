#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Ref;
}  // namespace engine

namespace host {

// How the desktop stand-in for the Java shell behaves.
struct DesktopShellOptions {
    // Print every request of the game on stdout.
    bool verbose = false;
    // The social gaming service refuses logins, scores and achievements, and posts fail.
    bool refuse = false;
    // The program that opens web pages and mail links; started directly, never through a shell.
    std::string opener = "xdg-open";
};

// The desktop's answer to the static methods of "com/quillon/platform/Platform"
// while no JVM is there: registers the bridge handlers of the same names and
// signatures. Web pages and the mail open with the opener, the address being
// its one argument. The social gaming service, the social network and the
// advertising are a local stand-in that prints what was asked (when verbose)
// and answers a frame later through the natives the Java shell calls, as a
// phone's service answers some time after the request. One at a time.
class DesktopShell {
public:
    // Registers the handlers and the engine scheduler entry that delivers the answers.
    explicit DesktopShell(DesktopShellOptions options);
    // Removes the handlers and the scheduler entry; answers not yet delivered are dropped.
    ~DesktopShell();
    DesktopShell(const DesktopShell&) = delete;
    DesktopShell& operator=(const DesktopShell&) = delete;

    // Delivers the answers of the requests made before this call (answers may
    // lead to new requests, answered at the next delivery), then collects
    // ended opener processes. The scheduler entry calls it every frame.
    void deliverAnswers();
    // Collects ended opener processes; with wait, waits for every one still running.
    void reapOpeners(bool wait);
    // Whether the stand-in service has the player logged in.
    bool isLoggedIn() const { return _loggedIn; }

private:
    void registerHandlers();
    void later(std::function<void()> answer);
    void say(const std::string& text) const;
    void open(const std::string& address);

    DesktopShellOptions _options;
    bool _loggedIn = false;
    std::vector<std::function<void()>> _answers;
    std::vector<pid_t> _openers;
    // The methods answered, as (name, signature).
    std::vector<std::pair<std::string, std::string>> _methods;
    engine::Ref* _pump;
};

// Gives the system properties "ro.product.manufacturer" and "ro.product.model"
// the desktop's values: from deviceName ("MANUFACTURER/MODEL"; without a
// slash all of it is the manufacturer) when given, else the vendor and
// product names the firmware reports in dmiDir ("sys_vendor",
// "product_name"), each empty when unreadable.
void setDesktopDeviceName(const std::optional<std::string>& deviceName,
                          const std::string& dmiDir = "/sys/class/dmi/id/");

}  // namespace host
