#pragma once

#include <QFile>
#include <QString>
#include <QStringList>

namespace dentelo::testing {

// The image format plugins mapped into a process, read from its memory map ("self" for this
// one); a map that cannot be read gives a line that says so, which no test expects.
inline QStringList ImageFormatPlugins(const QString& process = QStringLiteral("self")) {
    QFile maps(QStringLiteral("/proc/%1/maps").arg(process));
    if (!maps.open(QIODevice::ReadOnly)) {
        return {QStringLiteral("(the memory map cannot be read)")};
    }
    QStringList plugins;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const QString path = QString::fromLocal8Bit(line.mid(line.indexOf('/')));
        if (line.contains("/imageformats/") && !plugins.contains(path)) {
            plugins << path;
        }
    }
    return plugins;
}

} // namespace dentelo::testing
