#pragma once

#include "design/file_system.h"

#include <cerrno>
#include <cstring>
#include <map>
#include <string>

namespace dentelo::testing {

// Files in memory; any one step can be made to fail with an error number, as a full disk or a
// read-only directory would.
class MemoryFileSystem final : public FileSystem {
public:
    enum class Step {
        None,
        OpenRead,
        ReplacementTarget,
        CreateTemporary,
        OpenInPlace,
        Write,
        Flush,
        Close,
        Rename
    };

    std::map<std::string, std::string> files;
    Step failing = Step::None;
    int failError = ENOSPC;

    int OpenRead(const std::string& path, int& handle) override {
        if (failing == Step::OpenRead) {
            return failError;
        }
        if (!files.contains(path)) {
            return ENOENT;
        }
        handle = NewHandle(path);
        return 0;
    }
    int Size(int handle, std::uint64_t& size) override {
        size = files[m_open[handle]].size();
        return 0;
    }
    int ReadAt(int handle, std::uint64_t offset, void* data, std::size_t length,
               std::size_t& got) override {
        const std::string& bytes = files[m_open[handle]];
        got = offset >= bytes.size() ? 0 : std::min(length, bytes.size() - offset);
        std::memcpy(data, bytes.data() + offset, got);
        return 0;
    }
    int ReplacementTarget(const std::string& path, std::string& target) override {
        target = path;
        return failing == Step::ReplacementTarget ? failError : 0;
    }
    int CreateTemporary(const std::string& target, std::string& tempPath, int& handle) override {
        if (failing == Step::CreateTemporary) {
            return failError;
        }
        tempPath = target + ".tmp" + std::to_string(m_nextHandle);
        files[tempPath] = "";
        handle = NewHandle(tempPath);
        return 0;
    }
    int OpenInPlace(const std::string& path, int& handle) override {
        if (failing == Step::OpenInPlace) {
            return failError;
        }
        if (!files.contains(path)) {
            return ENOENT;
        }
        files[path].clear();
        handle = NewHandle(path);
        return 0;
    }
    int Write(int handle, const void* data, std::size_t length) override {
        // A failing write still puts part of the bytes down, as a disk that fills up does.
        const auto* bytes = static_cast<const char*>(data);
        if (failing == Step::Write) {
            files[m_open[handle]].append(bytes, length / 2);
            return failError;
        }
        files[m_open[handle]].append(bytes, length);
        return 0;
    }
    int Flush(int) override { return failing == Step::Flush ? failError : 0; }
    int Close(int handle) override {
        m_open.erase(handle);
        return failing == Step::Close ? failError : 0;
    }
    int Rename(const std::string& from, const std::string& to) override {
        if (failing == Step::Rename) {
            return failError;
        }
        files[to] = files[from];
        files.erase(from);
        return 0;
    }
    int Remove(const std::string& path) override { return files.erase(path) == 1 ? 0 : ENOENT; }

    std::size_t OpenHandles() const { return m_open.size(); }

private:
    int NewHandle(const std::string& path) {
        m_open[m_nextHandle] = path;
        return m_nextHandle++;
    }

    std::map<int, std::string> m_open;
    int m_nextHandle = 3;
};

} // namespace dentelo::testing
