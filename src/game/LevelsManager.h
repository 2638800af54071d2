#pragma once

#include <vector>

namespace frw {
namespace file {
class StreamFile;
}  // namespace file
}  // namespace frw

// The level project: every area, level and starting ball of the game, read once
// from the binary project file and kept for the whole run. Callers index
// _areas[area]->_levels[level] (zero-based, after checking both sizes).
class LevelsManager {
public:
    // One starting ball: its kind (a ball key of the balls manager) and its slot.
    struct Item {
        // Board slot number; the file's value, unchecked (0 to 110 on a sound board).
        int _slot = -1;
        // Ball-kind name, at most 63 characters, zero-terminated.
        char _name[64] = {};
    };

    // One level: its clock and its balls, owned.
    struct Level {
        Level() = default;
        Level(const Level&) = delete;
        Level& operator=(const Level&) = delete;
        ~Level();

        // Time limit in seconds.
        int _time = 60;
        // "Area k.j", from the positions in the file.
        char _name[256] = {};
        std::vector<Item*> _items;
        // Every item the level announces was read; a level cut short is not played.
        bool _whole = false;
    };

    // One area: its name, its text and its levels, owned.
    struct Area {
        Area() = default;
        Area(const Area&) = delete;
        Area& operator=(const Area&) = delete;
        ~Area();

        // "Area k", k counting from 1 in file order.
        char _name[256] = {};
        // The area text of the file, at most 255 characters, zero-terminated; not shown.
        char _text[256] = {};
        std::vector<Level*> _levels;
    };

    // Reads the project file through frw::file::manager (which must be
    // initialised). A missing file or an unknown version gives no areas. A
    // malformed file (a record cut short, a text over 255 or a name over 63
    // characters) keeps every area, level and item read whole before the fault.
    explicit LevelsManager(const char* fileName);
    // Reads a project from a read stream opened by the caller, who closes it.
    explicit LevelsManager(frw::file::StreamFile* stream);
    LevelsManager(const LevelsManager&) = delete;
    LevelsManager& operator=(const LevelsManager&) = delete;
    // Frees every area, level and item.
    virtual ~LevelsManager();

    // True when the whole project was read: right version, every record whole,
    // no bytes left over.
    bool complete() const { return _complete; }

    // The areas in file order, owned.
    std::vector<Area*> _areas;

private:
    void read(frw::file::StreamFile* stream);
    bool readArea(frw::file::StreamFile* stream, int position);
    bool readLevel(frw::file::StreamFile* stream, Area* area, int position);
    bool readItem(frw::file::StreamFile* stream, Level* level);

    bool _complete = false;
};
