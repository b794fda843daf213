#include "report_options.h"

#include <charconv>

namespace dentelo {

namespace {

std::optional<int> ParseDimension(std::string_view text) {
    int value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc{} || result.ptr != text.data() + text.size() || value < 0 ||
        value > 32767) {
        return std::nullopt;
    }
    return value;
}

std::optional<ChartArea> ParseArea(const std::string& text) {
    const std::size_t by = text.find_first_of("xX");
    if (by == std::string::npos) {
        return std::nullopt;
    }
    const auto width = ParseDimension(std::string_view(text).substr(0, by));
    const auto height = ParseDimension(std::string_view(text).substr(by + 1));
    if (!width || !height) {
        return std::nullopt;
    }
    return ChartArea{*width, *height};
}

std::optional<RingIncludes> ParseIncludes(const std::string& text) {
    RingIncludes includes{{false, false, false}};
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(',', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        const std::string item = text.substr(start, end - start);
        if (item != "1" && item != "2" && item != "3") {
            return std::nullopt;
        }
        includes.ring[static_cast<std::size_t>(item[0] - '1')] = true;
        start = end + 1;
        if (end + 1 == text.size()) {
            return std::nullopt; // a trailing comma
        }
    }
    return includes;
}

} // namespace

std::optional<ReportOptions> ParseReportOptions(const std::vector<std::string>& arguments) {
    ReportOptions options;
    bool areaGiven = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        if (argument == "--mode" && hasValue) {
            const std::string& mode = arguments[++i];
            if (mode == "gears") {
                options.mode = DisplayOption::Gears;
            } else if (mode == "speeds") {
                options.mode = DisplayOption::Speeds;
            } else {
                return std::nullopt;
            }
        } else if (argument == "--area" && hasValue && !areaGiven) {
            const auto area = ParseArea(arguments[++i]);
            if (!area) {
                return std::nullopt;
            }
            options.area = *area;
            areaGiven = true;
        } else if (argument == "--print" && !areaGiven) {
            options.area = kPrintArea;
            areaGiven = true;
        } else if (argument == "--include" && hasValue) {
            const auto includes = ParseIncludes(arguments[++i]);
            if (!includes) {
                return std::nullopt;
            }
            options.includes = *includes;
        } else if (argument == "--help") {
            ReportOptions help;
            help.help = true;
            return help;
        } else if (argument == "--json") {
            options.json = true;
        } else if (argument == "--pdf" && hasValue) {
            options.pdfPath = arguments[++i];
            if (options.pdfPath.empty()) {
                return std::nullopt;
            }
        } else if (argument == "--write" && hasValue && options.writePath.empty()) {
            options.writePath = arguments[++i];
            if (options.writePath.empty()) {
                return std::nullopt;
            }
        } else if (argument == "--compare" && hasValue && options.comparePath.empty()) {
            options.comparePath = arguments[++i];
            if (options.comparePath.empty()) {
                return std::nullopt;
            }
        } else if ((argument == "--png" || argument == "--svg" || argument == "--csv") &&
                   hasValue) {
            std::string& path = argument == "--png"   ? options.pngPath
                                : argument == "--svg" ? options.svgPath
                                                      : options.csvPath;
            path = arguments[++i];
            if (path.empty()) {
                return std::nullopt;
            }
        } else if (argument.empty() || (argument[0] == '-' && argument != "-") ||
                   !options.designPath.empty()) {
            return std::nullopt;
        } else {
            options.designPath = argument;
        }
    }
    if (options.designPath.empty()) {
        return std::nullopt;
    }
    return options;
}

} // namespace dentelo
