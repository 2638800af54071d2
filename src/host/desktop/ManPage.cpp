/*
 * Builds the whole manual page as one roff string: a fixed head, one entry per option row, one per
 * key row, and a fixed tail. Text from the tables passes through the escaping helper, while the
 * fixed parts are already written with their escapes in place.
 */
#include "host/desktop/ManPage.h"

#include "host/runner/Options.h"

namespace host {

namespace {

// Text as roff reads it: backslashes doubled, minus signs kept as hyphens of
// options, and a line starting with '.' or '\'' made harmless.
std::string roff(const std::string& text) {
    // For example, --level comes out as \-\-level.
    std::string out;
    for (char c : text) {
        if (c == '\\') {
            out += "\\e";
        } else if (c == '-') {
            out += "\\-";
        } else {
            out += c;
        }
    }
    // A leading dot or quote would make roff read the line as a request and drop it from the text;
    // the zero-width \& in front prevents that.
    if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out = "\\&" + out;
    return out;
}

}  // namespace

std::string manPage() {
    std::string page =
        ".TH FIZZLECRATE 6 \"\" \"Fizzle Crate\" \"Games\"\n"
        ".SH NAME\n"
        "fizzlecrate \\- a touch puzzle game of bouncing, bursting balls\n"
        ".SH SYNOPSIS\n"
        ".B fizzlecrate\n"
        "[\\fIoptions\\fR]\n"
        ".SH DESCRIPTION\n"
        "Flick the ball from the centre of the box: it bounces off the walls and snaps beside the first ball it "
        "hits. Three of a colour burst, balls cut off from the walls fall, and a clock rates each level with zero "
        "to three stars. The window shows a phone screen; the mouse is the finger.\n"
        ".PP\n"
        "Without a display the game says so, lets the automatic player play level 1.1 (or \\-\\-level) headless "
        "and writes a screenshot every two seconds of game time into the writable directory.\n"
        ".SH OPTIONS\n";
    for (const OptionRow& row : optionTable()) {
        // An empty argument string marks an option that takes no value. Otherwise .BI sets the
        // name bold and the argument italic; it joins its parts without a gap, so the space is put
        // inside the first pair of quotes.
        if (*row.argument) {
            page += ".TP\n.BI \"" + roff(row.name) + " \" \"" + roff(row.argument) + "\"\n";
        } else {
            page += ".TP\n.B " + roff(row.name) + "\n";
        }
        // The text after the tag line becomes the indented paragraph; the short summary stands in
        // when a row has no details.
        page += roff(*row.details ? row.details : row.summary) + "\n";
    }
    page += ".SH KEYS\n";
    for (const KeyRow& row : keyTable()) page += ".TP\n.B " + roff(row.key) + "\n" + roff(row.action) + "\n";
    page +=
        ".SH FILES\n"
        ".TP\n"
        ".I ~/.local/share/Quillon/FizzleCrate/\n"
        "the progress record, achievements and the game's marker files\n"
        ".TP\n"
        ".I /usr/share/games/fizzlecrate/\n"
        "the application package of an installed game\n"
        ".SH EXIT STATUS\n"
        "0 on success; 1 when the script cannot be read, the package is missing or not the game's, the game does "
        "not launch, or a screenshot or recording cannot be written; 2 for a bad command line.\n";
    return page;
}

}  // namespace host
