#include "design/design_transfer.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace dentelo {
namespace {

TEST(DesignTransfer, NewDesignHasTheDefaultBytes) {
    DesignRecord record;
    record.Bytes().fill(0xAA);
    ResetDesignRecord(record);
    const std::array<std::uint8_t, 11> tail = {0x85, 0, 0, 0, 0, 0x58, 0x3C, 0x55, 0, 0, 0};
    EXPECT_TRUE(std::equal(tail.begin(), tail.end(), record.Bytes().begin() + 50));
    EXPECT_TRUE(std::all_of(record.Bytes().begin(), record.Bytes().begin() + 50,
                            [](std::uint8_t b) { return b == 0; }));
}

TEST(DesignTransfer, FieldsAreLittleEndianAtTheirOffsets) {
    DesignRecord record;
    record.SetRing(1, 0x1234);
    record.SetCog(9, 0xBEEF);
    record.SetDispMode(-1);
    EXPECT_EQ(record.Bytes()[26], 0x34);
    EXPECT_EQ(record.Bytes()[27], 0x12);
    EXPECT_EQ(record.Bytes()[48], 0xEF);
    EXPECT_EQ(record.Bytes()[49], 0xBE);
    EXPECT_EQ(record.Bytes()[58], 0xFF);
    EXPECT_EQ(record.Bytes()[59], 0xFF);
    EXPECT_EQ(record.DispMode(), -1);
}

TEST(DesignTransfer, RoundTripCarriesEveryValueAndTheFlags) {
    DesignState state;
    ResetDesignRecord(state.record);
    state.record.SetDesc("Touring");
    state.record.SetRing(1, 48);
    state.record.SetCog(1, 14);
    state.record.SetWheelDia(Real48::FromExtended(Extended(265) / Extended(10)));
    state.record.SetLoCade(70);
    state.record.SetDispMode(1);
    state.record.SetHSOnTop(1);
    bool onTop = false;
    RecordToBuffer(state, onTop);
    EXPECT_TRUE(onTop);
    EXPECT_EQ(state.dispModeWord, 1);
    EXPECT_EQ(state.buffer.Desc(), "Touring");
    EXPECT_EQ(state.buffer.Ring(1), 48);
    EXPECT_EQ(state.buffer.WheelDia().ToDouble(), 26.5);

    DesignState copy;
    copy.buffer = state.buffer;
    copy.dispModeWord = state.dispModeWord;
    BufferToRecord(copy, onTop);
    EXPECT_EQ(copy.record.Bytes(), state.record.Bytes());
}

TEST(DesignTransfer, ADamagedDescriptionLengthIsCutToTwentyFive) {
    DesignState state;
    auto& bytes = state.record.Bytes();
    bytes[0] = 200;
    for (int i = 1; i <= 25; ++i) {
        bytes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>('A' + i - 1);
    }
    bool onTop = false;
    RecordToBuffer(state, onTop);
    EXPECT_EQ(state.buffer.DescLength(), 25);
    EXPECT_EQ(state.buffer.Desc(), "ABCDEFGHIJKLMNOPQRSTUVWXY");
    BufferToRecord(state, onTop);
    EXPECT_EQ(state.record.DescLength(), 25);
}

TEST(DesignTransfer, BytesAfterTheDescriptionAreNotSignificant) {
    DesignState a;
    DesignState b;
    a.record.SetDesc("Road");
    b.record.SetDesc("Road");
    b.record.Bytes()[10] = 'Z';
    bool onTop = false;
    RecordToBuffer(a, onTop);
    RecordToBuffer(b, onTop);
    EXPECT_EQ(a.buffer.Desc(), b.buffer.Desc());
    // The copy writes only the significant characters, so what the buffer held after them stays.
    DesignState c;
    c.buffer.Bytes()[20] = 'Q';
    c.record.SetDesc("Road");
    RecordToBuffer(c, onTop);
    EXPECT_EQ(c.buffer.Bytes()[20], 'Q');
}

TEST(DesignTransfer, AnyNonZeroStayOnTopByteReadsAsTrueAndIsWrittenAsOne) {
    DesignState state;
    state.record.SetHSOnTop(7);
    bool onTop = false;
    RecordToBuffer(state, onTop);
    EXPECT_TRUE(onTop);
    BufferToRecord(state, onTop);
    EXPECT_EQ(state.record.HSOnTop(), 1);
}

} // namespace
} // namespace dentelo
