#include "design_file.h"

#include "user_error.h"

namespace dentelo {

namespace {

void ThrowIfFailed(int osError) {
    if (osError != 0) {
        throw UserError(FileErrorText(osError));
    }
}

} // namespace

bool OpenDesignFile(FileSystem& fs, const std::string& path, int& handle) {
    return fs.OpenRead(path, handle) == 0;
}

void ReadDesignFile(FileSystem& fs, int handle, DesignRecord& record) {
    HandleCloser closer(fs, handle);
    std::uint64_t size = 0;
    ThrowIfFailed(fs.Size(handle, size));
    if (size == 0) {
        return;
    }
    // Reading record after record would keep only the last whole one, so only that one (or the
    // incomplete tail) is read: a huge file opens as fast as a small one.
    const std::uint64_t whole = size / DesignRecord::kSize;
    const std::uint64_t tail = size % DesignRecord::kSize;
    const std::uint64_t offset =
        tail != 0 ? whole * DesignRecord::kSize : (whole - 1) * DesignRecord::kSize;
    const std::size_t wanted = tail != 0 ? static_cast<std::size_t>(tail) : DesignRecord::kSize;
    record.Clear();
    std::size_t got = 0;
    ThrowIfFailed(fs.ReadAt(handle, offset, record.Bytes().data(), wanted, got));
    if (tail != 0 || got != wanted) {
        throw UserError("Read beyond end of file");
    }
}

void WriteDesignFile(FileSystem& fs, const std::string& path, const DesignRecord& record) {
    ThrowIfFailed(ReplaceFileContents(fs, path, record.Bytes().data(), record.Bytes().size()));
}

} // namespace dentelo
