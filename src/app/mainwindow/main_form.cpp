#include "main_form.h"

#include "app/fields/entry_field.h"
#include "app/fields/field_controller.h"
#include "app/resources/program_icon.h"
#include "chart_surface.h"
#include "command_guard.h"
#include "design_caption.h"
#include "design_font.h"
#include "halfstep/half_step.h"
#include "hint_tracker.h"
#include "radio_group.h"
#include "settings/kept_settings.h"
#include "speed_bar_pictures.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLocale>
#include <QScreen>
#include <QToolButton>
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

    m_halfStepListUpdater = [this] {
        RingIncludes includes;
        includes.ring = {m_kept.hsFw1Checked, m_kept.hsFw2Checked, m_kept.hsFw3Checked};
        m_halfStepList.Set(ComputeHalfStepLines(m_tables.gearSizes, includes, DecimalSeparator()));
    };

    ConnectCommands();
    ConnectUpdateTriggers();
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
    RunCommand([&hook] {
        if (hook) {
            hook();
        }
    });
}

void TMainForm::ConnectCommands() {
    const MainFormWidgets& w = m_widgets;
    auto command = [this](void (TMainForm::*handler)()) {
        return [this, handler] { RunCommand([this, handler] { (this->*handler)(); }); };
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
    connect(w.dispGroup, &RadioGroup::ItemClicked, this, command(&TMainForm::DispGroupClick));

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
        CentreOnScreen();
    }
    QWidget::showEvent(event);
}

void TMainForm::CentreOnScreen() {
    const QScreen* where = screen();
    if (where == nullptr) {
        return;
    }
    const QRect area = where->geometry();
    const QSize outer = frameGeometry().size();
    move(area.left() + std::max(0, (area.width() - outer.width()) / 2),
         area.top() + std::max(0, (area.height() - outer.height()) / 2));
}

void TMainForm::closeEvent(QCloseEvent* event) {
    if (!RunCommand([this] {
            if (m_hooks.formClose) {
                m_hooks.formClose();
            }
        })) {
        event->ignore();
        return;
    }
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

QString TMainForm::GearDiffText() const {
    return m_widgets.gearDiffField->text();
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
