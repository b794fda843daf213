#include "scripted_dialogs.h"

#include <QApplication>
#include <QWidget>

namespace dentelo {

namespace {

template <typename T> T Next(std::deque<T>& answers, T cancelled, int& unexpected) {
    if (answers.empty()) {
        ++unexpected;
        return cancelled;
    }
    T answer = answers.front();
    answers.pop_front();
    return answer;
}

} // namespace

void ScriptedDialogs::ShowError(QWidget*, const QString& caption, const QString& text) {
    const QWidget* focus = QApplication::focusWidget();
    errors.push_back({caption, text, focus != nullptr ? focus->objectName() : QString()});
}

std::optional<QString> ScriptedDialogs::GetOpenFileName(QWidget*,
                                                        const FileDialogRequest& request) {
    openRequests.push_back(request);
    return Next<std::optional<QString>>(openAnswers, std::nullopt, unexpected);
}

std::optional<QString> ScriptedDialogs::GetSaveFileName(QWidget*,
                                                        const FileDialogRequest& request) {
    saveRequests.push_back(request);
    return Next<std::optional<QString>>(saveAnswers, std::nullopt, unexpected);
}

bool ScriptedDialogs::RunPrintDialog(QWidget*, QPrinter& printer) {
    ++printRequests;
    if (onPrintDialog) {
        onPrintDialog(printer);
    }
    return Next(printAnswers, false, unexpected);
}

bool ScriptedDialogs::RunPageSetupDialog(QWidget*, QPrinter&) {
    ++pageSetupRequests;
    return Next(pageSetupAnswers, false, unexpected);
}

} // namespace dentelo
