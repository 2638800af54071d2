/*
 * Checks how the application picks its language, from a locale name or an explicit setting, and
 * how message boxes reach a handler. The language and the current instance are shared state, so
 * the tests undo what they set in the environment and in the handler.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/platform/Application.h"

namespace {

using engine::Application;

TEST(Application, LanguageNamesGiveTheTextTableCodes) {
    struct Case {
        const char* name;
        int code;
    };
    // Case does not matter, and whatever follows the language, as in de_DE.UTF-8, is ignored.
    // Unknown and empty names give 0, the same code as en.
    const Case cases[] = {{"en", 0}, {"fr", 2},          {"it", 3}, {"de", 4}, {"es", 5}, {"pt", 10},
                          {"FR", 2}, {"de_DE.UTF-8", 4}, {"C", 0},  {"", 0},   {"xx", 0}, {"pt_BR", 10}};
    for (const Case& c : cases) EXPECT_EQ(Application::languageFromName(c.name), c.code) << c.name;
}

TEST(Application, TheLanguageComesFromTheLocaleUnlessSetAndHoldsForEveryApplication) {
    const char* oldAll = std::getenv("LC_ALL");
    // Copied, because the pointer from getenv may no longer be valid once setenv has run.
    const std::string savedAll = oldAll ? oldAll : "";
    ::setenv("LC_ALL", "it_IT.UTF-8", 1);
    EXPECT_EQ(Application::getInstance()->getCurrentLanguage(), engine::kLanguageItalian);

    Application::setCurrentLanguage(engine::kLanguageSpanish);
    struct Game : Application {};
    // Constructing an application makes it the current instance; the language set before it
    // existed still holds.
    Game game;
    EXPECT_EQ(Application::getInstance(), &game);
    EXPECT_EQ(game.getCurrentLanguage(), engine::kLanguageSpanish);

    Application::followLocaleLanguage();
    EXPECT_EQ(game.getCurrentLanguage(), engine::kLanguageItalian);
    if (oldAll) {
        ::setenv("LC_ALL", savedAll.c_str(), 1);
    } else {
        ::unsetenv("LC_ALL");
    }
}

TEST(Application, MessageBoxReachesTheWindowHandler) {
    std::string seen;
    Application::getInstance()->setMessageBoxHandler(
        [&](const std::string& text, const std::string& title) { seen += title + ": " + text + ";"; });
    Application::getInstance()->messageBox("file missing", "Notification");
    // Null text and title count as empty strings, which adds ": ;" to the result.
    Application::getInstance()->messageBox(nullptr, nullptr);
    EXPECT_EQ(seen, "Notification: file missing;: ;");
    // The handler refers to a local string, so it is removed before that string goes away.
    Application::getInstance()->setMessageBoxHandler(nullptr);
}

}  // namespace
