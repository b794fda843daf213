#pragma once

#include "settings/kept_settings.h"

#include <QString>
#include <QStringList>
#include <memory>

namespace dentelo {

class DialogSeam;
class F1HelpFilter;
class FileSystem;
class HalfStepDlg;
class HelpService;
class MainFormPrintHost;
class PrintCommand;
class TMainForm;

// What the program works through; the real ones in main(), recording ones in the tests.
struct ProgramServices {
    DialogSeam& dialogs;
    FileSystem& fileSystem;
    HelpService& help;
};

// The whole program of one run, assembled in the start-up order: the main window with its
// start directory, the settings loaded and its bounds applied, the help file set, the
// half-step window created hidden from the loaded settings. Show() then shows the main window.
class DenteloProgram {
public:
    DenteloProgram(const QString& startDirectory, ProgramServices services);
    ~DenteloProgram();
    DenteloProgram(const DenteloProgram&) = delete;
    DenteloProgram& operator=(const DenteloProgram&) = delete;

    void Show();

    TMainForm& MainForm() { return *m_mainForm; }
    HalfStepDlg& HalfStep() { return *m_halfStep; }
    PrintCommand& Print() { return *m_print; }
    KeptSettings& Kept() { return m_kept; }
    const QString& HelpFilePath() const { return m_helpFilePath; }

private:
    void RequestHelp(int command, int topic);
    void FormClose();
    void SaveSettings();

    QString m_startDirectory;
    ProgramServices m_services;
    KeptSettings m_kept;
    QString m_helpFilePath;
    std::unique_ptr<TMainForm> m_mainForm;
    std::unique_ptr<HalfStepDlg> m_halfStep;
    std::unique_ptr<MainFormPrintHost> m_printHost;
    std::unique_ptr<PrintCommand> m_print;
};

// The help files that come with the program (beside it, then where it is installed), in the
// order they are tried when the start directory's copy cannot be used.
QStringList InstalledHelpFiles();

} // namespace dentelo
