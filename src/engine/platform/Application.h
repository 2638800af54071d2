#pragma once

#include <functional>
#include <string>

namespace engine {

// Language codes as the text table reads them.
enum LanguageType {
    kLanguageEnglish = 0,
    kLanguageChinese = 1,
    kLanguageFrench = 2,
    kLanguageItalian = 3,
    kLanguageGerman = 4,
    kLanguageSpanish = 5,
    kLanguageRussian = 6,
    kLanguageKorean = 7,
    kLanguageJapanese = 8,
    kLanguageHungarian = 9,
    kLanguagePortuguese = 10,
    kLanguageArabic = 11,
};

// The application object: the game subclasses it to build its director when
// launching and to pause and resume on the way to and from the background.
class Application {
public:
    Application();
    virtual ~Application();

    // The most recently constructed application, or a plain one when none exists.
    static Application* getInstance();

    // Called once when the engine is ready; returns false when the game cannot start.
    virtual bool applicationDidFinishLaunching() { return true; }
    // The application went to the background (focus lost, phone call, home button).
    virtual void applicationDidEnterBackground() {}
    // The application came back from the background.
    virtual void applicationWillEnterForeground() {}

    // Runs the launch hook; the host then drives the director's frames.
    bool run();

    // The player's language: the one set, else the one of the locale (LC_ALL,
    // LC_MESSAGES, LANG), else English.
    LanguageType getCurrentLanguage() const;
    // Sets the language for the whole process (every application object).
    static void setCurrentLanguage(LanguageType language);
    // Forgets the language set; the locale decides again.
    static void followLocaleLanguage();
    // The code for a language name or locale ("fr", "FR", "fr_FR.UTF-8" give kLanguageFrench); English when unknown.
    static LanguageType languageFromName(const std::string& name);

    // Shows a notice: always written to stderr, and shown by the window host when one is set.
    void messageBox(const char* text, const char* title);
    // Where a window host shows notices; empty for none.
    void setMessageBoxHandler(std::function<void(const std::string& text, const std::string& title)> handler) {
        _messageBoxHandler = std::move(handler);
    }

private:
    std::function<void(const std::string&, const std::string&)> _messageBoxHandler;
};

}  // namespace engine
