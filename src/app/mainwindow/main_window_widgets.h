#pragma once

#include <QSize>
#include <array>

class QAction;
class QFrame;
class QGroupBox;
class QLabel;
class QMenu;
class QMenuBar;
class QToolButton;
class QWidget;

namespace dentelo {

class ChartSurface;
class EntryField;
class RadioGroup;

// Every control of the main window, each with its name as its object name.
struct MainFormWidgets {
    QMenuBar* mainMenu = nullptr;
    QWidget* client = nullptr;

    QFrame* panel1 = nullptr;
    QLabel* statusLine = nullptr;
    QFrame* controlPanel = nullptr;
    QFrame* leftPanel = nullptr;
    QFrame* speedBar = nullptr;
    QFrame* plotPanel = nullptr;
    QWidget* plotColorPanel = nullptr;
    ChartSurface* paintBox = nullptr;

    QToolButton* newFileBtn = nullptr;
    QToolButton* openFileBtn = nullptr;
    QToolButton* saveFileBtn = nullptr;
    QToolButton* printBtn = nullptr;
    QToolButton* halfStepBtn = nullptr;
    QToolButton* exitBtn = nullptr;

    EntryField* descField = nullptr;
    QGroupBox* crGroupBox = nullptr;
    std::array<EntryField*, 3> crFields{};
    QGroupBox* fwGroupBox = nullptr;
    std::array<EntryField*, 9> fwFields{};
    EntryField* wheelDiaField = nullptr;
    EntryField* loCadeField = nullptr;
    EntryField* hiCadeField = nullptr;
    EntryField* gearDiffField = nullptr;
    RadioGroup* dispGroup = nullptr;

    QMenu* fileMenu = nullptr;
    QMenu* halfStepMenu = nullptr;
    QMenu* helpMenu = nullptr;
    QAction* fileNewItem = nullptr;
    QAction* fileOpenItem = nullptr;
    QAction* fileSaveItem = nullptr;
    QAction* fileSaveAsItem = nullptr;
    QAction* filePrintItem = nullptr;
    QAction* filePrintSetupItem = nullptr;
    QAction* fileExitItem = nullptr;
    QAction* halfStepShowItem = nullptr;
    QAction* contents1 = nullptr;
    QAction* searchforHelpOn1 = nullptr;
    QAction* howtoUseHelp1 = nullptr;
    QAction* about1 = nullptr;
};

// The window's area below the menu bar at its design size.
inline constexpr QSize kDesignClientSize{592, 393};
inline constexpr int kControlPanelWidth = 253;
inline constexpr int kStatusBarHeight = 32;
inline constexpr int kSpeedBarHeight = 33;

// The menu bar, the status bar, the control panel, the left area with the speed bar and the
// plot area with its chart surface.
void BuildRegions(QWidget& form, MainFormWidgets& widgets);
void BuildMainMenu(MainFormWidgets& widgets);
void BuildSpeedBar(MainFormWidgets& widgets);
void BuildControlPanel(MainFormWidgets& widgets);

// Places the regions for the window's size as the platform aligns panels: the menu bar on
// top, the status bar along the bottom, the control panel (when shown) on the right, the speed
// bar at the top of what is left and the plot area below it.
void ArrangeRegions(MainFormWidgets& widgets, QSize formSize);
int MenuBarHeight(const MainFormWidgets& widgets, int formWidth);
// The smallest window at which the control panel is whole and the chart has room for its
// three columns; below it the cog fields could not be reached.
QSize MinimumFormSize(const MainFormWidgets& widgets);

} // namespace dentelo
