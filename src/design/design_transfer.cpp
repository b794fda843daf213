#include "design_transfer.h"

#include <algorithm>

namespace dentelo {

void ResetDesignRecord(DesignRecord& record) {
    record.Clear();
    record.SetWheelDia(Real48::FromInt(27));
    record.SetLoCade(60);
    record.SetHiCade(85);
    record.SetDispMode(0);
    record.SetHSOnTop(0);
}

namespace {

// Copies everything after the description unchanged, the cogs beyond the record's nine too, and of
// the description its length (cut to 25) and that many characters.
template <typename From, typename To> void CopyDesignValues(const From& from, To& to) {
    to.SetDesc(from.Desc());
    std::copy(from.Bytes().begin() + layout::kRingOffset,
              from.Bytes().begin() + TransferBuffer::kSize,
              to.Bytes().begin() + layout::kRingOffset);
    for (int cog = layout::kRecordCogs + 1; cog <= layout::kCogs; ++cog) {
        to.SetCog(cog, from.Cog(cog));
    }
}

} // namespace

void RecordToBuffer(DesignState& state, bool& keptStayOnTop) {
    CopyDesignValues(state.record, state.buffer);
    state.dispModeWord = state.record.DispMode();
    keptStayOnTop = state.record.HSOnTop() != 0;
}

void BufferToRecord(DesignState& state, bool keptStayOnTop) {
    CopyDesignValues(state.buffer, state.record);
    state.record.SetDispMode(state.dispModeWord);
    state.record.SetHSOnTop(keptStayOnTop ? 1 : 0);
}

} // namespace dentelo
