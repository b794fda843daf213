#include "design_report.h"

#include "design/design_file.h"
#include "design/gear_math.h"
#include "design/user_error.h"

#include <cerrno>

namespace dentelo {

DisplayOption FileDisplayOption(const DesignRecord& record) {
    return DisplayOptionOfIndex(record.DispMode());
}

DesignReport MakeDesignReport(const ReportOptions& options) {
    DesignReport report;
    FileSystem& fs = HostFileSystem();
    int handle = -1;
    const int openError = fs.OpenRead(options.designPath, handle);
    if (openError != 0) {
        throw UserError(FileErrorText(openError));
    }
    InitFileTransfer(report.record, report.tables);
    ReadDesignFile(fs, handle, report.record);

    // One update cycle: the fields give back what they were shown, so the record the layout
    // reads is the one read, with its description cut to 25 characters.
    DesignState state;
    state.record = report.record;
    bool keptStayOnTop = false;
    RecordToBuffer(state, keptStayOnTop);
    BufferToRecord(state, keptStayOnTop);

    report.laidOut = state.record;
    report.mode = options.mode ? *options.mode : FileDisplayOption(report.record);
    report.ringCount = RingCount(state.record);
    report.cogCount = CogCount(state.record);
    report.outcome = LayOutChart(state.record, report.mode, options.area, ".", report.tables);
    report.halfStepLines = ComputeHalfStepLines(report.tables.gearSizes, options.includes, ".");
    return report;
}

} // namespace dentelo
