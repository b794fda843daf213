#include "file_system.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dentelo {

namespace {

class PosixFileSystem final : public FileSystem {
public:
    int OpenRead(const std::string& path, int& handle) override {
        handle = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        return handle < 0 ? errno : 0;
    }

    int Size(int handle, std::uint64_t& size) override {
        struct stat info {};
        if (::fstat(handle, &info) != 0) {
            return errno;
        }
        if (!S_ISREG(info.st_mode)) {
            return EISDIR;
        }
        size = static_cast<std::uint64_t>(info.st_size);
        return 0;
    }

    int ReadAt(int handle, std::uint64_t offset, void* data, std::size_t length,
               std::size_t& got) override {
        got = 0;
        auto* bytes = static_cast<char*>(data);
        while (got < length) {
            const ssize_t n =
                ::pread(handle, bytes + got, length - got, static_cast<off_t>(offset + got));
            if (n < 0) {
                if (errno == EINTR) {
                    continue;
                }
                return errno;
            }
            if (n == 0) {
                break;
            }
            got += static_cast<std::size_t>(n);
        }
        return 0;
    }

    int CreateTemporary(const std::string& target, std::string& tempPath, int& handle) override {
        std::string pattern = target + ".XXXXXX";
        handle = ::mkostemp(pattern.data(), O_CLOEXEC);
        if (handle < 0) {
            return errno;
        }
        // Keep the permissions a newly created file would get, not mkstemp's private 0600.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        struct stat info {};
        const mode_t mode =
            ::stat(target.c_str(), &info) == 0 ? (info.st_mode & 07777) : (0666 & ~mask);
        ::fchmod(handle, mode);
        tempPath = pattern;
        return 0;
    }

    int Write(int handle, const void* data, std::size_t length) override {
        const auto* bytes = static_cast<const char*>(data);
        std::size_t done = 0;
        while (done < length) {
            const ssize_t n = ::write(handle, bytes + done, length - done);
            if (n < 0) {
                if (errno == EINTR) {
                    continue;
                }
                return errno;
            }
            done += static_cast<std::size_t>(n);
        }
        return 0;
    }

    int Flush(int handle) override { return ::fsync(handle) == 0 ? 0 : errno; }
    int Close(int handle) override { return ::close(handle) == 0 ? 0 : errno; }
    int Rename(const std::string& from, const std::string& to) override {
        return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
    }
    int Remove(const std::string& path) override { return ::unlink(path.c_str()) == 0 ? 0 : errno; }
};

} // namespace

FileSystem& HostFileSystem() {
    static PosixFileSystem fileSystem;
    return fileSystem;
}

} // namespace dentelo
