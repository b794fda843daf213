#pragma once

#include "app/help/help_service.h"

#include <QPointer>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <functional>
#include <vector>

namespace dentelo::testing {

// Keeps every help request instead of showing help, for tests of the windows that send them.
class RecordingHelpService final : public HelpService {
public:
    struct Request {
        QString helpFilePath;
        QPointer<QWidget> owner;
        int command = 0;
        QVariant data;
    };

    void Request(const QString& helpFilePath, QWidget* owner, int command,
                 const QVariant& data) override {
        requests.push_back({helpFilePath, owner, command, data});
        if (failure) {
            failure();
        }
    }

    std::vector<struct Request> requests;
    // Called after a request is kept, to make the help fail as it would when memory runs out.
    std::function<void()> failure;
};

} // namespace dentelo::testing
