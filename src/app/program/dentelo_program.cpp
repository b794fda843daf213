#include "dentelo_program.h"

#include "app/about/about_box.h"
#include "app/dialogs/dialog_seam.h"
#include "app/halfstepwindow/half_step_dlg.h"
#include "app/help/help_context.h"
#include "app/help/help_service.h"
#include "app/mainwindow/main_form.h"
#include "app/printing/print_command.h"
#include "main_form_print_host.h"
#include "main_window_bounds.h"
#include "settings/settings_file.h"

#include <QCoreApplication>
#include <QDir>

namespace dentelo {

namespace {

// The bounds the main window has before any settings: its designed place and outer size.
constexpr WindowBounds kDesignedMainBounds{208, 108, 600, 439};

} // namespace

DenteloProgram::DenteloProgram(const QString& startDirectory, ProgramServices services)
    : m_startDirectory(startDirectory), m_services(services) {
    m_mainForm = std::make_unique<TMainForm>(
        m_startDirectory, m_kept, MainFormServices{services.dialogs, services.fileSystem});
    TMainForm& form = *m_mainForm;
    const std::string startDir = m_startDirectory.toStdString();
    m_kept = LoadSettings(services.fileSystem, startDir, kDesignedMainBounds);
    const WindowBounds bounds = ApplyMainWindowBounds(m_kept);
    form.move(bounds.left, bounds.top);
    form.resize(WindowSizeOfBounds(bounds, form.DesignSize()));
    m_helpFilePath = m_startDirectory + QStringLiteral("DENTELO.HLP");

    m_halfStep = std::make_unique<HalfStepDlg>(
        m_kept, [&form]() -> const GearSizeTable& { return form.Tables().gearSizes; },
        TMainForm::DecimalSeparator(), [this] { SaveSettings(); },
        [this](int topic) { RequestHelp(HelpCommand::kContext, topic); },
        [this](const UserError& error) {
            ShowApplicationError(m_services.dialogs, m_halfStep.get(),
                                 QString::fromStdString(error.what()));
        });
    form.SetHalfStepListUpdater([this] { m_halfStep->UpdateHalfStepList(); });

    m_printHost = std::make_unique<MainFormPrintHost>(form, *m_halfStep);
    m_print = std::make_unique<PrintCommand>(*m_printHost);

    MainFormHooks hooks;
    hooks.halfStepShow = [this] { m_halfStep->ShowAndActivate(); };
    hooks.filePrint = [this] { m_print->FilePrint(); };
    hooks.filePrintSetup = [this] { m_print->FilePrintSetup(); };
    hooks.helpContents = [this] { RequestHelp(HelpCommand::kContents, 0); };
    hooks.helpSearch = [this] { RequestHelp(HelpCommand::kPartialKey, 0); };
    hooks.helpHowToUse = [this] { RequestHelp(HelpCommand::kHelpOnHelp, 0); };
    hooks.helpAbout = [&form] { ShowAboutBox(&form); };
    hooks.formClose = [this] { FormClose(); };
    form.SetHooks(std::move(hooks));
    new F1HelpFilter(&form, [this](int topic) { RequestHelp(HelpCommand::kContext, topic); });
}

DenteloProgram::~DenteloProgram() {
    // The half-step window goes with the main window without running its own close handler.
    m_halfStep->hide();
}

void DenteloProgram::Show() {
    m_mainForm->show();
}

void DenteloProgram::RequestHelp(int command, int topic) {
    QVariant data = 0;
    if (command == HelpCommand::kContext) {
        data = topic;
    } else if (command == HelpCommand::kPartialKey) {
        data = QString();
    }
    m_services.help.Request(m_helpFilePath, m_mainForm.get(), command, data);
}

void DenteloProgram::SaveSettings() {
    dentelo::SaveSettings(m_services.fileSystem, m_startDirectory.toStdString(), m_kept);
}

void DenteloProgram::FormClose() {
    const TMainForm& form = *m_mainForm;
    KeepMainWindowBounds(m_kept, BoundsOfWindow(form.pos(), form.size(), form.DesignSize()));
    SaveSettings();
    m_halfStep->hide();
}

QStringList InstalledHelpFiles() {
    QStringList files;
    files << QDir::cleanPath(QCoreApplication::applicationDirPath() +
                             QStringLiteral("/DENTELO.HLP"));
#ifdef DENTELO_DATA_DIR_FROM_BIN
    files << QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/") +
                             QStringLiteral(DENTELO_DATA_DIR_FROM_BIN) +
                             QStringLiteral("/DENTELO.HLP"));
#endif
#ifdef DENTELO_DATA_DIR
    files << QDir::cleanPath(QStringLiteral(DENTELO_DATA_DIR) + QStringLiteral("/DENTELO.HLP"));
#endif
    files.removeDuplicates();
    return files;
}

} // namespace dentelo
