#include "main_window.h"

#include "app/fields/entry_field.h"
#include "app/fields/field_controller.h"
#include "app/resources/program_icon.h"
#include "app/settings/kept_settings.h"
#include "chart_surface.h"
#include "command_guard.h"
#include "design_caption.h"
#include "design_font.h"
#include "hint_tracker.h"
#include "radio_group.h"
#include "speed_bar_pictures.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLocale>
#include <QMoveEvent>
#include <QScreen>
#include <QToolButton>
#include <QWindow>
#include <algorithm>

namespace dentelo {

TMainForm::TMainForm(const QString& startDirectory, KeptSettings& kept, MainFormServices services,
                     QWidget* parent)
    : QWidget(parent), m_startDirectory(startDirectory), m_kept(kept), m_services(services) {
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(MainCaption(QString()));
    setWindowIcon(ProgramIcon());
    setFont(DesignFont(true));

    BuildRegions(*this, m_widgets);
    BuildMainMenu(m_widgets);
    BuildSpeedBar(m_widgets);
    BuildControlPanel(m_widgets);
    m_widgets.paintBox->SetPainting([this](Canvas& canvas) { PaintBoxPaint(canvas); });

    m_fieldController = new FieldController(m_services.dialogs, this);
    m_fieldController->AddField(m_widgets.descField);
    for (EntryField* field : m_widgets.crFields) {
        m_fieldController->AddField(field);
    }
    for (EntryField* field : m_widgets.fwFields) {
        m_fieldController->AddField(field);
    }
    m_fieldController->AddField(m_widgets.wheelDiaField);
    m_fieldController->AddField(m_widgets.loCadeField);
    m_fieldController->AddField(m_widgets.hiCadeField);

    m_hintTracker = new HintTracker(this);
    connect(m_hintTracker, &HintTracker::HintChanged, this, &TMainForm::ShowHint);

    ConnectCommands();
    ConnectUpdateTriggers();
    setMinimumSize(MinimumFormSize(m_widgets));
    resize(DesignSize());
}

TMainForm::~TMainForm() {
    // The controls go after this; nothing may reach this window's state while they do.
    disconnect(qApp, nullptr, this, nullptr);
    delete m_hintTracker;
    delete m_fieldController;
}

void TMainForm::SetHalfStepListUpdater(std::function<void()> updater) {
    m_halfStepListUpdater = std::move(updater);
}

bool TMainForm::RunCommand(const std::function<void()>& command) {
    return RunGuarded(m_services.dialogs, this, command);
}

void TMainForm::RunHook(const std::function<void()>& hook) {
    RunMenuCommand([&hook] {
        if (hook) {
            hook();
        }
    });
}

void TMainForm::RunMenuCommand(const std::function<void()>& command) {
    RunCommand([this, &command] {
        if (CommitFocusedField()) {
            command();
        }
    });
}

bool TMainForm::CommitFocusedField() {
    // A speed button takes no focus and a menu gives it back before its command runs, so the
    // field being edited still has it: it is checked as if the focus left it, and the update
    // cycle that leaving it would raise runs now, so the command sees what the screen shows.
    EntryField* field = m_fieldController->FocusedField(*this);
    if (field == nullptr) {
        return true;
    }
    if (!m_fieldController->Commit(*field)) {
        return false;
    }
    ScreenUpdate();
    return true;
}

void TMainForm::ConnectCommands() {
    const MainFormWidgets& w = m_widgets;
    auto command = [this](void (TMainForm::*handler)()) {
        return [this, handler] { RunMenuCommand([this, handler] { (this->*handler)(); }); };
    };
    auto hook = [this](std::function<void()> MainFormHooks::*member) {
        return [this, member] { RunHook(m_hooks.*member); };
    };
    connect(w.newFileBtn, &QToolButton::clicked, this, command(&TMainForm::FileNew));
    connect(w.fileNewItem, &QAction::triggered, this, command(&TMainForm::FileNew));
    connect(w.openFileBtn, &QToolButton::clicked, this, command(&TMainForm::FileOpen));
    connect(w.fileOpenItem, &QAction::triggered, this, command(&TMainForm::FileOpen));
    connect(w.saveFileBtn, &QToolButton::clicked, this, command(&TMainForm::FileSave));
    connect(w.fileSaveItem, &QAction::triggered, this, command(&TMainForm::FileSave));
    connect(w.fileSaveAsItem, &QAction::triggered, this, command(&TMainForm::FileSaveAs));
    connect(w.exitBtn, &QToolButton::clicked, this, command(&TMainForm::FileExit));
    connect(w.fileExitItem, &QAction::triggered, this, command(&TMainForm::FileExit));
    // A click on the display options moves the focus, which has checked the fields already.
    connect(w.dispGroup, &RadioGroup::ItemClicked, this,
            [this] { RunCommand([this] { DispGroupClick(); }); });

    connect(w.printBtn, &QToolButton::clicked, this, hook(&MainFormHooks::filePrint));
    connect(w.filePrintItem, &QAction::triggered, this, hook(&MainFormHooks::filePrint));
    connect(w.filePrintSetupItem, &QAction::triggered, this, hook(&MainFormHooks::filePrintSetup));
    connect(w.halfStepBtn, &QToolButton::clicked, this, hook(&MainFormHooks::halfStepShow));
    connect(w.halfStepShowItem, &QAction::triggered, this, hook(&MainFormHooks::halfStepShow));
    connect(w.contents1, &QAction::triggered, this, hook(&MainFormHooks::helpContents));
    connect(w.searchforHelpOn1, &QAction::triggered, this, hook(&MainFormHooks::helpSearch));
    connect(w.howtoUseHelp1, &QAction::triggered, this, hook(&MainFormHooks::helpHowToUse));
    connect(w.about1, &QAction::triggered, this, hook(&MainFormHooks::helpAbout));
}

void TMainForm::ConnectUpdateTriggers() {
    // The entry fields' post-edit event arrives through the queue, after the focus has moved.
    connect(m_fieldController, &FieldController::PostEdit, this,
            [this] { RunCommand([this] { ScreenUpdate(); }); });
    // DispGroup losing the focus to another control of the program.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        const RadioGroup* group = m_widgets.dispGroup;
        auto inside = [group](const QWidget* widget) {
            return widget != nullptr && (widget == group || group->isAncestorOf(widget));
        };
        if (FocusMovesToControl(now) && inside(old) && !inside(now)) {
            QMetaObject::invokeMethod(
                this, [this] { RunCommand([this] { ScreenUpdate(); }); }, Qt::QueuedConnection);
        }
    });
}

void TMainForm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    ArrangeRegions(m_widgets, size());
    RunCommand([this] { ScreenUpdate(); });
}

void TMainForm::showEvent(QShowEvent* event) {
    if (!m_shown && !event->spontaneous()) {
        m_shown = true;
        FitOuterSize();
        CentreOnScreen();
    }
    QWidget::showEvent(event);
}

void TMainForm::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    FitLateFrame();
}

void TMainForm::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange) {
        FitLateFrame();
    }
}

void TMainForm::FitLateFrame() {
    // A window manager frames the window only after it is shown: it moves the window into its
    // frame and activates it. The window then takes its outer size and its centred place again.
    if (m_shown && m_frameFitPending && !FrameExtent().isNull() &&
        windowState() == Qt::WindowNoState) {
        FitOuterSize();
        CentreOnScreen();
    }
}

QSize TMainForm::FrameExtent() const {
    // Before the window is shown a platform may give odd margins for a frame it has not drawn.
    const QWindow* window = windowHandle();
    if (!isVisible() || window == nullptr) {
        return {0, 0};
    }
    const QMargins margins = window->frameMargins();
    const QSize extent(margins.left() + margins.right(), margins.top() + margins.bottom());
    return extent.width() >= 0 && extent.height() >= 0 ? extent : QSize(0, 0);
}

void TMainForm::SetOuterBounds(const QRect& outer) {
    m_outerSize = outer.size();
    m_frameFitPending = true;
    move(outer.topLeft());
    FitOuterSize();
}

void TMainForm::FitOuterSize() {
    if (!m_outerSize.isValid()) {
        return;
    }
    const QSize frame = FrameExtent();
    // Until the platform knows the frame it counts as none, and the fit is made again later.
    if (!frame.isNull()) {
        m_frameFitPending = false;
    }
    resize(m_outerSize - frame);
}

void TMainForm::CentreOnScreen() {
    const QScreen* where = screen();
    if (where == nullptr) {
        return;
    }
    const QRect area = where->geometry();
    const QSize outer = m_outerSize.isValid() ? m_outerSize : frameGeometry().size();
    move(area.left() + std::max(0, (area.width() - outer.width()) / 2),
         area.top() + std::max(0, (area.height() - outer.height()) / 2));
}

void TMainForm::closeEvent(QCloseEvent* event) {
    // A settings file that cannot be written is reported, but it never keeps the program from
    // ending: a window that will not close can only be killed.
    RunCommand([this] {
        if (m_hooks.formClose) {
            m_hooks.formClose();
        }
    });
    event->accept();
    emit FormClosed();
}

void TMainForm::ShowHint(const QString& hint) {
    SetStatusText(hint);
}

void TMainForm::SetStatusText(const QString& text) {
    m_widgets.statusLine->setText(text);
}

QString TMainForm::StatusText() const {
    return m_widgets.statusLine->text();
}

int TMainForm::DispGroupIndex() const {
    return m_widgets.dispGroup->ItemIndex();
}

std::string TMainForm::DecimalSeparator() {
    return QLocale().decimalPoint().toStdString();
}

QSize TMainForm::DesignSize() const {
    return {kDesignClientSize.width(),
            kDesignClientSize.height() + MenuBarHeight(m_widgets, kDesignClientSize.width())};
}

void TMainForm::SetDesignFileName(const QString& name) {
    m_fileName = name;
    setWindowTitle(MainCaption(name));
}

} // namespace dentelo
