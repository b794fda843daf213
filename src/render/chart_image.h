#pragma once

#include <QByteArray>
#include <QColor>
#include <functional>
#include <string>

namespace dentelo {

class Canvas;
class FileSystem;

enum class ChartImageFormat { Png, Svg };

// One picture of the chart: its size in the chart's own units, how many image pixels a unit
// takes in a PNG (an SVG scales itself), the background the chart surface is filled with and
// the resolution the chart's point sizes are turned into units at.
struct ChartImageRequest {
    ChartImageFormat format = ChartImageFormat::Png;
    int width = 0;
    int height = 0;
    int scale = 1;
    QColor background = Qt::white;
    int dotsPerInch = 96;
};

// The file name extension of each format, which the export adds when the name has none.
const char* ChartImageExtension(ChartImageFormat format);

// Runs `painting` on a PNG image or an SVG drawing filled with the background, through the
// same painter canvas the screen and the printer use, and gives the encoded file; empty when
// the picture cannot be made (a size of zero, or too many pixels for memory).
QByteArray ChartImageBytes(const ChartImageRequest& request,
                           const std::function<void(Canvas&)>& painting);

// Writes the picture to `path`, replacing an existing file only by a complete one. Gives 0 or
// the operating system's error number; EDOM for a size of zero, ENOMEM when the picture cannot
// be made.
int WriteChartImage(FileSystem& fs, const std::string& path, const ChartImageRequest& request,
                    const std::function<void(Canvas&)>& painting);

// The text of an error WriteChartImage gives: the program's file error texts, and what keeps a
// picture from being made.
std::string ChartImageErrorText(int error);

} // namespace dentelo
