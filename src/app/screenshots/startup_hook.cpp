#include "screenshot_session.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace {

// Runs inside the program's application constructor; the session starts once the event loop
// runs.
void StartScreenshotSession() {
    auto* session = new dentelo::ScreenshotSession(QCoreApplication::instance());
    QMetaObject::invokeMethod(session, &dentelo::ScreenshotSession::Start, Qt::QueuedConnection);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(StartScreenshotSession)
