#include "use_found_design.h"

#include "app/fields/entry_field.h"
#include "app/mainwindow/main_window.h"

namespace dentelo {

namespace {

EntryField* Field(const MainWindow& window, const QString& name) {
    return window.findChild<EntryField*>(name);
}

EntryField* RingField(const MainWindow& window, int ring) {
    return Field(window, QStringLiteral("CR%1Field").arg(ring));
}

EntryField* CogField(const MainWindow& window, int cog) {
    return Field(window, QStringLiteral("FW%1Field").arg(cog));
}

// Types a text into a field and leaves it, as the user would: the field keeps the value in its
// own form.
bool Type(EntryField& field, const QString& text) {
    field.setText(text);
    const FieldCheck check = field.Check();
    if (check.verdict != FieldVerdict::Accepted) {
        return false;
    }
    field.Accept(check.value);
    return true;
}

bool ShowsNewDesign(const MainWindow& window) {
    if (window.DesignFileName() != QLatin1String("NONAME")) {
        return false;
    }
    for (int ring = 1; RingField(window, ring) != nullptr; ++ring) {
        if (RingField(window, ring)->Value().integer != 0) {
            return false;
        }
    }
    for (int cog = 1; CogField(window, cog) != nullptr; ++cog) {
        if (CogField(window, cog)->Value().integer != 0) {
            return false;
        }
    }
    return true;
}

} // namespace

int CogFieldCount(const MainWindow& window) {
    int count = 0;
    while (CogField(window, count + 1) != nullptr) {
        ++count;
    }
    return count;
}

FinderWheel WheelOfMainWindow(const MainWindow& window) {
    const EntryField* field = Field(window, QStringLiteral("WheelDiaField"));
    if (field == nullptr) {
        return {};
    }
    return {field->Value().real, field->text().trimmed()};
}

bool UseFoundDesign(MainWindow& window, const FoundDesign& design, const FinderWheel& wheel) {
    if (static_cast<int>(design.cogs.size()) > CogFieldCount(window)) {
        return false;
    }
    bool used = false;
    window.RunCommand([&] {
        window.FileNew();
        if (!ShowsNewDesign(window)) {
            return; // the user kept the design they had
        }
        for (std::size_t i = 0; i < design.rings.size(); ++i) {
            Type(*RingField(window, static_cast<int>(i) + 1), QString::number(design.rings[i]));
        }
        for (std::size_t j = 0; j < design.cogs.size(); ++j) {
            Type(*CogField(window, static_cast<int>(j) + 1), QString::number(design.cogs[j]));
        }
        EntryField* wheelField = Field(window, QStringLiteral("WheelDiaField"));
        if (wheelField != nullptr && !wheel.text.isEmpty() &&
            wheelField->Value().real != wheel.value) {
            Type(*wheelField, wheel.text);
        }
        window.ScreenUpdate();
        used = true;
    });
    return used;
}

} // namespace dentelo
