#include "design/user_error.h"
#include "design_report.h"
#include "report_options.h"
#ifdef DENTELO_PDF_REPORT
#include "pdf_report.h"
#endif

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    using namespace dentelo;
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const auto options = ParseReportOptions(arguments);
    if (!options) {
        std::fprintf(stderr, "%s\n", kReportUsage);
        return 2;
    }
    if (options->help) {
        std::printf("%s\n", kReportUsage);
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    try {
        if (options->tyreSize) {
            const std::string text = TyreReport(*options->tyreSize);
            std::fwrite(text.data(), 1, text.size(), stdout);
            return std::fflush(stdout) == 0 ? 0 : 1;
        }
        const DesignReport report = MakeDesignReport(*options);
        if (!options->pdfPath.empty()) {
#ifdef DENTELO_PDF_REPORT
            std::string error;
            const int status = WritePdfReport(options->pdfPath, report.record, report.mode,
                                              options->includes, error, options->units);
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
