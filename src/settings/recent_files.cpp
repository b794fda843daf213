#include "recent_files.h"

#include <algorithm>
#include <cstdint>

namespace dentelo {

namespace {

// Far beyond any settings file; a bigger file is neither read nor replaced.

std::string KeyName(std::size_t index) {
    return "File" + std::to_string(index + 1);
}

std::vector<std::string> KeyNames() {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < kRecentFileCount; ++i) {
        names.push_back(KeyName(i));
    }
    return names;
}

} // namespace

std::vector<std::string> RecentFilesFromIni(const IniFile& ini) {
    const std::vector<std::string> names = KeyNames();
    const std::vector<std::string_view> keys(names.begin(), names.end());
    std::vector<std::string> files;
    for (const auto& value : ini.Values(kRecentFilesSection, keys)) {
        if (value && !value->empty() &&
            std::find(files.begin(), files.end(), *value) == files.end()) {
            files.push_back(*value);
        }
    }
    return files;
}

std::vector<std::string> RecentFilesFromText(std::string_view text) {
    return RecentFilesFromIni(IniFile::Parse(text));
}

void WriteRecentFiles(IniFile& ini, const std::vector<std::string>& files) {
    const std::vector<std::string> names = KeyNames();
    const std::vector<std::string_view> keys(names.begin(), names.end());
    const auto old = ini.Values(kRecentFilesSection, keys);
    std::vector<IniFile::KeyValue> values;
    for (std::size_t i = 0; i < kRecentFileCount; ++i) {
        if (i < files.size()) {
            values.push_back({names[i], files[i]});
        } else if (old[i] && !old[i]->empty()) {
            values.push_back({names[i], std::string_view()});
        }
    }
    if (!values.empty()) {
        ini.SetValues(kRecentFilesSection, values);
    }
}

std::string RecentFilesToText(std::string_view oldText, const std::vector<std::string>& files) {
    IniFile ini = IniFile::Parse(oldText);
    WriteRecentFiles(ini, files);
    return ini.Serialise();
}

std::vector<std::string> WithRecentFile(std::vector<std::string> files, const std::string& path) {
    files.erase(std::remove(files.begin(), files.end(), path), files.end());
    files.insert(files.begin(), path);
    if (files.size() > kRecentFileCount) {
        files.resize(kRecentFileCount);
    }
    return files;
}

} // namespace dentelo
