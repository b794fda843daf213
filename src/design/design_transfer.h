#pragma once

#include "design_record.h"

#include <cstdint>

namespace dentelo {

// The one open design in its three places: the record the computing parts read, the transfer
// buffer the entry fields are copied through, and the display-mode word beside the buffer.
struct DesignState {
    DesignRecord record;
    TransferBuffer buffer;
    std::int16_t dispModeWord = 0;
};

// The defaults of a new design: everything zero but the wheel (27.0) and the cadences (60, 85).
void ResetDesignRecord(DesignRecord& record);

// Record to buffer, display-mode word and the kept stay-on-top flag.
void RecordToBuffer(DesignState& state, bool& keptStayOnTop);

// The exact mirror of RecordToBuffer.
void BufferToRecord(DesignState& state, bool keptStayOnTop);

// The seam to the entry fields: the main window implements it, the tests fake it.
class DesignForm {
public:
    virtual ~DesignForm() = default;
    virtual void BufferToForm(const DesignState& state) = 0;
    virtual void FormToBuffer(DesignState& state) = 0;
};

} // namespace dentelo
