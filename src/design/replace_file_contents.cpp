#include "file_system.h"

namespace dentelo {

int ReplaceFileContents(FileSystem& fs, const std::string& path, const void* bytes,
                        std::size_t size) {
    std::string tempPath;
    int handle = -1;
    int error = fs.CreateTemporary(path, tempPath, handle);
    if (error != 0) {
        return error;
    }
    error = fs.Write(handle, bytes, size);
    if (error == 0) {
        error = fs.Flush(handle);
    }
    const int closeError = fs.Close(handle);
    if (error == 0) {
        error = closeError;
    }
    if (error == 0) {
        error = fs.Rename(tempPath, path);
    }
    if (error != 0) {
        fs.Remove(tempPath);
    }
    return error;
}

} // namespace dentelo
