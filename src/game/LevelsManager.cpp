/*
 * Parses the binary level project from the top down: read() calls readArea(), which calls
 * readLevel(), which calls readItem(). A false from any of them ends the whole read. Areas and
 * levels join their parent before their own children are read, so whatever was parsed before a
 * fault is kept and freed with the tree. Only a read that reaches the exact end of the data sets
 * _complete.
 */
#include "game/LevelsManager.h"

#include "engine/platform/FileWarning.h"
#include "frw/file/StreamFile.h"
#include "frw/file/manager.h"

#include <cstdio>

namespace {

constexpr unsigned int kVersion = 2;
constexpr unsigned int kMaxTextLength = 255;
constexpr unsigned int kMaxNameLength = 63;

}  // namespace

// Items are held by raw pointer and belong to this level alone, which is why copying is deleted:
// two copies would free the same items.
LevelsManager::Level::~Level() {
    for (Item* item : _items) delete item;
}

LevelsManager::Area::~Area() {
    for (Level* level : _levels) delete level;
}

LevelsManager::LevelsManager(const char* fileName) {
    frw::file::manager* files = frw::file::manager::getInstance();
    if (!files) return;
    frw::file::StreamFile* stream = files->open(fileName, "rb", nullptr, 0x4000);
    read(stream);
    files->close(stream);
    // A null stream also ends here, since read() returns at once and leaves _complete false.
    if (!_complete) engine::warnUnusableFile(fileName ? fileName : "", "the levels it lacks cannot be played");
}

LevelsManager::LevelsManager(frw::file::StreamFile* stream) { read(stream); }

LevelsManager::~LevelsManager() {
    for (Area* area : _areas) delete area;
}

void LevelsManager::read(frw::file::StreamFile* stream) {
    if (!stream || stream->writing()) return;
    if (stream->read_dword() != kVersion || stream->eof()) return;
    const int areaCount = stream->read_int();
    if (stream->eof()) return;
    // Every record takes bytes, so a count past the end stops at the data's end.
    for (int k = 1; k <= areaCount; ++k) {
        if (!readArea(stream, k)) return;
    }
    // Whole only if nothing follows the last record.
    stream->read_byte();
    // Relies on eof() reporting a read past the end, so the extra byte has to be requested before
    // asking.
    _complete = stream->eof();
}

bool LevelsManager::readArea(frw::file::StreamFile* stream, int position) {
    const int levelCount = static_cast<int>(stream->read_dword());
    const unsigned int textLength = stream->read_dword();
    // The length is checked while still unsigned, so a huge value is refused before the cast to
    // int. At most 255 bytes go into the 256-byte zeroed array, which leaves the terminator in
    // place.
    if (stream->eof() || textLength > kMaxTextLength) return false;

    Area* area = new Area();
    std::snprintf(area->_name, sizeof(area->_name), "Area %d", position);
    stream->read_buffer(area->_text, static_cast<int>(textLength));
    if (stream->eof()) {
        // The area has not joined _areas yet, so nothing else would free it.
        delete area;
        return false;
    }
    _areas.push_back(area);
    for (int j = 1; j <= levelCount; ++j) {
        if (!readLevel(stream, area, j)) return false;
    }
    return true;
}

bool LevelsManager::readLevel(frw::file::StreamFile* stream, Area* area, int position) {
    const int itemCount = static_cast<int>(stream->read_dword());
    const unsigned int time = stream->read_dword();
    if (stream->eof()) return false;

    Level* level = new Level();
    // The seventh level of the third area becomes "Area 3.7". Limiting the area name to 200
    // characters leaves room for the number.
    std::snprintf(level->_name, sizeof(level->_name), "%.200s.%d", area->_name, position);
    level->_time = static_cast<int>(time);
    area->_levels.push_back(level);
    for (int i = 0; i < itemCount; ++i) {
        if (!readItem(stream, level)) return false;
    }
    level->_whole = true;
    return true;
}

bool LevelsManager::readItem(frw::file::StreamFile* stream, Level* level) {
    const unsigned int nameLength = stream->read_dword();
    if (stream->eof() || nameLength > kMaxNameLength) return false;

    // Filled on the stack first, so an item cut short leaves nothing to free and never reaches the
    // level.
    Item item;
    stream->read_buffer(item._name, static_cast<int>(nameLength));
    item._slot = static_cast<int>(stream->read_dword());
    if (stream->eof()) return false;
    level->_items.push_back(new Item(item));
    return true;
}
