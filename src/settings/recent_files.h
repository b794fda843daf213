#pragma once

#include "design/ascii_text.h"
#include "ini_file.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace dentelo {

inline constexpr std::string_view kRecentFilesSection = "Recent Files";
// The File menu shows this many of the designs last opened or saved.
inline constexpr std::size_t kRecentFileCount = 4;

// The list kept in the settings text's own section, most recent first: the values of File1 to
// File4 in that order, blank values and repeats of an earlier file left out. A text without the
// section gives an empty list.
std::vector<std::string> RecentFilesFromIni(const IniFile& ini);
std::vector<std::string> RecentFilesFromText(std::string_view text);

// Writes the first four files of the list as File1, File2, ... into the section, every other
// line kept. A key of the section beyond the list is emptied, so that it does not come back on
// the next reading. An empty list adds nothing to a text without the section.
void WriteRecentFiles(IniFile& ini, const std::vector<std::string>& files);
std::string RecentFilesToText(std::string_view oldText, const std::vector<std::string>& files);

// `files` with `path` first, an earlier place of it taken out, and no more than four files.
std::vector<std::string> WithRecentFile(std::vector<std::string> files, const std::string& path);

// Whether a path reads back as itself from the settings text: a value keeps neither a line
// break nor the blanks around it.
inline bool KeepsAsRecentFile(std::string_view path) {
    return !path.empty() && path.find_first_of("\r\n") == std::string_view::npos &&
           !IsBlank(path.front()) && !IsBlank(path.back());
}

} // namespace dentelo
