#include "command_line.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace dentelo {

CommandLine ParseCommandLine(const QStringList& arguments) {
    bool help = false;
    bool version = false;
    bool desktop = false;
    bool unknownOption = false;
    bool filesOnly = false;
    QStringList files;
    for (const QString& argument : arguments) {
        if (!filesOnly && argument == QLatin1String("--")) {
            filesOnly = true;
        } else if (!filesOnly && argument.size() > 1 && argument.startsWith(QLatin1Char('-'))) {
            if (argument == QLatin1String("--help")) {
                help = true;
            } else if (argument == QLatin1String("--version")) {
                version = true;
            } else if (argument == QLatin1String("--desktop")) {
                desktop = true;
            } else {
                unknownOption = true;
            }
        } else {
            files << argument;
        }
    }

    CommandLine line;
    if (help) {
        line.action = CommandLine::Action::kPrintHelp;
    } else if (version) {
        line.action = CommandLine::Action::kPrintVersion;
    } else if (unknownOption || files.size() > 1) {
        line.wrong = true;
    } else {
        line.desktop = desktop;
        // The Open dialog gives an absolute path, and so does the command line: Save writes to
        // the same file whatever a later dialog makes the current directory.
        if (!files.isEmpty() && !files.constFirst().isEmpty()) {
            line.designFile = QFileInfo(files.constFirst()).absoluteFilePath();
        }
    }
    return line;
}

QString ProgramHelpText() {
    return QString::fromLatin1(kProgramUsage) + QStringLiteral(R"(
Design the gearing of a derailleur bicycle.

  FILE.dgn   open the design file as File > Open does
  --desktop  as started by the desktop: keep the settings in
             $XDG_CONFIG_HOME/dentelo (~/.config/dentelo) and start the
             file dialogs in the documents folder
  --help     print this help and exit
  --version  print the version and exit
)");
}

QString ProgramVersionText() {
    return QStringLiteral("dentelo " DENTELO_VERSION "\n");
}

ProgramPlaces DesktopPlaces(const QString& startDirectory) {
    const QString settings =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
        QStringLiteral("/dentelo");
    // A folder that cannot be made is not reported here: the program starts with the default
    // settings, and the first write of the settings file shows the error box, as for any
    // settings file that cannot be written.
    QDir().mkpath(settings);
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty() || !QFileInfo(documents).isDir()) {
        documents = QDir::homePath();
    }
    return {startDirectory, settings + QLatin1Char('/'), documents};
}

} // namespace dentelo
