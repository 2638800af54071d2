/*
 * Answers questions about the device: its name, kind, language and writable paths. Property
 * lookups try one process-wide map first and reach Android's own properties when the map lacks the
 * name, so OS_SetSystemProperty also steers OS_GetDeviceName.
 */
#include "frw/platform/platform.h"

#include "engine/platform/FileUtils.h"
#include "frw/dsp/screen.h"
#include "frw/file/manager.h"

#include <map>

#ifdef __ANDROID__
#include <sys/system_properties.h>
#endif

namespace frw {
namespace platform {

namespace {

std::map<std::string, std::string>& setProperties() {
    static std::map<std::string, std::string> properties;
    return properties;
}

}  // namespace

std::string OS_GetDeviceName() {
    const std::string manufacturer = OS_GetSystemProperty("ro.product.manufacturer");
    const std::string model = OS_GetSystemProperty("ro.product.model");
    // With just one of the two empty the slash stays: a model "X" alone gives "/X".
    if (manufacturer.empty() && model.empty()) return "N/A";
    return manufacturer + "/" + model;
}

std::string OS_GetSystemProperty(const char* name) {
    if (!name) return "";
    const auto found = setProperties().find(name);
    if (found != setProperties().end()) return found->second;
#ifdef __ANDROID__
    char value[PROP_VALUE_MAX] = {};
    __system_property_get(name, value);
    return value;
#else
    return "";
#endif
}

void OS_SetSystemProperty(const char* name, const char* value) {
    if (!name) return;
    // A null value is stored as an empty text, which still counts as set and hides the system's
    // own value.
    setProperties()[name] = value ? value : "";
}

void OS_ClearSystemProperties() { setProperties().clear(); }

bool Is_Android() { return true; }

bool Is_iOS() { return false; }

int GetDeviceType() {
    const dsp::screen* screen = dsp::screen::getInstance();
    if (!screen) return 0;
    const int width = screen->width();
    // 240 and 320 must match exactly: a width of 400 gives 0, while 480 and 1080 both give 22.
    if (width == 240) return 20;
    if (width == 320) return 21;
    if (width >= 480) return 22;
    return 0;
}

std::string GetDocumentFile(const char* name) {
    const file::manager* files = file::manager::getInstance();
    // Without a file manager the engine's own writable directory is used.
    const std::string dir = files ? files->getWriteablePath() : engine::FileUtils::getInstance()->getWritablePath();
    return dir + "/" + (name ? name : "");
}

const char* GetBuildVersion() { return "1.0"; }

engine::LanguageType GetLanguage() { return engine::Application::getInstance()->getCurrentLanguage(); }

}  // namespace platform
}  // namespace frw
