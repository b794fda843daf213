#include "pdf_words.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace dentelo::testing {

namespace {

QString Unescaped(QString text) {
    text.replace("&quot;", "\"");
    text.replace("&apos;", "'");
    text.replace("&#39;", "'");
    text.replace("&lt;", "<");
    text.replace("&gt;", ">");
    text.replace("&amp;", "&");
    return text;
}

} // namespace

PdfText ReadPdfText(const QString& path) {
    QProcess tool;
    tool.start("pdftotext", {"-bbox", path, "-"});
    PdfText result;
    if (!tool.waitForFinished() || tool.exitCode() != 0) {
        return result;
    }
    const QString html = QString::fromUtf8(tool.readAllStandardOutput());
    const QRegularExpression title("<title>(.*)</title>");
    result.title = Unescaped(title.match(html).captured(1));
    const QRegularExpression page(R"re(<page width="([\d.]+)" height="([\d.]+)">)re");
    for (auto it = page.globalMatch(html); it.hasNext();) {
        const auto match = it.next();
        result.pageWidth = match.captured(1).toDouble();
        result.pageHeight = match.captured(2).toDouble();
        ++result.pages;
    }
    const QRegularExpression word(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" )re"
                                  R"re(xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto match = it.next();
        result.words.append(PdfWord{match.captured(1).toDouble(), match.captured(2).toDouble(),
                                    match.captured(3).toDouble(), match.captured(4).toDouble(),
                                    Unescaped(match.captured(5))});
    }
    return result;
}

QString ReadPdfPlainText(const QString& path) {
    QProcess tool;
    tool.start("pdftotext", {path, "-"});
    if (!tool.waitForFinished() || tool.exitCode() != 0) {
        return {};
    }
    return QString::fromUtf8(tool.readAllStandardOutput());
}

QList<PdfWord> WordsOnLine(const PdfText& text, double top, double marginDots, double tolerance) {
    QList<PdfWord> line;
    for (const auto& word : text.words) {
        if (std::abs(DotsOf(word.yMin, marginDots) - top) <= tolerance) {
            line.append(word);
        }
    }
    std::sort(line.begin(), line.end(),
              [](const PdfWord& a, const PdfWord& b) { return a.xMin < b.xMin; });
    return line;
}

QString Joined(const QList<PdfWord>& words) {
    QStringList texts;
    for (const auto& word : words) {
        texts << word.text;
    }
    return texts.join(' ');
}

} // namespace dentelo::testing
