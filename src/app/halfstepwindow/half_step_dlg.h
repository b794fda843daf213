#pragma once

#include "design/user_error.h"
#include "halfstep/half_step.h"
#include "settings/kept_settings.h"

#include <QWidget>

#include <functional>
#include <string>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace dentelo {

class BevelLine;
class BevelPanel;
class F1HelpFilter;

// The half-step window: the half-step list of the current design, the chain rings to include
// and the stay-on-top switch. Created hidden once at start-up and kept for the whole run;
// closing only hides it. It has no parent, so it stacks on its own beside the main window, and
// it never keeps the program running.
class HalfStepDlg final : public QWidget {
    Q_OBJECT

public:
    using GearSizesSource = std::function<const GearSizeTable&()>;

    // `settings` are the kept settings of the run, read and changed in place. `saveSettings`
    // writes the settings file and may throw UserError; a failure keeps the window open and is
    // handed to `reportError`. `requestHelp` opens a help topic.
    HalfStepDlg(KeptSettings& settings, GearSizesSource gearSizes, std::string decimalSeparator,
                std::function<void()> saveSettings, std::function<void(int topic)> requestHelp,
                std::function<void(const UserError&)> reportError, QWidget* parent = nullptr);
    ~HalfStepDlg() override;

    // The half-step command: show the window, bring it to the front and activate it.
    void ShowAndActivate();

    // Refills the list from the gear-size table and the include boxes.
    void UpdateHalfStepList();

    // The list as it stands, for printing.
    int LineCount() const;
    std::string LineText(int index) const;
    std::vector<std::string> Lines() const;

    // The window's event handlers; the events call them, and so may the program.
    void FormCreate();
    void FormActivate();
    void FormDeactivate();
    void FormPaint();
    void CRCheckBoxClick();
    void OnTopCheckBoxClick();
    void CloseBtnClick();
    // Throws UserError when the settings file cannot be written.
    void FormClose();
    void HelpBtnClick();

    bool StaysOnTop() const;

    static constexpr int kClientWidth = 364;
    static constexpr int kClientHeight = 273;

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildControls();
    void SetStaysOnTop(bool onTop);
    void ApplyKeptBounds();
    void KeepBounds();

    KeptSettings& m_settings;
    GearSizesSource m_gearSizes;
    std::string m_decimalSeparator;
    std::function<void()> m_saveSettings;
    std::function<void(int)> m_requestHelp;
    std::function<void(const UserError&)> m_reportError;

    BevelPanel* m_displayPanel = nullptr;
    QListWidget* m_dispListBox = nullptr;
    QGroupBox* m_crGroupBox = nullptr;
    QCheckBox* m_cr1CheckBox = nullptr;
    QCheckBox* m_cr2CheckBox = nullptr;
    QCheckBox* m_cr3CheckBox = nullptr;
    BevelLine* m_bevel1 = nullptr;
    QLabel* m_instructMemo = nullptr;
    QCheckBox* m_onTopCheckBox = nullptr;
    QPushButton* m_closeBtn = nullptr;
    QPushButton* m_helpBtn = nullptr;
    F1HelpFilter* m_f1 = nullptr;
    bool m_activating = false;
};

} // namespace dentelo
