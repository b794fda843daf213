/*
 * Turns each request into calls on a single help window: the file is loaded first, because topic
 * numbers are looked up in the loaded help, then the command picks the page, and the window is
 * presented last.
 */
#include "help_viewer.h"

#include "help_window.h"

namespace dentelo {

HelpViewer::~HelpViewer() {
    delete m_window;
}

void HelpViewer::Request(const QString& helpFilePath, QWidget* owner, int command,
                         const QVariant& data) {
    const bool first = m_window == nullptr;
    if (first) {
        m_window = new HelpWindow(m_installedHelpFiles);
    }
    m_window->Load(helpFilePath);
    switch (command) {
    case HelpCommand::kContext:
        m_window->ShowTopic(data.toInt());
        break;
    case HelpCommand::kContents:
        m_window->ShowContents();
        break;
    case HelpCommand::kHelpOnHelp:
        m_window->ShowHelpOnHelp();
        break;
    case HelpCommand::kPartialKey:
        m_window->ShowSearch(data.toString());
        break;
    default:
        // An unknown command falls back to the contents.
        m_window->ShowContents();
        break;
    }
    m_window->Present(first ? owner : nullptr);
}

} // namespace dentelo
