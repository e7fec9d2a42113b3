#include "orvik/base/file.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

#include "orvik/base/error.h"

namespace orvik::base {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(std::string_view verb, const std::string& path, int reason = errno) {
  throw Error("cannot {} {}: {}", verb, path.c_str(), std::generic_category().message(reason));
}

bool WriteAll(std::FILE* file, std::string_view content) {
  return (content.empty() || std::fwrite(content.data(), content.size(), 1, file) == 1) &&
         std::fflush(file) == 0;
}

// Creates a file of an unused name beside `target`.
File CreateBeside(const std::string& target, std::string& name) {
  for (int attempt = 0;; ++attempt) {
    name = fmt::format("{}.{}-{}.tmp", target, getpid(), attempt);
    File file(std::fopen(name.c_str(), "wbx"));
    if (file || errno != EEXIST) return file;
  }
}

}  // namespace

bool HasZeroByte(const std::string& path) { return path.find('\0') != std::string::npos; }

bool IsFile(const std::string& path) {
  std::error_code ignored;
  return !HasZeroByte(path) && fs::is_regular_file(path, ignored);
}

std::string ReadFile(const std::string& path) {
  if (HasZeroByte(path)) Fail("read", path, EINVAL);
  const File file(std::fopen(path.c_str(), "rb"));
  if (!file) Fail("read", path);
  std::string content;
  if (struct stat status{}; fstat(fileno(file.get()), &status) == 0 && S_ISREG(status.st_mode)) {
    content.reserve(static_cast<size_t>(status.st_size));
  }
  std::array<char, 1 << 16> buffer;
  while (const size_t count = std::fread(buffer.data(), 1, buffer.size(), file.get())) {
    content.append(buffer.data(), count);
  }
  if (std::ferror(file.get())) Fail("read", path);
  return content;
}

void ReplaceFile(const std::string& path, std::string_view content) {
  if (HasZeroByte(path)) Fail("write", path, EINVAL);
  struct stat old {};
  const bool exists = stat(path.c_str(), &old) == 0;
  if (exists && !S_ISREG(old.st_mode)) {
    // A device or a pipe has no content to protect and must not be renamed over.
    const File file(std::fopen(path.c_str(), "wb"));
    if (!file || !WriteAll(file.get(), content)) Fail("write", path);
    return;
  }
  if (exists && access(path.c_str(), W_OK) != 0) Fail("write", path);

  const std::string target = exists ? fs::canonical(path).string() : path;
  std::string draft;
  const File file = CreateBeside(target, draft);
  if (!file) Fail("write", path);
  const int descriptor = fileno(file.get());
  if (exists) fchmod(descriptor, old.st_mode & 0777);  // not every file system has permissions
  if (!WriteAll(file.get(), content) || fsync(descriptor) != 0 ||
      std::rename(draft.c_str(), target.c_str()) != 0) {
    const int reason = errno;
    std::remove(draft.c_str());
    Fail("write", path, reason);
  }
}

bool UpdateFile(const std::string& path, std::string_view content) {
  if (IsFile(path) && ReadFile(path) == content) return false;
  std::error_code ignored;  // a folder that cannot be made shows when the file is written
  fs::create_directories(fs::path(path).parent_path(), ignored);
  ReplaceFile(path, content);
  return true;
}

std::vector<std::string> ListFiles(const std::string& folder, std::string_view extension) {
  std::vector<std::string> files;
  std::error_code ignored;
  const size_t prefix = folder.size() + (folder.ends_with('/') ? 0 : 1);
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(
           folder, fs::directory_options::skip_permission_denied, ignored)) {
    const std::string& path = entry.path().native();
    if (path.ends_with(extension) && entry.is_regular_file(ignored)) {
      files.push_back(path.substr(prefix));
    }
  }
  std::ranges::sort(files);
  return files;
}

std::string FileStem(const std::string& path) { return fs::path(path).stem().string(); }

}  // namespace orvik::base
