#include "orvik/base/file.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include "orvik/base/error.h"

namespace orvik::base {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(std::string_view verb, const std::string& path, int reason = errno) {
  throw Error("cannot {} {}: {}", verb, path.c_str(), std::generic_category().message(reason));
}

constexpr std::string_view kDraftExtension = ".tmp";

// The longest name of a folder's entry.
constexpr size_t kLongestName = NAME_MAX;

// `<name>.<process>-<attempt>.tmp`, with `name` cut short where the whole would be too long.
std::string DraftName(std::string_view name, std::string_view process, std::string_view attempt) {
  const std::string tail = fmt::format(".{}-{}{}", process, attempt, kDraftExtension);
  return fmt::format("{}{}", name.substr(0, kLongestName - std::min(tail.size(), kLongestName)),
                     tail);
}

// Creates a file of an unused name beside `target`.
File CreateBeside(const std::string& target, std::string& name) {
  const fs::path path(target);
  for (int attempt = 0;; ++attempt) {
    name = (path.parent_path() /
            DraftName(path.filename().native(), std::to_string(getpid()), std::to_string(attempt)))
               .native();
    File file(std::fopen(name.c_str(), "wbx"));
    if (file || errno != EEXIST) return file;
  }
}

// The process that made a draft of the file `target` (a name without a folder) named `name`, or 0
// when it is no such draft.
pid_t DraftProcess(std::string_view target, std::string_view name) {
  if (!name.ends_with(kDraftExtension)) return 0;
  std::string_view rest = name.substr(0, name.size() - kDraftExtension.size());
  const size_t dash = rest.rfind('-');
  const size_t dot = rest.substr(0, dash == rest.npos ? 0 : dash).rfind('.');
  if (dash == rest.npos || dot == rest.npos) return 0;
  const std::string_view process = rest.substr(dot + 1, dash - dot - 1);
  const std::string_view attempt = rest.substr(dash + 1);
  const auto digits = [](std::string_view text) {
    return !text.empty() && text.size() < 10 &&
           std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
  };
  if (!digits(process) || !digits(attempt) || DraftName(target, process, attempt) != name) return 0;
  return static_cast<pid_t>(std::stol(std::string(process)));
}

// The drafts that are to be committed when the process exits.
struct ExitCommits {
  std::mutex mutex;
  std::vector<Draft*> drafts;
};

ExitCommits& PendingAtExit() {
  static ExitCommits* const pending = [] {
    // on_exit rather than atexit, for the status: only a process that ends well commits.
    on_exit(
        [](int status, void*) {
          std::vector<Draft*> drafts;
          {
            ExitCommits& all = PendingAtExit();
            const std::scoped_lock lock(all.mutex);
            drafts = std::exchange(all.drafts, {});
          }
          for (Draft* draft : drafts) {
            if (status != EXIT_SUCCESS) {
              draft->Discard();
              continue;
            }
            try {
              draft->Commit();
            } catch (const Error& error) {
              fmt::print(stderr, "{}\n", error.what());
            }
          }
        },
        nullptr);
    return new ExitCommits;  // never destroyed, so that it outlives every draft
  }();
  return *pending;
}

void ForgetAtExit(Draft* draft) {
  ExitCommits& all = PendingAtExit();
  const std::scoped_lock lock(all.mutex);
  std::erase(all.drafts, draft);
}

}  // namespace

bool HasZeroByte(const std::string& path) { return path.find('\0') != std::string::npos; }

bool IsFile(const std::string& path) {
  std::error_code ignored;
  return !HasZeroByte(path) && fs::is_regular_file(path, ignored);
}

std::string ReadFile(const std::string& path) { return std::string(ReadFileBytes(path).view()); }

namespace {

// Closes a descriptor when it goes out of scope.
class Descriptor {
 public:
  explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (descriptor_ >= 0) ::close(descriptor_);
  }
  int get() const { return descriptor_; }

 private:
  int descriptor_;
};

// Reads from `descriptor` into `bytes` from `bytes.size` on, to the end of the file or of the room,
// and answers whether the end of the file was met. A read that stops short with all of the
// `expected` bytes in has met it: a regular file gives less than was asked only at its end.
bool ReadInto(int descriptor, FileBytes& bytes, size_t room, size_t expected,
              const std::string& path) {
  while (bytes.size < room) {
    const size_t wanted = room - bytes.size;
    const ssize_t count = ::read(descriptor, bytes.data.get() + bytes.size, wanted);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) Fail("read", path);
    if (count == 0) return true;
    bytes.size += static_cast<size_t>(count);
    if (static_cast<size_t>(count) < wanted && bytes.size == expected) return true;
  }
  return false;
}

// All that the open `file` holds. A regular file is read in one read of the size it has, into room
// for one byte more: while that byte stays unread, the read has met the end of the file without a
// further one to find it. Whatever the file has grown by since, or what a stream holds, follows in
// ever larger blocks.
FileBytes ReadAll(const Descriptor& file, const struct stat& status, const std::string& path) {
  constexpr size_t kStreamBlock = size_t{1} << 16;
  const bool regular = S_ISREG(status.st_mode);
  const size_t expected = regular ? static_cast<size_t>(status.st_size) : SIZE_MAX;
  size_t room = regular ? expected + 1 : kStreamBlock;
  FileBytes bytes;
  bytes.data = std::make_unique_for_overwrite<char[]>(room);
  while (!ReadInto(file.get(), bytes, room, expected, path)) {
    const size_t larger = 2 * room;
    auto data = std::make_unique_for_overwrite<char[]>(larger);
    std::memcpy(data.get(), bytes.data.get(), bytes.size);
    bytes.data = std::move(data);
    room = larger;
  }
  return bytes;
}

}  // namespace

FileBytes ReadFileBytes(const std::string& path) {
  if (HasZeroByte(path)) Fail("read", path, EINVAL);
  const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  struct stat status {};
  if (file.get() < 0 || fstat(file.get(), &status) != 0) Fail("read", path);
  return ReadAll(file, status, path);
}

void ReplaceFile(const std::string& path, std::string_view content, ReadOnly read_only) {
  Draft draft(path, read_only);
  draft.Write(content);
  draft.Commit();
}

bool UpdateFile(const std::string& path, std::string_view content) {
  RemoveStaleDrafts(path);
  if (IsFile(path) && ReadFile(path) == content) return false;
  std::error_code ignored;  // a folder that cannot be made shows when the file is written
  fs::create_directories(fs::path(path).parent_path(), ignored);
  ReplaceFile(path, content);
  return true;
}

Draft::Draft(const std::string& path, ReadOnly read_only) : path_(path) {
  if (HasZeroByte(path)) Fail("write", path, EINVAL);
  struct stat old {};
  const bool exists = stat(path.c_str(), &old) == 0;
  if (exists && !S_ISREG(old.st_mode)) {
    // A device or a pipe has no content to protect and must not be renamed over.
    file_.reset(std::fopen(path.c_str(), "wb"));
    if (!file_) Fail("write", path);
    return;
  }
  if (exists && read_only == ReadOnly::kRefuse && access(path.c_str(), W_OK) != 0) {
    Fail("write", path);
  }
  target_ = exists ? fs::canonical(path).string() : path;
  file_ = CreateBeside(target_, name_);
  if (!file_) {
    const int reason = errno;
    throw Error(
        "cannot write {}: {}{}", path.c_str(), std::generic_category().message(reason),
        reason == EACCES || reason == EROFS
            ? "; the new text goes into a new file beside it first, which its folder does not allow"
            : "");
  }
  if (exists) fchmod(fileno(file_.get()), old.st_mode & 0777);  // not every file system has them
}

Draft::~Draft() {
  ForgetAtExit(this);
  Discard();
}

void Draft::Discard() {
  if (!file_) return;
  file_.reset();
  if (!name_.empty()) std::remove(name_.c_str());
}

void Draft::Write(std::string_view content) {
  if (!file_) throw Error("cannot write {}: the file is closed", path_);
  if (!content.empty() && std::fwrite(content.data(), content.size(), 1, file_.get()) != 1) {
    const int reason = errno;
    Discard();  // what was written is incomplete, and never takes the old file's place
    Fail("write", path_, reason);
  }
}

void Draft::Commit() {
  if (!file_) return;
  ForgetAtExit(this);
  std::FILE* const file = file_.release();
  const bool direct = name_.empty();
  const bool written = std::fflush(file) == 0 && (direct || fsync(fileno(file)) == 0);
  if (std::fclose(file) != 0 || !written ||
      (!direct && std::rename(name_.c_str(), target_.c_str()) != 0)) {
    const int reason = errno;
    if (!direct) std::remove(name_.c_str());
    Fail("write", path_, reason);
  }
}

void Draft::CommitAtExit() {
  ExitCommits& all = PendingAtExit();
  const std::scoped_lock lock(all.mutex);
  all.drafts.push_back(this);
}

void RemoveStaleDrafts(const std::string& path) {
  const fs::path target(path);
  std::error_code ignored;
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  const std::string stem = target.filename().string();
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, ignored)) {
    const pid_t process = DraftProcess(stem, entry.path().filename().native());
    if (process > 0 && process != getpid() && kill(process, 0) != 0 && errno == ESRCH) {
      fs::remove(entry.path(), ignored);
    }
  }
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
