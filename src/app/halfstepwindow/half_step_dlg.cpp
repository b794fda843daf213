#include "half_step_dlg.h"

#include "app/help/help_context.h"
#include "bevel_line.h"
#include "bevel_panel.h"
#include "button_glyphs.h"
#include "check_box.h"
#include "design_font.h"
#include "settings/window_bounds.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>

#include <algorithm>

namespace dentelo {

namespace {

const QString kTitle = " Half-Step Ratios ";

constexpr int kPanelWidth = 237;
// The panel's 6-pixel border and its inner bevel.
constexpr int kListInset = 7;

// The kept width and height are outer sizes of the window as it was designed: the client area
// and a frame of this size. Every platform's own frame differs, so the kept values are turned
// into the client size through the designed frame: the default 372 x 300 always gives the
// designed client area, and the values read and written stay those of earlier files.
constexpr int kDesignedFrameWidth = 372 - HalfStepDlg::kClientWidth;
constexpr int kDesignedFrameHeight = 300 - HalfStepDlg::kClientHeight;

constexpr int kListTopic = 117;
constexpr int kIncludeTopic = 116;
constexpr int kOnTopTopic = 118;

QCheckBox* MakeCheckBox(const QString& name, const QString& caption, QRect place, QWidget* parent) {
    auto* box = new CheckBox(caption, parent);
    box->setObjectName(name);
    // The box and the gap before the caption as the window was designed.
    box->setStyleSheet("QCheckBox { spacing: 3px; } "
                       "QCheckBox::indicator { width: 13px; height: 13px; }");
    box->setGeometry(place);
    return box;
}

// The substitute fonts run a little wider than the designed one: a caption that would be cut
// widens its box to the right, up to `limit`, without moving it.
void FitCaption(QCheckBox* box, int limit) {
    box->ensurePolished();
    const int wanted = std::min(limit, box->sizeHint().width());
    if (wanted > box->width()) {
        box->resize(wanted, box->height());
    }
}

QPushButton* MakeButton(const QString& name, const QString& caption, const QIcon& glyph,
                        QRect place, QWidget* parent) {
    auto* button = new QPushButton(glyph, caption, parent);
    button->setObjectName(name);
    button->setGeometry(place);
    button->setIconSize(QSize(16, 16));
    return button;
}

} // namespace

HalfStepDlg::HalfStepDlg(KeptSettings& settings, GearSizesSource gearSizes,
                         std::string decimalSeparator, std::function<void()> saveSettings,
                         std::function<void(int topic)> requestHelp,
                         std::function<void(const UserError&)> reportError, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint |
                          Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      m_settings(settings), m_gearSizes(std::move(gearSizes)),
      m_decimalSeparator(std::move(decimalSeparator)), m_saveSettings(std::move(saveSettings)),
      m_requestHelp(std::move(requestHelp)), m_reportError(std::move(reportError)) {
    setObjectName("HalfStepDlg");
    setWindowTitle(kTitle);
    setAttribute(Qt::WA_QuitOnClose, false);
    setFont(DesignFont("MS Sans Serif", 8));
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);
    setFixedSize(kClientWidth, kClientHeight);
    BuildControls();
    m_f1 = new F1HelpFilter(this, [this](int topic) {
        if (m_requestHelp) {
            m_requestHelp(topic);
        }
    });
    FormCreate();
}

HalfStepDlg::~HalfStepDlg() = default;

void HalfStepDlg::BuildControls() {
    m_displayPanel = new BevelPanel(BevelPanel::Bevel::None, BevelPanel::Bevel::Lowered, 6, this);
    m_displayPanel->setObjectName("DisplayPanel");
    m_displayPanel->setGeometry(0, 0, kPanelWidth, kClientHeight);

    m_dispListBox = new QListWidget(m_displayPanel);
    m_dispListBox->setObjectName("DispListBox");
    m_dispListBox->setGeometry(kListInset, kListInset, kPanelWidth - 2 * kListInset,
                               kClientHeight - 2 * kListInset);
    m_dispListBox->setFrameShape(QFrame::NoFrame);
    m_dispListBox->setFocusPolicy(Qt::ClickFocus);
    m_dispListBox->setSortingEnabled(false);
    m_dispListBox->setUniformItemSizes(true);
    m_dispListBox->setFont(DesignFont("Courier New", 8));
    QPalette listColours = m_dispListBox->palette();
    listColours.setColor(QPalette::Text, Qt::black);
    m_dispListBox->setPalette(listColours);
    SetHelpContext(m_dispListBox, kListTopic);

    m_crGroupBox = new QGroupBox(" Include ", this);
    m_crGroupBox->setObjectName("CRGroupBox");
    m_crGroupBox->setGeometry(242, 8, 114, 145);
    m_cr1CheckBox = MakeCheckBox("CR1CheckBox", "CR&1 (Largest)", {12, 20, 86, 17}, m_crGroupBox);
    m_cr2CheckBox = MakeCheckBox("CR2CheckBox", "CR&2", {12, 44, 86, 17}, m_crGroupBox);
    m_cr3CheckBox = MakeCheckBox("CR3CheckBox", "CR&3 (Smallest)", {12, 68, 86, 17}, m_crGroupBox);
    for (QCheckBox* box : {m_cr1CheckBox, m_cr2CheckBox, m_cr3CheckBox}) {
        // Up to two pixels short of the group's right edge.
        FitCaption(box, m_crGroupBox->width() - box->x() - 2);
        SetHelpContext(box, kIncludeTopic);
        connect(box, &QCheckBox::clicked, this, [this] { CRCheckBoxClick(); });
    }

    m_bevel1 = new BevelLine(BevelPanel::Bevel::Lowered, m_crGroupBox);
    m_bevel1->setObjectName("Bevel1");
    m_bevel1->setGeometry(7, 91, 100, 20);

    m_instructMemo =
        new QLabel("Select which Chain \nRings to include in\nthe Half-Step list.", m_crGroupBox);
    m_instructMemo->setObjectName("InstructMemo");
    m_instructMemo->setGeometry(4, 98, 106, 40);
    m_instructMemo->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_instructMemo->setTextFormat(Qt::PlainText);
    m_instructMemo->setFocusPolicy(Qt::NoFocus);
    m_instructMemo->setAutoFillBackground(true);
    m_instructMemo->setFont(DesignFont("MS Sans Serif", 8));
    QPalette memoColours = m_instructMemo->palette();
    memoColours.setColor(QPalette::WindowText, kMaroon);
    memoColours.setColor(QPalette::Window, palette().color(QPalette::Button));
    m_instructMemo->setPalette(memoColours);

    m_onTopCheckBox = MakeCheckBox("OnTopCheckBox", " Stay On &Top", {252, 164, 97, 17}, this);
    m_onTopCheckBox->setFont(DesignFont("MS Sans Serif", 8, true));
    FitCaption(m_onTopCheckBox, kClientWidth - m_onTopCheckBox->x() - 2);
    SetHelpContext(m_onTopCheckBox, kOnTopTopic);
    connect(m_onTopCheckBox, &QCheckBox::clicked, this, [this] { OnTopCheckBoxClick(); });

    m_closeBtn = MakeButton("CloseBtn", "&Close", CloseGlyph(), {264, 196, 77, 23}, this);
    m_helpBtn = MakeButton("HelpBtn", "&Help", HelpGlyph(), {264, 232, 77, 23}, this);
    connect(m_closeBtn, &QPushButton::clicked, this, [this] { CloseBtnClick(); });
    connect(m_helpBtn, &QPushButton::clicked, this, [this] { HelpBtnClick(); });

    m_crGroupBox->setFocusPolicy(Qt::NoFocus);
    setTabOrder(m_closeBtn, m_helpBtn);
    setTabOrder(m_helpBtn, m_cr1CheckBox);
    setTabOrder(m_cr1CheckBox, m_cr2CheckBox);
    setTabOrder(m_cr2CheckBox, m_cr3CheckBox);
    setTabOrder(m_cr3CheckBox, m_onTopCheckBox);
    m_closeBtn->setFocus();
}

void HalfStepDlg::FormCreate() {
    hide();
    SetStaysOnTop(m_settings.hsOnTop);
    // The boxes already show the kept values before the first activation, so the list that
    // painting and printing compute follows them from the start.
    m_cr1CheckBox->setChecked(m_settings.hsFw1Checked);
    m_cr2CheckBox->setChecked(m_settings.hsFw2Checked);
    m_cr3CheckBox->setChecked(m_settings.hsFw3Checked);
}

void HalfStepDlg::FormActivate() {
    if (m_activating) {
        return;
    }
    m_activating = true;
    ApplyKeptBounds();
    setWindowTitle(kTitle);
    m_onTopCheckBox->setChecked(StaysOnTop());
    m_settings.hsOnTop = m_onTopCheckBox->isChecked();
    // Setting a box from the program runs no click handler, so the kept values stay as they are.
    m_cr1CheckBox->setChecked(m_settings.hsFw1Checked);
    m_cr2CheckBox->setChecked(m_settings.hsFw2Checked);
    m_cr3CheckBox->setChecked(m_settings.hsFw3Checked);
    UpdateHalfStepList();
    m_activating = false;
}

void HalfStepDlg::FormDeactivate() {
    KeepBounds();
}

void HalfStepDlg::FormPaint() {
    if (windowTitle() != kTitle) {
        setWindowTitle(kTitle);
    }
}

void HalfStepDlg::CRCheckBoxClick() {
    m_settings.hsFw1Checked = m_cr1CheckBox->isChecked();
    m_settings.hsFw2Checked = m_cr2CheckBox->isChecked();
    m_settings.hsFw3Checked = m_cr3CheckBox->isChecked();
    UpdateHalfStepList();
}

void HalfStepDlg::OnTopCheckBoxClick() {
    m_settings.hsOnTop = m_onTopCheckBox->isChecked();
    SetStaysOnTop(m_settings.hsOnTop);
}

void HalfStepDlg::CloseBtnClick() {
    close();
}

void HalfStepDlg::FormClose() {
    m_settings.hsOnTop = m_onTopCheckBox->isChecked();
    KeepBounds();
    if (m_saveSettings) {
        m_saveSettings();
    }
}

void HalfStepDlg::HelpBtnClick() {
    if (m_requestHelp) {
        m_requestHelp(kListTopic);
    }
}

void HalfStepDlg::UpdateHalfStepList() {
    RingIncludes includes;
    includes.ring = {m_cr1CheckBox->isChecked(), m_cr2CheckBox->isChecked(),
                     m_cr3CheckBox->isChecked()};
    const std::vector<std::string> lines =
        m_gearSizes ? ComputeHalfStepLines(m_gearSizes(), includes, m_decimalSeparator)
                    : std::vector<std::string>();
    m_dispListBox->clear();
    for (const std::string& line : lines) {
        m_dispListBox->addItem(QString::fromStdString(line));
    }
}

int HalfStepDlg::LineCount() const {
    return m_dispListBox->count();
}

std::string HalfStepDlg::LineText(int index) const {
    const QListWidgetItem* item = m_dispListBox->item(index);
    return item == nullptr ? std::string() : item->text().toStdString();
}

std::vector<std::string> HalfStepDlg::Lines() const {
    std::vector<std::string> lines;
    for (int i = 0; i < LineCount(); ++i) {
        lines.push_back(LineText(i));
    }
    return lines;
}

void HalfStepDlg::ShowAndActivate() {
    if (!isVisible()) {
        ApplyKeptBounds();
    }
    show();
    raise();
    activateWindow();
}

bool HalfStepDlg::StaysOnTop() const {
    return windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

void HalfStepDlg::SetStaysOnTop(bool onTop) {
    if (StaysOnTop() == onTop) {
        return;
    }
    // Changing the flag hides the window and may let the platform place it anew, so the place
    // is kept first (as losing the activation would keep it) and the window shown there again.
    const bool wasVisible = isVisible();
    const QPoint place = pos();
    QPointer<QWidget> focused = focusWidget();
    if (wasVisible) {
        KeepBounds();
    }
    setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    if (wasVisible) {
        move(place);
        show();
        raise();
        activateWindow();
    }
    if (focused != nullptr) {
        focused->setFocus();
    }
}

void HalfStepDlg::ApplyKeptBounds() {
    // The kept values are applied as they are, also off the screen.
    const WindowBounds bounds = HalfStepBounds(m_settings);
    setFixedSize(std::max(1, bounds.width - kDesignedFrameWidth),
                 std::max(1, bounds.height - kDesignedFrameHeight));
    move(bounds.left, bounds.top);
}

void HalfStepDlg::KeepBounds() {
    KeepHalfStepBounds(m_settings, {pos().x(), pos().y(), width() + kDesignedFrameWidth,
                                    height() + kDesignedFrameHeight});
}

void HalfStepDlg::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange) {
        if (isActiveWindow()) {
            FormActivate();
        } else if (isVisible()) {
            FormDeactivate();
        }
    }
}

void HalfStepDlg::paintEvent(QPaintEvent*) {
    FormPaint();
}

void HalfStepDlg::closeEvent(QCloseEvent* event) {
    // Accepted only once the settings are written: a failure keeps the window open.
    event->ignore();
    try {
        FormClose();
    } catch (const UserError& error) {
        if (m_reportError) {
            m_reportError(error);
        }
        return;
    }
    event->accept();
}

void HalfStepDlg::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The panel keeps to the left edge at the full height; the other controls keep their places.
    m_displayPanel->setGeometry(0, 0, kPanelWidth, height());
    m_dispListBox->setGeometry(kListInset, kListInset, kPanelWidth - 2 * kListInset,
                               std::max(0, height() - 2 * kListInset));
}

} // namespace dentelo
