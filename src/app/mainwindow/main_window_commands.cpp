#include "app/dialogs/dialog_seam.h"
#include "chart/chart_layout.h"
#include "design/design_file.h"
#include "main_window.h"
#include "settings/kept_settings.h"

#include <QDir>
#include <QFile>
#include <algorithm>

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

// Whether two records hold the same design: the description's significant characters, the
// teeth, wheel, cadences and display option. The bytes after the description are no part of
// the design, and the half-step window's Stay On Top is a window setting that DENTELO.INI keeps
// as well, so neither makes a design changed.
bool SameDesignValues(const DesignRecord& a, const DesignRecord& b) {
    return a.Desc() == b.Desc() && std::equal(a.Bytes().begin() + layout::kRingOffset,
                                              a.Bytes().begin() + layout::kOnTopOffset,
                                              b.Bytes().begin() + layout::kRingOffset);
}

} // namespace

void MainWindow::SetDesignFileName(const QString& name) {
    m_fileName = name;
    setWindowTitle(MainCaption(name));
}

void MainWindow::FileNew() {
    if (!DesignMayGo()) {
        return;
    }
    SetDesignFileName(QString::fromLatin1(kNoName));
    InitFileTransfer(m_design.record, m_tables);
    RecordToBuffer(m_design, m_kept.halfStepOnTop);
    m_transfer.BufferToForm(m_design);
    ShowControlPanel();
    EnablePrintCommands();
    EnableSaveCommands();
    ScreenUpdate();
    KeepUnchangedRecord();
}

void MainWindow::FileOpen() {
    if (!DesignMayGo()) {
        return;
    }
    const std::optional<QString> chosen =
        Dialogs().GetOpenFileName(this, {kDesignFilter, m_openDialogName});
    if (!chosen) {
        return;
    }
    OpenDesignFile(*chosen);
}

void MainWindow::OpenDesignFile(const QString& path) {
    m_openDialogName = path;
    ReadDesign(path);
}

void MainWindow::OpenDroppedFile(const QString& path) {
    if (DesignMayGo()) {
        ReadDesign(path);
    }
}

void MainWindow::ReadDesign(const QString& path) {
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
    RecordToBuffer(m_design, m_kept.halfStepOnTop);
    m_transfer.BufferToForm(m_design);
    SetDesignFileName(path);
    ShowControlPanel();
    EnablePrintCommands();
    EnableSaveCommands();
    ScreenUpdate();
    KeepUnchangedRecord();
}

void MainWindow::FileSave() {
    SaveDesign();
}

void MainWindow::FileSaveAs() {
    SaveDesignAs();
}

bool MainWindow::SaveDesign() {
    if (m_fileName.isEmpty()) {
        return false;
    }
    if (m_fileName == QLatin1String(kNoName)) {
        return SaveDesignAs();
    }
    WriteDesignFile(m_fileName);
    return true;
}

bool MainWindow::SaveDesignAs() {
    if (m_fileName.isEmpty()) {
        return false;
    }
    const std::optional<QString> chosen =
        Dialogs().GetSaveFileName(this, {kDesignFilter, m_saveDialogName});
    if (!chosen) {
        return false;
    }
    m_saveDialogName = *chosen;
    WriteDesignFile(*chosen);
    SetDesignFileName(*chosen);
    return true;
}

void MainWindow::FileExit() {
    close();
}

void MainWindow::WriteDesignFile(const QString& path) {
    m_transfer.FormToBuffer(m_design);
    BufferToRecord(m_design, m_kept.halfStepOnTop);
    dentelo::WriteDesignFile(m_services.fileSystem, FilePath(path), m_design.record);
    KeepUnchangedRecord();
}

void MainWindow::KeepUnchangedRecord() {
    m_unchangedRecord = m_design.record;
}

bool MainWindow::DesignChanged() const {
    if (m_fileName.isEmpty()) {
        return false;
    }
    DesignState shown = m_design;
    FormTransfer(m_widgets).FormToBuffer(shown);
    BufferToRecord(shown, m_kept.halfStepOnTop);
    return !SameDesignValues(shown.record, m_unchangedRecord);
}

bool MainWindow::DesignMayGo() {
    if (!DesignChanged()) {
        return true;
    }
    switch (AskSaveDesignChanges(Dialogs(), this)) {
    case SaveChangesAnswer::kSave:
        // A file that cannot be written throws, which stops the command as a cancel does.
        return SaveDesign();
    case SaveChangesAnswer::kDiscard:
        return true;
    case SaveChangesAnswer::kCancel:
        break;
    }
    return false;
}

} // namespace dentelo
