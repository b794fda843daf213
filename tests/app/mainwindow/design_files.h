#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

namespace dentelo {

// The whole file, or nothing for a file that cannot be read.
inline QByteArray ReadWholeFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

#ifdef DENTELO_EXAMPLES_DIR
inline QString Example(const char* name) {
    return QStringLiteral(DENTELO_EXAMPLES_DIR "/%1").arg(QLatin1String(name));
}

// The worked example with the closer cassette 12 to 26 and its own description, the other half
// of the example pair that is compared.
inline QString WriteCloserCassette(const QTemporaryDir& dir) {
    QByteArray record = ReadWholeFile(Example("worked-example.dgn"));
    const int cogs[] = {12, 14, 16, 18, 20, 23, 26, 0, 0};
    for (int j = 0; j < 9; ++j) {
        record[32 + 2 * j] = static_cast<char>(cogs[j]);
        record[33 + 2 * j] = 0;
    }
    const QByteArray description = "Road 12-26";
    record[0] = static_cast<char>(description.size());
    record.replace(1, description.size(), description);
    const QString path = dir.filePath(QStringLiteral("road-12-26.dgn"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(record) != record.size()) {
        return {};
    }
    return path;
}
#endif

} // namespace dentelo
