// levelc: compiles the level sources (levels/areaN.txt) into the binary level
// project, checks level sources, and prints a project back as level text.

#include "frw/file/AtomicFile.h"
#include "frw/file/manager.h"
#include "game/LevelsManager.h"
#include "levelc/AreaText.h"
#include "levelc/ProjectFile.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <regex>
#include <sstream>

namespace fs = std::filesystem;

namespace {

const char* const kUsage =
    "usage:\n"
    "  levelc SRCDIR OUT          compile SRCDIR/area1.txt, area2.txt, ... into the project OUT\n"
    "  levelc --check FILE...     check area files; each fault names file, line, level and row\n"
    "  levelc --dump FILE [DIR]   print a project as level text, or write it to DIR/areaN.txt\n";

// Binary mode keeps the bytes as they are, which a project needs; splitLines deals with the '\r'
// of text files.
bool readFile(const std::string& path, std::string& content) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    content.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// The result is the exit code: 0 without errors, 1 with any.
int report(const std::vector<std::string>& errors) {
    for (const std::string& error : errors) std::cerr << error << '\n';
    return errors.empty() ? 0 : 1;
}

// SRCDIR's area files, numbered from 1 without a gap.
bool findAreaFiles(const std::string& dir, std::vector<std::string>& files, std::vector<std::string>& errors) {
    std::error_code failure;
    // With the error_code form a missing folder becomes a message instead of an exception.
    fs::directory_iterator entries(dir, failure);
    if (failure) {
        errors.push_back(dir + ": cannot read the folder");
        return false;
    }
    // Without leading zeros no two names share a number, and six digits always fit std::stoi.
    // "area01.txt" and "area0.txt" do not match and are passed over.
    static const std::regex kAreaName("area([1-9][0-9]{0,5})\\.txt");
    // Folder entries come in no fixed order; the map sorts them by number, so area 10 follows area
    // 9 and not area 1.
    std::map<int, std::string> found;
    for (const fs::directory_entry& entry : entries) {
        std::smatch match;
        const std::string name = entry.path().filename().string();
        if (std::regex_match(name, match, kAreaName)) found[std::stoi(match[1].str())] = entry.path().string();
    }
    int expected = 1;
    for (const auto& [number, path] : found) {
        // With area1.txt and area3.txt present, expected is 2 when number is 3, and area2.txt is
        // reported missing. Going on would renumber the later areas in the project.
        if (number != expected) {
            errors.push_back(dir + "/area" + std::to_string(expected) + ".txt: missing, but " + path + " exists");
            return false;
        }
        files.push_back(path);
        ++expected;
    }
    if (files.empty()) errors.push_back(dir + ": no area1.txt");
    return !files.empty();
}

bool parseFiles(const std::vector<std::string>& files, std::vector<levelc::SourceArea>& areas,
                std::vector<std::string>& errors) {
    for (const std::string& file : files) {
        std::string content;
        levelc::SourceArea area;
        if (!readFile(file, content)) {
            errors.push_back(file + ": cannot read the file");
            // Carries on with the next file, so that one run names the faults of all of them.
            continue;
        }
        levelc::parseArea(file, content, area, errors);
        // Added even when it has faults, so areas may be used only if this function returns true.
        areas.push_back(area);
    }
    return errors.empty();
}

int compile(const std::string& dir, const std::string& out) {
    std::vector<std::string> files, errors;
    std::vector<levelc::SourceArea> areas;
    // The second call is skipped when the first fails, and any fault returns here before the
    // output is touched.
    if (!findAreaFiles(dir, files, errors) || !parseFiles(files, areas, errors)) return report(errors);
    const std::string bytes = levelc::encodeProject(areas);
    if (!frw::file::writeAtomically(out, bytes.data(), bytes.size())) {
        std::cerr << out << ": cannot write the project\n";
        return 1;
    }
    return 0;
}

int check(const std::vector<std::string>& files) {
    std::vector<std::string> errors;
    std::vector<levelc::SourceArea> areas;
    // The result can be ignored because report looks at the same errors.
    parseFiles(files, areas, errors);
    return report(errors);
}

int dump(const std::string& file, const std::string& dir) {
    std::string bytes;
    // An empty file counts as unreadable, so bytes.data() below has content behind it.
    if (!readFile(file, bytes) || bytes.empty()) {
        std::cerr << file << ": cannot read the project\n";
        return 1;
    }
    frw::file::manager::initialize();
    frw::file::manager* files = frw::file::manager::getInstance();
    frw::file::StreamFile* stream = files->openMemory(bytes.data(), static_cast<int>(bytes.size()));
    const LevelsManager project(stream);
    // The project was read in the constructor, so the stream is not needed any longer.
    files->close(stream);

    std::vector<std::string> problems;
    // Not the end of the run: the areas that were read are still printed, but the exit code
    // becomes 1.
    if (!project.complete()) problems.push_back(file + ": malformed project; what was read whole follows");
    std::vector<levelc::SourceArea> areas;
    levelc::decodeProject(project, areas, problems);

    if (!dir.empty()) fs::create_directories(dir);
    for (size_t i = 0; i < areas.size(); ++i) {
        // Numbered from 1 without a gap, as findAreaFiles expects, so a dumped folder can be
        // compiled again.
        const std::string name = "area" + std::to_string(i + 1) + ".txt";
        const std::string text = levelc::formatArea(areas[i]);
        if (dir.empty()) {
            std::cout << (i > 0 ? "\n" : "") << "==> " << name << " <==\n" << text;
        } else if (!frw::file::writeAtomically(dir + "/" + name, text.data(), text.size())) {
            // A failed write does not stop the areas after it.
            problems.push_back(dir + "/" + name + ": cannot write the file");
        }
    }
    return report(problems);
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() >= 2 && args[0] == "--check") return check({args.begin() + 1, args.end()});
    if ((args.size() == 2 || args.size() == 3) && args[0] == "--dump")
        return dump(args[1], args.size() == 3 ? args[2] : "");
    // A first argument starting with "--" is never taken for a folder, so a mistyped option ends
    // at the usage text.
    if (args.size() == 2 && args[0].rfind("--", 0) != 0) return compile(args[0], args[1]);
    std::cerr << kUsage;
    // Distinct from the 1 that faults in the files give.
    return 2;
}
