/*
 * Builds a roff manual page as one string by setting a generated list of options between two fixed
 * blocks of hand-written roff. The options are read from the CLI11 app, and its own formatter
 * words each one. That wording is plain text, so it is trimmed and then escaped before it joins
 * the page, while the fixed blocks go in as they stand. The options must all be registered before
 * the page is made, as only those the app already holds are listed.
 */
#include "app/ManPage.hpp"

#include <CLI/CLI.hpp>
#include <memory>

namespace {

// Text as roff shows it: backslashes and hyphens escaped, no line read as a request.
std::string Roff(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\\')
            out += "\\e";
        else if (c == '-')
            out += "\\-";
        else
            out += c;
    }
    // Roff takes a line that starts with a dot or an apostrophe as a request; the zero-width \& in
    // front makes it text. It goes in after the loop, which would otherwise escape its backslash.
    if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out.insert(0, "\\&");
    return out;
}

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\n");
    // Blank text gives an empty string, which ManPage relies on to tell an option that takes no
    // value.
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\n");
    return text.substr(first, last - first + 1);
}

// Already roff, so hyphens and backslashes are escaped by hand here. It has to end with the
// OPTIONS heading, since the generated entries follow directly.
constexpr const char* BODY_BEFORE_OPTIONS = R"(.SH SYNOPSIS
.B huck
[\fIOPTIONS\fR]
.SH DESCRIPTION
Huck is a single-player 3D ultimate-frisbee game. Your stick-figure team stands in a row of throw
zones down the field: press on the field to aim the disc at the next teammate, drag sideways to bend
the aim line, release to throw. Defenders guard their zones; a defender touching the disc, or the disc
hitting an obstacle, loses the round. From level 11 every level is a point of a match, matches form
leagues and championships, and money buys outfits in the shop.
.PP
In a window the mouse is the finger. With \fB\-\-headless\fR the game runs without a display, stepping
simulated frames as fast as the machine allows (for tests, the autoplay bot and screenshots).
.SH OPTIONS
)";

// The exit codes and cheat members described here are plain text, so a change to them in the code
// needs the same change here.
constexpr const char* BODY_AFTER_OPTIONS = R"(.SH CHEATS FILE
The file of \fB\-\-cheats\fR is one JSON object of debug cheats, forced into the saved progress on the
first frame and again before every level is built (so a forced level is played over and over). Each
group has its switch: \fBcheatInLevel\fR with \fBlevel\fR (from 1); \fBcheatInLeague\fR with
\fBchampionship\fR, \fBleague\fR and \fBleaguePos\fR (0-based, the position 0 to 3, 3 being the
final); \fBcheatInScore\fR with \fBplayerScore\fR and \fBopponentScore\fR; \fBcheatInMoney\fR with
\fBmoney\fR; \fBcheatInPlayerClothing\fR with \fBplayerBodyColorIndex\fR and, for Boots, Shorts,
TShirt, Gloves and Cap, \fBplayer\fR\fISlot\fR\fBEnabled\fR and \fBplayer\fR\fISlot\fR\fBColorIndex\fR;
\fBcheatInOpponentClothing\fR with the same \fBopponent\fR...\& members. The file switches the cheats
on unless it holds \fB"cheatsEnabled": false\fR. A final at 4:4, for example:
.PP
.nf
{"cheatInLevel": true, "level": 14, "cheatInLeague": true, "championship": 0, "league": 0,
 "leaguePos": 3, "cheatInScore": true, "playerScore": 4, "opponentScore": 4}
.fi
.PP
A fresh round clears the scores below level 11 and the opponent's at level 11, so a forced score needs a
forced level of 12 or more. An
unknown member, a value of the wrong kind or a number out of range is an error that names the file
and the member.
.SH ENVIRONMENT
.TP
.B HUCK_ASSETS_DIR
The folder holding the game's content, when \fB\-\-assets\-dir\fR is not given.
.TP
.B XDG_DATA_HOME
The data folder is \fI$XDG_DATA_HOME/huck\fR when this is an absolute path.
.SH FILES
.TP
.I ../share/huck
The game's content, looked for beside the folder of the executable (\fI/usr/share/huck\fR for
\fI/usr/bin/huck\fR).
.TP
.I ~/.local/share/huck
The data folder: saved progress, preferences, the log \fIhuck.log\fR and the event log
\fIevents.jsonl\fR.
.SH EXIT STATUS
0 when the run ends as asked; 1 when the game cannot run (no content or font found, no window, an
unusable content file, a screenshot not written, an autoplay level not passed); 2 for a bad option
or a cheats file that is missing or at fault.
)";

}  // namespace

std::string ManPage(const CLI::App& app, const std::string& version, const std::string& date) {
    std::shared_ptr<CLI::Formatter> formatter =
        std::dynamic_pointer_cast<CLI::Formatter>(app.get_formatter());
    // The make_option calls below belong to CLI::Formatter, so an app with another kind of
    // formatter gets a default one.
    if (!formatter) formatter = std::make_shared<CLI::Formatter>();

    // The quotes keep an empty date as an argument, so the version and "Games" stay in their
    // places.
    std::string page = ".TH HUCK 6 \"" + date + "\" \"" + Roff(version) + "\" \"Games\"\n";
    page += ".SH NAME\nhuck \\- ultimate frisbee game for one player\n";
    page += BODY_BEFORE_OPTIONS;
    for (const CLI::Option* option : app.get_options()) {
        if (option->get_group().empty()) continue;  // hidden from --help, so from the page too
        // The name in bold, its value label (and default) in italics, as --help shows them.
        const std::string name = Roff(Trimmed(formatter->make_option_name(option, false)));
        const std::string value = Roff(Trimmed(formatter->make_option_opts(option)));
        // .TP takes the next line as the entry's tag. .BI sets its arguments in bold and italics
        // by turns without a space between them, hence the one inside the second quotes:
        // --assets-dir gives .BI "\-\-assets\-dir" " DIR".
        page +=
            value.empty() ? ".TP\n.B \"" + name + "\"\n" : ".TP\n.BI \"" + name + "\" \" " + value + "\"\n";
        page += Roff(Trimmed(formatter->make_option_desc(option))) + "\n";
    }
    page += BODY_AFTER_OPTIONS;
    return page;
}
