/*
 * Turns the text of an area file into a SourceArea and back. parseArea cuts the content into
 * lines, takes the first as the area text, then looks for level headers and reads the lines after
 * each one as the rows of its picture. Faults go through a Reporter into the caller's list and
 * parsing carries on, so one run can name many of them. Levels with faults are still stored, which
 * means the area is fit for use only when parseArea returns true.
 */
#include "levelc/AreaText.h"

#include "game/world/BoardGeometry.h"
#include "levelc/SlotCharacters.h"

#include <cctype>
#include <cstdio>
#include <set>
#include <sstream>

namespace levelc {

namespace {

constexpr size_t kMaxTextLength = 255;

// Collects the faults of one file, each naming the file and the line.
class Reporter {
public:
    Reporter(const std::string& file, std::vector<std::string>& errors) : _file(file), _errors(errors) {}
    void at(size_t line, const std::string& what) {
        _errors.push_back(_file + ":" + std::to_string(line) + ": " + what);
    }

private:
    // Both are references, so the file name and the list must outlive the reporter.
    const std::string& _file;
    std::vector<std::string>& _errors;
};

// A newline at the very end adds no empty line, while blank lines in between are kept so that
// index plus 1 stays the line number. "a\r\n\nb\n" gives "a", "" and "b".
std::vector<std::string> splitLines(const std::string& content) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < content.size()) {
        size_t end = content.find('\n', start);
        if (end == std::string::npos) end = content.size();
        std::string line = content.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

bool isSpacing(char c) { return c == ' ' || c == '\t'; }

// A '#' counts after leading spaces or tabs too, but not after other text.
bool isBlankOrComment(const std::string& line) {
    for (char c : line) {
        if (!isSpacing(c)) return c == '#';
    }
    return true;
}

enum class Header { kNone, kBadTime, kTime };

// "time N", N a whole number of seconds from 1 to 999999999.
Header parseHeader(const std::string& line, int& time) {
    std::istringstream in(line);
    std::string word, number, rest;
    in >> word >> number;
    // A different first word means no header at all. "time" alone, "time 0", "time 5s" and "time
    // 10 20" are headers with a bad time, so the caller still reads their rows.
    if (word != "time") return Header::kNone;
    // At most nine digits keeps std::stoi below within the range of a 32-bit int.
    if (number.empty() || number.size() > 9 || (in >> rest)) return Header::kBadTime;
    for (char c : number) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return Header::kBadTime;
    }
    time = std::stoi(number);
    return time > 0 ? Header::kTime : Header::kBadTime;
}

// The casts matter because isprint is undefined for negative values, which a plain char above 0x7f
// can have. A UTF-8 letter is described byte by byte.
std::string describe(char c) {
    if (std::isprint(static_cast<unsigned char>(c))) return std::string("'") + c + "'";
    char text[16];
    std::snprintf(text, sizeof(text), "byte 0x%02x", static_cast<unsigned char>(c));
    return text;
}

std::string rowWhere(size_t level, int row) {
    return "level " + std::to_string(level) + ", row " + std::to_string(row + 1) + ": ";
}

// Fills one row of `slots`; a row with a fault leaves its slots empty.
void parseRow(const std::string& line, size_t lineNumber, int row, size_t level, std::string& slots, Reporter& report) {
    // Spacing is dropped before counting, so "K . B" and "K.B" are the same three slots and the
    // half-slot shift of a row has no meaning here.
    std::string drawn;
    for (char c : line) {
        if (!isSpacing(c)) drawn += c;
    }
    bool valid = true;
    std::set<char> reported;
    for (char c : drawn) {
        // The insert is reached for unknown characters only, so each of them is reported once per
        // row however often it occurs.
        if (c == kEmptySlot || keyForCharacter(c) || !reported.insert(c).second) continue;
        report.at(lineNumber, rowWhere(level, row) + "unknown character " + describe(c));
        valid = false;
    }
    const int needed = BoardGeometry::slotsInRow(row);
    if (static_cast<int>(drawn.size()) != needed) {
        report.at(lineNumber, rowWhere(level, row) + "has " + std::to_string(drawn.size()) + " slots; this row needs " +
                                  std::to_string(needed));
        valid = false;
    }
    // The length was checked as well, so the loop below can index drawn up to needed without going
    // past its end.
    if (!valid) return;
    for (int column = 0; column < needed; ++column) slots[BoardGeometry::slotAt(row, column)] = drawn[column];
}

// The rules a complete picture must follow to be playable.
void checkLevel(const SourceLevel& level, size_t number, size_t headerLine, const std::vector<size_t>& rowLines,
                Reporter& report) {
    bool coloured = false;
    for (char c : level.slots) coloured = coloured || isColourCharacter(c);
    if (!coloured) {
        report.at(headerLine, "level " + std::to_string(number) +
                                  ": no plain coloured ball (K, B, G, P, R, W or Y), so the player gets no ball");
    }
    for (int slot = 0; slot < BoardGeometry::kSlotCount; ++slot) {
        // The rows around the hole may hold empty slots; a ball there is the fault.
        if (level.slots[slot] == kEmptySlot || !BoardGeometry::startsInDanger(slot)) continue;
        const int row = BoardGeometry::rowOfSlot(slot);
        report.at(rowLines[row], rowWhere(number, row) + "the ball in column " +
                                     std::to_string(BoardGeometry::columnOfSlot(slot) + 1) +
                                     " lies in the danger zone around the hole");
    }
}

}  // namespace

bool parseArea(const std::string& fileName, const std::string& content, SourceArea& area,
               std::vector<std::string>& errors) {
    // The list may already hold faults of other files, so success is judged by growth, not by
    // emptiness.
    const size_t before = errors.size();
    Reporter report(fileName, errors);
    area = SourceArea();

    const std::vector<std::string> lines = splitLines(content);
    if (lines.empty()) {
        report.at(1, "the file is empty; its first line is the area text");
        return false;
    }
    area.text = lines[0];
    if (area.text.size() > kMaxTextLength) {
        report.at(1, "the area text has " + std::to_string(area.text.size()) + " characters; at most 255 fit");
    }

    size_t next = 1;
    bool skipping = false;  // after a stray line, until the next blank line or level
    while (next < lines.size()) {
        // next is an index from 0, so this is the header's line number counted from 1.
        const size_t headerLine = next + 1;
        const std::string& header = lines[next++];
        if (isBlankOrComment(header)) {
            skipping = false;
            continue;
        }
        const size_t number = area.levels.size() + 1;
        SourceLevel level;
        const Header kind = parseHeader(header, level.time);
        if (kind == Header::kNone) {
            // One message covers a whole run of stray lines, such as the surplus rows of a level
            // drawn too long.
            if (!skipping) report.at(headerLine, "expected \"time SECONDS\" to start level " + std::to_string(number));
            skipping = true;
            continue;
        }
        skipping = false;
        // The rows are read even so; otherwise each would be taken for a stray line and its own
        // faults would go unnamed.
        if (kind == Header::kBadTime) {
            report.at(headerLine,
                      "level " + std::to_string(number) + ": the time is not a whole number of seconds above 0");
        }
        level.slots.assign(BoardGeometry::kSlotCount, kEmptySlot);
        std::vector<size_t> rowLines;
        // Every line after the header is a row here, including blank ones and comments: a blank
        // line inside a picture is reported as a row with 0 slots.
        for (int row = 0; row < BoardGeometry::kRows && next < lines.size(); ++row, ++next) {
            rowLines.push_back(next + 1);
            parseRow(lines[next], next + 1, row, number, level.slots, report);
        }
        // checkLevel looks up rowLines by row, so it must not run on a level whose rows are
        // incomplete.
        if (rowLines.size() < static_cast<size_t>(BoardGeometry::kRows)) {
            report.at(lines.size(), "level " + std::to_string(number) + ": the file ends after " +
                                        std::to_string(rowLines.size()) + " rows; a level has 13");
        } else {
            checkLevel(level, number, headerLine, rowLines, report);
        }
        // Stored even with faults, so that the next level gets the right number in its messages.
        area.levels.push_back(level);
    }
    return errors.size() == before;
}

std::string formatArea(const SourceArea& area) {
    std::string out = area.text + "\n";
    for (const SourceLevel& level : area.levels) {
        out += "\ntime " + std::to_string(level.time) + "\n";
        for (int row = 0; row < BoardGeometry::kRows; ++row) {
            // With one space between slots, one leading space shifts the row by half a slot.
            if (row % 2 == 1) out += ' ';
            for (int column = 0; column < BoardGeometry::slotsInRow(row); ++column) {
                if (column > 0) out += ' ';
                out += level.slots[BoardGeometry::slotAt(row, column)];
            }
            out += '\n';
        }
    }
    return out;
}

}  // namespace levelc
