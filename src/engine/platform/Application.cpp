#include "engine/platform/Application.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>

namespace engine {

namespace {
Application* g_current = nullptr;
// The language belongs to the process, not to one application object: the host
// sets it from the command line before the game's application exists.
int g_language = -1;
}  // namespace

Application::Application() { g_current = this; }

Application::~Application() {
    if (g_current == this) g_current = nullptr;
}

Application* Application::getInstance() {
    // The stand-in is made only while no application exists: made later, its
    // constructor would take the place of the running one.
    if (g_current) return g_current;
    static Application fallback;
    return &fallback;
}

bool Application::run() { return applicationDidFinishLaunching(); }

LanguageType Application::getCurrentLanguage() const {
    if (g_language >= 0) return static_cast<LanguageType>(g_language);
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) return languageFromName(std::string(value).substr(0, 2));
    }
    return kLanguageEnglish;
}

void Application::setCurrentLanguage(LanguageType language) { g_language = language; }

void Application::followLocaleLanguage() { g_language = -1; }

LanguageType Application::languageFromName(const std::string& text) {
    std::string name = text.substr(0, 2);
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    static const struct {
        const char* name;
        LanguageType language;
    } kNames[] = {
        {"en", kLanguageEnglish},  {"zh", kLanguageChinese},   {"fr", kLanguageFrench},     {"it", kLanguageItalian},
        {"de", kLanguageGerman},   {"es", kLanguageSpanish},   {"ru", kLanguageRussian},    {"ko", kLanguageKorean},
        {"ja", kLanguageJapanese}, {"hu", kLanguageHungarian}, {"pt", kLanguagePortuguese}, {"ar", kLanguageArabic},
    };
    for (const auto& entry : kNames) {
        if (name == entry.name) return entry.language;
    }
    return kLanguageEnglish;
}

void Application::messageBox(const char* text, const char* title) {
    std::fprintf(stderr, "%s: %s\n", title ? title : "", text ? text : "");
    if (_messageBoxHandler) _messageBoxHandler(text ? text : "", title ? title : "");
}

}  // namespace engine
