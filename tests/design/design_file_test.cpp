#include "design/design_file.h"
#include "design/design_transfer.h"
#include "design/user_error.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace dentelo {
namespace {

namespace fs = std::filesystem;

class DesignFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = fs::temp_directory_path() /
                ("dentelo-file-test-" +
                 std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    std::string PathOf(const std::string& name) const { return (m_dir / name).string(); }

    std::string WriteBytes(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        const std::string path = PathOf(name);
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        return path;
    }

    static std::vector<std::uint8_t> ReadBytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    static std::vector<std::uint8_t> RecordBytes(std::uint16_t firstRing) {
        DesignRecord record;
        ResetDesignRecord(record);
        record.SetRing(1, firstRing);
        return {record.Bytes().begin(), record.Bytes().end()};
    }

    // Opens and reads as Open does, starting from the new design's defaults.
    static DesignRecord ReadAsOpen(const std::string& path) {
        DesignRecord record;
        ResetDesignRecord(record);
        int handle = -1;
        EXPECT_TRUE(OpenDesignFile(HostFileSystem(), path, handle));
        ReadDesignFile(HostFileSystem(), handle, record);
        return record;
    }

    fs::path m_dir;
};

TEST_F(DesignFileTest, ReadsTheLastWholeRecord) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        std::uint16_t firstRing;
    };
    std::vector<std::uint8_t> two = RecordBytes(50);
    const auto second = RecordBytes(34);
    two.insert(two.end(), second.begin(), second.end());
    const Case cases[] = {
        {"empty file gives the new design", {}, 0},
        {"one record", RecordBytes(52), 52},
        {"two records give the second", two, 34},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const DesignRecord record = ReadAsOpen(WriteBytes("case.dgn", c.bytes));
        EXPECT_EQ(record.Ring(1), c.firstRing);
        EXPECT_EQ(record.WheelDia().ToDouble(), 27.0);
    }
}

TEST_F(DesignFileTest, AFileEndingInsideARecordIsReadBeyondEndOfFile) {
    // One whole record, then 39 bytes of the next.
    std::vector<std::uint8_t> bytes(100, 0x11);
    const std::vector<std::uint8_t> whole = RecordBytes(52);
    std::copy(whole.begin(), whole.end(), bytes.begin());
    const std::string path = WriteBytes("tail.dgn", bytes);
    DesignRecord record;
    int handle = -1;
    ASSERT_TRUE(OpenDesignFile(HostFileSystem(), path, handle));
    try {
        ReadDesignFile(HostFileSystem(), handle, record);
        FAIL() << "no error";
    } catch (const UserError& error) {
        EXPECT_STREQ(error.what(), "Read beyond end of file");
    }
    EXPECT_EQ(record.Bytes()[0], 0x11);
    EXPECT_EQ(record.Bytes()[38], 0x11);
    EXPECT_EQ(record.Bytes()[39], 0);
}

TEST_F(DesignFileTest, DamagedValuesAreReadAsStored) {
    std::vector<std::uint8_t> bytes = RecordBytes(52);
    bytes[0] = 99;
    bytes[55] |= 0x80;
    const DesignRecord record = ReadAsOpen(WriteBytes("damaged.dgn", bytes));
    EXPECT_EQ(record.DescLength(), 99);
    EXPECT_EQ(record.Desc().size(), 25u);
    EXPECT_EQ(record.WheelDia().ToDouble(), -27.0);
}

TEST_F(DesignFileTest, AFileOfSeveralGigabytesReadsItsLastRecord) {
    // A sparse file: 80 million records of zeros and then a real one, about 4.9 GB.
    const std::string path = PathOf("huge.dgn");
    const auto last = RecordBytes(48);
    const std::uintmax_t records = 80'000'000;
    { std::ofstream out(path, std::ios::binary); }
    fs::resize_file(path, records * 61);
    {
        std::fstream out(path, std::ios::binary | std::ios::in | std::ios::out);
        out.seekp(static_cast<std::streamoff>((records - 1) * 61));
        out.write(reinterpret_cast<const char*>(last.data()), 61);
    }
    EXPECT_EQ(ReadAsOpen(path).Ring(1), 48);
    fs::resize_file(path, records * 61 + 5);
    DesignRecord record;
    int handle = -1;
    ASSERT_TRUE(OpenDesignFile(HostFileSystem(), path, handle));
    EXPECT_THROW(ReadDesignFile(HostFileSystem(), handle, record), UserError);
}

TEST_F(DesignFileTest, AFileThatCannotBeOpenedIsReportedByTheOpenCall) {
    int handle = -1;
    EXPECT_FALSE(OpenDesignFile(HostFileSystem(), PathOf("missing.dgn"), handle));
}

TEST_F(DesignFileTest, WritesExactlyOneRecord) {
    const std::string path = WriteBytes("old.dgn", std::vector<std::uint8_t>(500, 0x55));
    DesignRecord record;
    ResetDesignRecord(record);
    record.SetRing(1, 53);
    WriteDesignFile(HostFileSystem(), path, record);
    const auto written = ReadBytes(path);
    ASSERT_EQ(written.size(), 61u);
    EXPECT_TRUE(std::equal(written.begin(), written.end(), record.Bytes().begin()));
    EXPECT_EQ(std::distance(fs::directory_iterator(m_dir), fs::directory_iterator{}), 1);
}

// The host file system with one operation made to fail, as a full disk or a lost drive would.
class FailingFileSystem final : public FileSystem {
public:
    enum class Step { Create, Write, Flush, Rename };
    FailingFileSystem(Step step, int error) : m_step(step), m_error(error) {}

    int OpenRead(const std::string& path, int& handle) override {
        return HostFileSystem().OpenRead(path, handle);
    }
    int Size(int handle, std::uint64_t& size) override {
        return HostFileSystem().Size(handle, size);
    }
    int ReadAt(int handle, std::uint64_t offset, void* data, std::size_t length,
               std::size_t& got) override {
        return HostFileSystem().ReadAt(handle, offset, data, length, got);
    }
    int CreateTemporary(const std::string& target, std::string& tempPath, int& handle) override {
        if (m_step == Step::Create) {
            return m_error;
        }
        return HostFileSystem().CreateTemporary(target, tempPath, handle);
    }
    int Write(int handle, const void* data, std::size_t length) override {
        if (m_step == Step::Write) {
            // Half the record reaches the disk before it fills up.
            HostFileSystem().Write(handle, data, length / 2);
            return m_error;
        }
        return HostFileSystem().Write(handle, data, length);
    }
    int Flush(int handle) override {
        return m_step == Step::Flush ? m_error : HostFileSystem().Flush(handle);
    }
    int Close(int handle) override { return HostFileSystem().Close(handle); }
    int Rename(const std::string& from, const std::string& to) override {
        return m_step == Step::Rename ? m_error : HostFileSystem().Rename(from, to);
    }
    int Remove(const std::string& path) override { return HostFileSystem().Remove(path); }

private:
    Step m_step;
    int m_error;
};

TEST_F(DesignFileTest, AFailedSaveLeavesTheOldFileAsItWas) {
    struct Case {
        const char* name;
        FailingFileSystem::Step step;
        int error;
        const char* text;
    };
    const Case cases[] = {
        {"folder not writable", FailingFileSystem::Step::Create, EACCES, "File access denied"},
        {"disk full while writing", FailingFileSystem::Step::Write, ENOSPC, "Disk full"},
        {"flush fails", FailingFileSystem::Step::Flush, EIO, "I/O error 5"},
        {"replace fails", FailingFileSystem::Step::Rename, EXDEV, "I/O error 18"},
    };
    const auto oldBytes = RecordBytes(44);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = WriteBytes("keep.dgn", oldBytes);
        FailingFileSystem failing(c.step, c.error);
        DesignRecord record;
        ResetDesignRecord(record);
        try {
            WriteDesignFile(failing, path, record);
            ADD_FAILURE() << "no error";
        } catch (const UserError& error) {
            EXPECT_STREQ(error.what(), c.text);
        }
        EXPECT_EQ(ReadBytes(path), oldBytes);
        EXPECT_EQ(std::distance(fs::directory_iterator(m_dir), fs::directory_iterator{}), 1);
    }
}

TEST(FileErrorText, MapsOperatingSystemErrors) {
    struct Case {
        int error;
        const char* text;
    };
    const Case cases[] = {
        {ENOENT, "File not found"},
        {ENOTDIR, "Invalid filename"},
        {ENAMETOOLONG, "Invalid filename"},
        {EMFILE, "Too many open files"},
        {EACCES, "File access denied"},
        {EROFS, "File access denied"},
        {ENXIO, "Invalid drive"},
        {ENOSPC, "Disk full"},
        {EIO, "I/O error 5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FileErrorText(c.error), c.text);
    }
}

} // namespace
} // namespace dentelo
