#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Whole files by path. A failure throws an Error with the path and the system's reason.
namespace orvik::base {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Such a path must be refused: the system would stop at the zero and so reach some other file.
bool HasZeroByte(const std::string& path);

bool IsFile(const std::string& path);

std::string ReadFile(const std::string& path);

// Writes beside `path` and renames when complete, so that a full disk or a kill leaves the old
// file whole. Keeps the old file's permissions and follows a symbolic link.
void ReplaceFile(const std::string& path, std::string_view content);

// ReplaceFile for build products: makes the folder, and leaves a file with this content untouched.
// Answers whether it wrote.
bool UpdateFile(const std::string& path, std::string_view content);

// The files below `folder` whose names end in `extension`, relative to it, in byte order. Empty
// when there is no such folder.
std::vector<std::string> ListFiles(const std::string& folder, std::string_view extension);

// The last component of a path, without its extension.
std::string FileStem(const std::string& path);

}  // namespace orvik::base
