#pragma once

#include "dentelo_program.h"

#include <QString>
#include <QStringList>

namespace dentelo {

inline constexpr const char* kProgramUsage = "usage: dentelo [--desktop] [FILE.dgn]";

// What the program's arguments ask for, once Qt has taken its own.
struct CommandLine {
    enum class Action { kRun, kPrintHelp, kPrintVersion };
    Action action = Action::kRun;
    // Started by the desktop's launcher rather than from a terminal.
    bool desktop = false;
    // The design to open once the window is shown, as an absolute path; empty for none.
    QString designFile;
    // The arguments were not understood: the usage line goes to the standard error and the
    // program runs as without arguments.
    bool wrong = false;
};

// The arguments without the program's name. --help wins over everything else, then
// --version; an option the program does not know, or a second file, makes the line wrong.
// After "--" every argument is a file, also one that starts with "-".
CommandLine ParseCommandLine(const QStringList& arguments);

// The text --help and --version print on the standard output.
QString ProgramHelpText();
QString ProgramVersionText();

// Started by the desktop: the settings in the user's configuration folder, in "dentelo" below
// $XDG_CONFIG_HOME (~/.config without it), which is made when it is missing; file dialogs in
// the documents folder (the home folder when there is none); the help file looked for in the
// start directory as from a terminal.
ProgramPlaces DesktopPlaces(const QString& startDirectory);

} // namespace dentelo
