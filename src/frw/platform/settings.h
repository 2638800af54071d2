#pragma once

#include <array>
#include <string>

namespace frw {
namespace platform {

// The game's links and service identifiers from the package file
// "common/settings.xml", read once on first use. A value the file lacks, or
// one that does not fit (identifiers are decimal texts), keeps its default,
// which is the value the package ships with.
class settings {
public:
    // Number of achievement identifiers.
    static constexpr int kAchievements = 10;

    // The settings, reading the file through the file manager on the first call.
    static settings* getInstance();
    // Forgets the settings; the next getInstance() reads the file again.
    static void destroy();

    // Takes the values of a settings document held in memory as a terminated
    // string; false, changing nothing, when it does not parse.
    bool read(const char* xml);

    // The game's store page.
    const std::string& storeLink() const { return _storeLink; }
    // The picture shown with social-network posts.
    const std::string& pictureLink() const { return _pictureLink; }
    // The social network's application identifier.
    const std::string& facebookAppId() const { return _facebookAppId; }
    // The social gaming service's leaderboard.
    const std::string& leaderboardId() const { return _leaderboardId; }
    // The service's identifier of achievement index (0 to 9); empty for any other index.
    const std::string& achievementId(int index) const;

    std::string _storeLink;
    std::string _pictureLink;
    std::string _facebookAppId;
    std::string _leaderboardId;
    std::array<std::string, kAchievements> _achievementIds;

private:
    settings();

    static settings* _instance;
};

}  // namespace platform
}  // namespace frw
