#include "app/dialogs/dialog_seam.h"
#include "app/fields/entry_field.h"
#include "app/help/help_context.h"
#include "app/look/fonts.h"
#include "app/look/styles.h"
#include "design/parts_catalogue.h"
#include "hint_tracker.h"
#include "main_window.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace dentelo {

namespace {

QString TeethText(const std::vector<std::uint16_t>& teeth) {
    QStringList numbers;
    for (const std::uint16_t count : teeth) {
        numbers << QString::number(count);
    }
    return numbers.join(QLatin1Char(' '));
}

QAction* PartsItem(QMenu* menu, const char* name, const QString& caption, const QString& hint) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    action->setStatusTip(StatusOfHint(hint));
    SetHelpContext(action, 101);
    action->setEnabled(false);
    return action;
}

} // namespace

void BuildPartsMenu(MainWindowWidgets& w) {
    w.partsMenu = new QMenu(QStringLiteral("&Parts"), w.menuBar);
    w.partsMenu->setObjectName(QStringLiteral("PartsMenu"));
    w.partsMenu->setFont(DesktopMenuFont(*w.partsMenu));
    UseMenuStyle(*w.partsMenu);
    w.menuBar->insertMenu(w.helpMenu->menuAction(), w.partsMenu);
    w.partsCassetteAction =
        PartsItem(w.partsMenu, "PartsCassetteItem", QStringLiteral("&Cassette..."),
                  QStringLiteral("| Fill the free wheel cogs from a cassette."));
    w.partsChainsetAction =
        PartsItem(w.partsMenu, "PartsChainsetItem", QStringLiteral("C&hainset..."),
                  QStringLiteral("| Fill the chain rings from a chainset."));
}

void MainWindow::ConnectPartsCommands() {
    connect(m_widgets.partsCassetteAction, &QAction::triggered, this,
            [this] { RunMenuCommand([this] { PartsCassette(); }); });
    connect(m_widgets.partsChainsetAction, &QAction::triggered, this,
            [this] { RunMenuCommand([this] { PartsChainset(); }); });
}

void MainWindow::EnablePartsCommands() {
    m_widgets.partsCassetteAction->setEnabled(true);
    m_widgets.partsChainsetAction->setEnabled(true);
}

void MainWindow::PartsCassette() {
    const std::vector<Cassette>& cassettes = BuiltInPartsCatalogue().cassettes;
    ListChoiceRequest request{QStringLiteral("Cassette"),
                              QStringLiteral("Fill the free wheel cogs from the cassette:"),
                              {}};
    for (const Cassette& cassette : cassettes) {
        request.items << QStringLiteral("%1-speed %2:  %3")
                             .arg(cassette.speeds)
                             .arg(QString::fromStdString(cassette.name), TeethText(cassette.teeth));
    }
    const std::optional<int> chosen = Dialogs().ChooseFromList(this, request);
    if (!chosen || *chosen < 0 || *chosen >= static_cast<int>(cassettes.size())) {
        return;
    }
    FillTeeth({m_widgets.cogFields.begin(), m_widgets.cogFields.end()},
              cassettes[static_cast<std::size_t>(*chosen)].teeth);
}

void MainWindow::PartsChainset() {
    const std::vector<Chainset>& chainsets = BuiltInPartsCatalogue().chainsets;
    ListChoiceRequest request{
        QStringLiteral("Chainset"), QStringLiteral("Fill the chain rings from the chainset:"), {}};
    for (const Chainset& chainset : chainsets) {
        request.items << QStringLiteral("%1:  %2").arg(QString::fromStdString(chainset.name),
                                                       TeethText(chainset.teeth));
    }
    const std::optional<int> chosen = Dialogs().ChooseFromList(this, request);
    if (!chosen || *chosen < 0 || *chosen >= static_cast<int>(chainsets.size())) {
        return;
    }
    FillTeeth({m_widgets.chainRingFields.begin(), m_widgets.chainRingFields.end()},
              chainsets[static_cast<std::size_t>(*chosen)].teeth);
}

void MainWindow::FillTeeth(const std::vector<EntryField*>& fields,
                           const std::vector<std::uint16_t>& teeth) {
    // Each field the user could type into takes its tooth count, and the ones after the part's
    // last a 0, as the user would type them; the update cycle then runs as after typing.
    std::size_t next = 0;
    for (EntryField* field : fields) {
        if (field->isReadOnly() || !field->isEnabled()) {
            continue;
        }
        FieldValue value;
        value.integer = next < teeth.size() ? teeth[next] : 0;
        ++next;
        field->SetValue(value);
    }
    ArrangeMoreCogs();
    ScreenUpdate();
}

} // namespace dentelo
