#pragma once

#include <QString>
#include <QVariant>

class QWidget;

namespace dentelo {

// The command numbers of help requests.
struct HelpCommand {
    static constexpr int kContext = 1;
    static constexpr int kContents = 3;
    static constexpr int kHelpOnHelp = 4;
    static constexpr int kPartialKey = 0x105;
};

// Where the program's help requests go: the help window, or a recorder in tests. The program
// hands over the request and uses no result.
class HelpService {
public:
    virtual ~HelpService() = default;
    // `data` is the topic number of a context request, an empty text for a partial key and 0
    // for the others.
    virtual void Request(const QString& helpFilePath, QWidget* owner, int command,
                         const QVariant& data) = 0;
};

} // namespace dentelo
