/*
 * Tests replacing, drafting and reading files in a scratch folder on the real file system. The two
 * failing writes run in a child process, so that the lowered size limit and the changed signal
 * handling never reach the test program; the parent then inspects what the child left on disk.
 */
#include "orvik/base/file.h"

#include <csignal>
#include <filesystem>
#include <string>
#include <thread>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include "support/errors.h"
#include "support/scratch.h"

namespace orvik::base {
namespace {

namespace fs = std::filesystem;

class Replace : public testing::Test {
 protected:
  Replace() { ReplaceFile(path, "old"); }

  // Past the limit a write raises SIGXFSZ or, when that is ignored, fails as on a full disk.
  void WriteWithoutRoom() const {
    // The 100,000 bytes written below cross this limit of 4096. The hard limit is lowered too and
    // an ordinary process cannot raise it again, so call this only in a child that is about to
    // end.
    const rlimit limit{.rlim_cur = 4096, .rlim_max = 4096};
    setrlimit(RLIMIT_FSIZE, &limit);
    const std::string error = test::ErrorOf([&] { ReplaceFile(path, std::string(100'000, 'x')); });
    // EXPECT_EXIT matches its pattern against the child's stderr. Leaving by _Exit keeps the child
    // from returning into the fixture, whose folder the parent still has to read.
    std::fputs(error.c_str(), stderr);
    std::_Exit(0);
  }

  const test::ScratchFolder folder;
  const std::string path = folder.path() + "/file";
};

TEST_F(Replace, AFullDiskLeavesTheOldFileAndNothingElse) {
  EXPECT_EXIT((std::signal(SIGXFSZ, SIG_IGN), WriteWithoutRoom()), testing::ExitedWithCode(0),
              "cannot write .*/file: File too large");
  EXPECT_EQ(ReadFile(path), "old");
  EXPECT_THAT(ListFiles(folder.path(), ""), testing::ElementsAre("file"));
}

TEST_F(Replace, AKillWhileWritingLeavesTheOldFile) {
  // SIGKILL cannot be caught, so no cleaning up runs in the child. That is why only the old
  // content is checked here and not, as above, that the folder holds nothing else.
  EXPECT_EXIT((std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); }), WriteWithoutRoom()),
              testing::KilledBySignal(SIGKILL), "");
  EXPECT_EQ(ReadFile(path), "old");
}

TEST_F(Replace, KeepsLinksAndPermissions) {
  fs::permissions(path, fs::perms::owner_all);
  fs::create_symlink(path, path + ".link");
  ReplaceFile(path + ".link", "new");
  // Reading by the real path shows that the write went through the link: had the link itself been
  // replaced, this would still be "old".
  EXPECT_EQ(ReadFile(path), "new");
  EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_all);
}

TEST(Draft, CutsALongNameShortAndKnowsItsDraftsByIt) {
  const test::ScratchFolder folder;
  const std::string path = folder.path() + "/" + std::string(250, 'n');
  ReplaceFile(path, "new");
  EXPECT_EQ(ReadFile(path), "new");
  // The tail has 16 characters and a file name may have 255 bytes, so a draft of the 250-character
  // name keeps only 239 of its n's. `stale` has just that form; `other` has 238 and so belongs to
  // a different file.
  const std::string tail = ".999999999-0.tmp";  // of a process that has ended
  const std::string stale = folder.path() + "/" + std::string(255 - tail.size(), 'n') + tail;
  const std::string other = folder.path() + "/" + std::string(254 - tail.size(), 'n') + tail;
  ReplaceFile(stale, "");
  ReplaceFile(other, "");
  RemoveStaleDrafts(path);
  EXPECT_FALSE(fs::exists(stale));
  EXPECT_TRUE(fs::exists(other));
}

// A regular file in one read whatever its size, a stream in blocks; what cannot be read says why.
TEST(Read, TakesFilesOfEverySizeAndStreams) {
  const test::ScratchFolder folder;
  for (const size_t size : {size_t{0}, size_t{1}, size_t{65'536}, size_t{300'001}}) {
    std::string content(size, 'x');
    // A changing letter at each seventh byte lets a misplaced block show, which a run of x's would
    // hide.
    for (size_t at = 0; at < size; at += 7) content[at] = static_cast<char>('a' + at % 26);
    const std::string path = folder.path() + "/file" + std::to_string(size);
    ReplaceFile(path, content);
    EXPECT_EQ(ReadFileBytes(path).view(), content) << size;
  }

  const std::string pipe = folder.path() + "/pipe";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  const std::string streamed(200'000, 's');
  // Opening a pipe waits for the other end, and the text is larger than a pipe usually buffers, so
  // the writer needs a thread of its own.
  std::thread writer([&] {
    std::FILE* end = std::fopen(pipe.c_str(), "wb");
    std::fwrite(streamed.data(), 1, streamed.size(), end);
    std::fclose(end);
  });
  EXPECT_EQ(ReadFileBytes(pipe).view(), streamed);
  writer.join();

  EXPECT_THAT(test::ErrorOf([&] { ReadFileBytes(folder.path()); }),
              testing::HasSubstr("Is a directory"));
  EXPECT_THAT(test::ErrorOf([&] { ReadFileBytes(folder.path() + "/missing"); }),
              testing::HasSubstr("cannot read " + folder.path() + "/missing: No such file"));
}

}  // namespace
}  // namespace orvik::base
