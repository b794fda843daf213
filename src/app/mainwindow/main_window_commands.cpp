#include "app/dialogs/dialog_seam.h"
#include "app/settings/kept_settings.h"
#include "chart/chart_layout.h"
#include "design/design_file.h"
#include "main_window.h"

#include <QDir>
#include <QFile>

namespace dentelo {

namespace {

const QString kDesignFilter = QStringLiteral("Gear Design Files (*.dgn)");

// The name of a new design that has not been saved yet.
constexpr const char* kNoName = "NONAME";

// "Dentelo" before any design; "Dentelo - (name)" with the part of the file name after its
// last directory separator once there is one.
QString MainCaption(const QString& designFileName) {
    if (designFileName.isEmpty()) {
        return QStringLiteral("Dentelo");
    }
    const QString native = QDir::toNativeSeparators(designFileName);
    const QString name = native.mid(native.lastIndexOf(QDir::separator()) + 1);
    return QStringLiteral("Dentelo - (%1)").arg(name);
}

std::string FilePath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

// Holds the window's drawing while a file is read, and lets it go again however the read ends.
class DrawingSuspended {
public:
    explicit DrawingSuspended(QWidget& window) : m_window(window) {
        m_window.setUpdatesEnabled(false);
    }
    ~DrawingSuspended() { m_window.setUpdatesEnabled(true); }
    DrawingSuspended(const DrawingSuspended&) = delete;
    DrawingSuspended& operator=(const DrawingSuspended&) = delete;

private:
    QWidget& m_window;
};

} // namespace

void MainWindow::SetDesignFileName(const QString& name) {
    m_fileName = name;
    setWindowTitle(MainCaption(name));
}

void MainWindow::FileNew() {
    SetDesignFileName(QString::fromLatin1(kNoName));
    InitFileTransfer(m_design.record, m_tables);
    RecordToBuffer(m_design, m_kept.hsOnTop);
    m_transfer.BufferToForm(m_design);
    ShowControlPanel();
    EnablePrintCommands();
    EnableSaveCommands();
    ScreenUpdate();
}

void MainWindow::FileOpen() {
    const std::optional<QString> chosen =
        Dialogs().GetOpenFileName(this, {kDesignFilter, m_openDialogName});
    if (!chosen) {
        return;
    }
    OpenDesignFile(*chosen);
}

void MainWindow::OpenDesignFile(const QString& path) {
    m_openDialogName = path;
    int handle = -1;
    // A file that cannot be opened for reading ends the command without a word.
    if (!dentelo::OpenDesignFile(m_services.fileSystem, FilePath(path), handle)) {
        return;
    }
    // The file is read beside the open design, which a failed read leaves whole: its record,
    // its chart and half-step list and the commands that follow them.
    DesignRecord read;
    ResetDesignRecord(read);
    {
        DrawingSuspended suspended(*this);
        ReadDesignFile(m_services.fileSystem, handle, read);
    }
    InitFileTransfer(m_design.record, m_tables);
    m_design.record = read;
    RecordToBuffer(m_design, m_kept.hsOnTop);
    m_transfer.BufferToForm(m_design);
    SetDesignFileName(path);
    ShowControlPanel();
    EnablePrintCommands();
    EnableSaveCommands();
    ScreenUpdate();
}

void MainWindow::FileSave() {
    if (m_fileName.isEmpty()) {
        return;
    }
    if (m_fileName == QLatin1String(kNoName)) {
        FileSaveAs();
        return;
    }
    WriteDesignFile(m_fileName);
}

void MainWindow::FileSaveAs() {
    if (m_fileName.isEmpty()) {
        return;
    }
    const std::optional<QString> chosen =
        Dialogs().GetSaveFileName(this, {kDesignFilter, m_saveDialogName});
    if (!chosen) {
        return;
    }
    m_saveDialogName = *chosen;
    WriteDesignFile(*chosen);
    SetDesignFileName(*chosen);
}

void MainWindow::FileExit() {
    close();
}

void MainWindow::WriteDesignFile(const QString& path) {
    m_transfer.FormToBuffer(m_design);
    BufferToRecord(m_design, m_kept.hsOnTop);
    dentelo::WriteDesignFile(m_services.fileSystem, FilePath(path), m_design.record);
}

} // namespace dentelo
