#include "app/dialogs/dialog_seam.h"
#include "chart/chart_layout.h"
#include "design/design_file.h"
#include "design_caption.h"
#include "main_form.h"
#include "settings/kept_settings.h"

#include <QFile>

namespace dentelo {

namespace {

const QString kDesignFilter = QStringLiteral("Gear Design Files (*.dgn)");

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

void TMainForm::FileNew() {
    SetDesignFileName(QString::fromLatin1(kNoName));
    InitFileTransfer(m_design.record, m_tables);
    RecordToBuffer(m_design, m_kept.hsOnTop);
    m_transfer.BufferToForm(m_design);
    ShowControlPanel();
    EnablePrintCommands();
    EnableSaveCommands();
    ScreenUpdate();
}

void TMainForm::FileOpen() {
    const std::optional<QString> chosen =
        Dialogs().GetOpenFileName(this, {kDesignFilter, m_openDialogName});
    if (!chosen) {
        return;
    }
    m_openDialogName = *chosen;
    int handle = -1;
    // A file that cannot be opened for reading ends the command without a word.
    if (!OpenDesignFile(m_services.fileSystem, FilePath(*chosen), handle)) {
        return;
    }
    InitFileTransfer(m_design.record, m_tables);
    {
        DrawingSuspended suspended(*this);
        ReadDesignFile(m_services.fileSystem, handle, m_design.record);
    }
    RecordToBuffer(m_design, m_kept.hsOnTop);
    m_transfer.BufferToForm(m_design);
    SetDesignFileName(*chosen);
    ShowControlPanel();
    EnablePrintCommands();
    EnableSaveCommands();
    ScreenUpdate();
}

void TMainForm::FileSave() {
    if (m_fileName.isEmpty()) {
        return;
    }
    if (m_fileName == QLatin1String(kNoName)) {
        FileSaveAs();
        return;
    }
    WriteDesignFile(m_fileName);
}

void TMainForm::FileSaveAs() {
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

void TMainForm::FileExit() {
    close();
}

void TMainForm::WriteDesignFile(const QString& path) {
    m_transfer.FormToBuffer(m_design);
    BufferToRecord(m_design, m_kept.hsOnTop);
    dentelo::WriteDesignFile(m_services.fileSystem, FilePath(path), m_design.record);
}

} // namespace dentelo
