#pragma once

#include "help_service.h"

#include <QPointer>
#include <QStringList>

namespace dentelo {

class HelpWindow;

// Serves help requests with one help window, opened by the first request and kept open (or
// reopened) for the later ones. It is not modal: the program's windows stay usable beside it.
class HelpViewer final : public HelpService {
public:
    // `installedHelpFiles`: the help files installed with the program, used when a requested
    // one is missing or damaged.
    explicit HelpViewer(QStringList installedHelpFiles = {})
        : m_installedHelpFiles(std::move(installedHelpFiles)) {}
    ~HelpViewer() override;
    HelpViewer(const HelpViewer&) = delete;
    HelpViewer& operator=(const HelpViewer&) = delete;

    void Request(const QString& helpFilePath, QWidget* owner, int command,
                 const QVariant& data) override;

    // The window, or nullptr before the first request.
    HelpWindow* Window() const { return m_window; }

private:
    QStringList m_installedHelpFiles;
    QPointer<HelpWindow> m_window;
};

} // namespace dentelo
