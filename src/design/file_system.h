#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace dentelo {

// The few file operations design files need, each returning 0 or the operating system's error
// number, so tests can make any step fail the way a full disk or a lost drive would.
class FileSystem {
public:
    virtual ~FileSystem() = default;
    virtual int OpenRead(const std::string& path, int& handle) = 0;
    virtual int Size(int handle, std::uint64_t& size) = 0;
    virtual int ReadAt(int handle, std::uint64_t offset, void* data, std::size_t length,
                       std::size_t& got) = 0;
    // Creates a new file beside `target` that no other file has, and gives its path.
    virtual int CreateTemporary(const std::string& target, std::string& tempPath, int& handle) = 0;
    virtual int Write(int handle, const void* data, std::size_t length) = 0;
    virtual int Flush(int handle) = 0;
    virtual int Close(int handle) = 0;
    virtual int Rename(const std::string& from, const std::string& to) = 0;
    virtual int Remove(const std::string& path) = 0;
};

// Closes an open file when it goes out of scope, also when a read throws.
class HandleCloser {
public:
    HandleCloser(FileSystem& fs, int handle) : m_fs(fs), m_handle(handle) {}
    ~HandleCloser() { m_fs.Close(m_handle); }
    HandleCloser(const HandleCloser&) = delete;
    HandleCloser& operator=(const HandleCloser&) = delete;

private:
    FileSystem& m_fs;
    int m_handle;
};

// The host's own file system.
FileSystem& HostFileSystem();

// Makes `bytes` the whole content of the file at `path`. They go to a new file beside it, which
// replaces it only once they are all written and flushed, so a failure leaves any earlier file
// as it was and no new file behind. Gives 0 or the operating system's error number.
int ReplaceFileContents(FileSystem& fs, const std::string& path, const void* bytes,
                        std::size_t size);

} // namespace dentelo
