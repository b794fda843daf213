#include "design/user_error.h"
#include "design_report.h"
#include "find_options.h"
#include "find_report.h"
#include "report_options.h"
#ifdef DENTELO_PDF_REPORT
#include "pdf_report.h"
#endif

#include <algorithm>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    using namespace dentelo;
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (AsksToFind(arguments)) {
        if (std::find(arguments.begin(), arguments.end(), "--help") != arguments.end()) {
            std::printf("%s\n%s\n", kReportUsage, kFindUsage);
            return std::fflush(stdout) == 0 ? 0 : 1;
        }
        const auto find = ParseFindOptions(arguments);
        if (!find) {
            std::fprintf(stderr, "%s\n%s\n", kReportUsage, kFindUsage);
            return 2;
        }
        const FinderResult result = FindGearing(find->constraints);
        const std::string text = find->json ? FindJsonReport(result) : FindTextReport(result);
        std::fwrite(text.data(), 1, text.size(), stdout);
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    const auto options = ParseReportOptions(arguments);
    if (!options) {
        std::fprintf(stderr, "%s\n%s\n", kReportUsage, kFindUsage);
        return 2;
    }
    if (options->help) {
        std::printf("%s\n%s\n", kReportUsage, kFindUsage);
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    try {
        const DesignReport report = MakeDesignReport(*options);
        if (!options->pdfPath.empty()) {
#ifdef DENTELO_PDF_REPORT
            std::string error;
            const int status = WritePdfReport(options->pdfPath, report.record, report.mode,
                                              options->includes, error);
            if (status != 0) {
                std::fprintf(stderr, "%s.\n", error.c_str());
                return status;
            }
            // The PDF alone prints nothing; with --json the report follows once the PDF is whole.
            if (!options->json) {
                return 0;
            }
#else
            std::fprintf(stderr, "dentelo-report: PDF output is not available in this build.\n");
            return 1;
#endif
        }
        const std::string text = options->json ? JsonReport(report) : TextReport(report);
        std::fwrite(text.data(), 1, text.size(), stdout);
        return std::fflush(stdout) == 0 ? 0 : 1;
    } catch (const UserError& error) {
        std::fprintf(stderr, "%s.\n", error.what());
        return 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s.\n", error.what());
        return 1;
    }
}
