#include "chart_surface.h"
#include "design_font.h"
#include "main_form_widgets.h"

#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <algorithm>

namespace dentelo {

namespace {

QFrame* Panel(QWidget* parent, const char* name, bool lowered) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(QString::fromLatin1(name));
    if (lowered) {
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setLineWidth(1);
    }
    return panel;
}

} // namespace

void BuildRegions(QWidget& form, MainFormWidgets& w) {
    w.mainMenu = new QMenuBar(&form);
    w.mainMenu->setObjectName(QStringLiteral("MainMenu"));
    w.client = new QWidget(&form);
    w.client->setObjectName(QStringLiteral("ClientArea"));

    w.leftPanel = Panel(w.client, "LeftPanel", false);
    w.speedBar = Panel(w.leftPanel, "SpeedBar", true);
    w.plotPanel = Panel(w.leftPanel, "PlotPanel", true);
    w.plotColorPanel = new QWidget(w.plotPanel);
    w.plotColorPanel->setObjectName(QStringLiteral("PlotColorPanel"));
    w.paintBox = new ChartSurface(w.plotColorPanel);
    w.paintBox->setObjectName(QStringLiteral("PaintBox"));

    w.controlPanel = Panel(w.client, "ControlPanel", true);
    w.controlPanel->setFont(DesignFont(false));
    QPalette black = w.controlPanel->palette();
    black.setColor(QPalette::WindowText, Qt::black);
    w.controlPanel->setPalette(black);
    w.controlPanel->hide();

    w.panel1 = Panel(w.client, "Panel1", true);
    w.statusLine = new QLabel(w.panel1);
    w.statusLine->setObjectName(QStringLiteral("StatusLine"));
    w.statusLine->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    w.statusLine->setLineWidth(1);
    w.statusLine->setTextFormat(Qt::PlainText);
    w.statusLine->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    w.statusLine->setFont(DesignFont(false));
    QPalette buttonText = w.statusLine->palette();
    buttonText.setColor(QPalette::WindowText, buttonText.color(QPalette::ButtonText));
    w.statusLine->setPalette(buttonText);
}

int MenuBarHeight(const MainFormWidgets& w, int formWidth) {
    const int forWidth = w.mainMenu->heightForWidth(formWidth);
    return forWidth > 0 ? forWidth : w.mainMenu->sizeHint().height();
}

void ArrangeRegions(MainFormWidgets& w, QSize formSize) {
    const int menuHeight = MenuBarHeight(w, formSize.width());
    w.mainMenu->setGeometry(0, 0, formSize.width(), menuHeight);
    const int width = formSize.width();
    const int height = std::max(0, formSize.height() - menuHeight);
    w.client->setGeometry(0, menuHeight, width, height);

    const int aboveStatus = std::max(0, height - kStatusBarHeight);
    w.panel1->setGeometry(0, aboveStatus, width, kStatusBarHeight);
    // A lowered bevel of 1 and a border of 4 around the status line.
    w.statusLine->setGeometry(5, 5, std::max(0, width - 10), kStatusBarHeight - 10);

    const int panelWidth = w.controlPanel->isHidden() ? 0 : std::min(kControlPanelWidth, width);
    w.controlPanel->setGeometry(width - panelWidth, 0, panelWidth, aboveStatus);
    const int leftWidth = width - panelWidth;
    w.leftPanel->setGeometry(0, 0, leftWidth, aboveStatus);
    const int speedBarHeight = std::min(kSpeedBarHeight, aboveStatus);
    w.speedBar->setGeometry(0, 0, leftWidth, speedBarHeight);
    const int plotHeight = aboveStatus - speedBarHeight;
    w.plotPanel->setGeometry(0, speedBarHeight, leftWidth, plotHeight);
    // The chart surface lies inside the plot area's bevel of 1.
    w.plotColorPanel->setGeometry(1, 1, std::max(0, leftWidth - 2), std::max(0, plotHeight - 2));
    w.paintBox->setGeometry(0, 0, w.plotColorPanel->width(), w.plotColorPanel->height());
}

} // namespace dentelo
