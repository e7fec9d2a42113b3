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

// A file's bytes in room of their own, which is not cleared before they are read into it.
struct FileBytes {
  std::unique_ptr<char[]> data;
  size_t size = 0;

  std::string_view view() const { return {data.get(), size}; }
};

FileBytes ReadFileBytes(const std::string& path);

// Whether a file that its permissions keep from being written is refused, or replaced as removing
// it and writing it anew would (which its folder's permissions decide).
enum class ReadOnly { kRefuse, kReplace };

// Writes beside `path` and renames when complete, so that a full disk or a kill leaves the old
// file whole. Keeps the old file's permissions and follows a symbolic link. Needs a folder that
// takes a new file.
void ReplaceFile(const std::string& path, std::string_view content,
                 ReadOnly read_only = ReadOnly::kRefuse);

// ReplaceFile for build products: makes the folder, and leaves a file with this content untouched.
// Answers whether it wrote. First removes what a killed run left beside `path` (see Draft).
bool UpdateFile(const std::string& path, std::string_view content);

// A file written beside its target, `<target>.<process>-<n>.tmp` (the target's name cut short
// where the whole would be too long), that takes the target's place only once complete. Until then
// the old file stays as it was, also on a full disk or a kill.
class Draft {
 public:
  // Throws when no file can be made beside `path`.
  explicit Draft(const std::string& path, ReadOnly read_only = ReadOnly::kRefuse);
  Draft(const Draft&) = delete;
  Draft& operator=(const Draft&) = delete;
  // Removes the draft unless it was committed.
  ~Draft();

  bool is_open() const { return file_ != nullptr; }
  // A write that fails closes the draft, which then never replaces the target.
  void Write(std::string_view content);
  // Replaces the target with what was written, keeping its permissions, and closes the draft.
  void Commit();

  // Closes the draft and removes it; the target stays as it was.
  void Discard();

  // Has the draft committed, if it is still open, when the process ends by exit() with success, as
  // a script's os.exit() does: no destructor runs then. Any other status discards it.
  void CommitAtExit();

 private:
  std::string path_;
  std::string target_;
  std::string name_;  // empty when the target is a device or a pipe, which is written directly
  File file_;
};

// Removes the drafts beside `path` whose process has ended.
void RemoveStaleDrafts(const std::string& path);

// The files below `folder` whose names end in `extension`, relative to it, in byte order. Empty
// when there is no such folder.
std::vector<std::string> ListFiles(const std::string& folder, std::string_view extension);

// The last component of a path, without its extension.
std::string FileStem(const std::string& path);

}  // namespace orvik::base
