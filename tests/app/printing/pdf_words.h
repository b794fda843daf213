#pragma once

#include <QList>
#include <QString>

namespace dentelo::testing {

// A word of a PDF page as poppler's text tool finds it, in points from the page's top-left.
struct PdfWord {
    double xMin = 0;
    double yMin = 0;
    double xMax = 0;
    double yMax = 0;
    QString text;
};

struct PdfText {
    QString title;
    double pageWidth = 0;
    double pageHeight = 0;
    int pages = 0;
    QList<PdfWord> words;
};

// Runs `pdftotext -bbox` on the file; an empty result when it fails.
PdfText ReadPdfText(const QString& path);

// The file's text in reading order as `pdftotext` gives it; empty when it fails.
QString ReadPdfPlainText(const QString& path);

// Points to printer dots at 300 dots per inch, counted from a printable area that starts
// `marginDots` from the page's edge.
inline double DotsOf(double points, double marginDots) {
    return points * 300.0 / 72.0 - marginDots;
}

// The words whose top lies within `tolerance` dots of `top`, left to right.
QList<PdfWord> WordsOnLine(const PdfText& text, double top, double marginDots,
                           double tolerance = 4);

// The words' texts, one space between each two, as a line reads.
QString Joined(const QList<PdfWord>& words);

} // namespace dentelo::testing
