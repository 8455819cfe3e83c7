/*
 * Exercises file lookup, reading, writing and removal against real files in a temporary folder.
 * The fixture replaces the shared FileUtils instance around each test and makes that folder the
 * default resource root, so relative names resolve inside it. Many tests are tables of calls run
 * in a loop, with a fresh log capture per call to count the lines that call wrote. The later tests
 * plant links, pipes and devices in a file's place and then check both the refusal and that the
 * files behind them kept their bytes.
 */
#include "platform/files/FileUtils.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <vector>

#include "platform/base/LogCapture.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

// Makes the folder the current one for its lifetime.
class CurrentFolder {
 public:
  // The old folder is saved in the initializer list, which runs before the body changes the
  // folder.
  explicit CurrentFolder(const fs::path& folder) : saved_(fs::current_path()) { fs::current_path(folder); }
  ~CurrentFolder() { fs::current_path(saved_); }

 private:
  fs::path saved_;
};

// The instance is shared by the whole program, so search paths, the writable folder or the
// missing-file setting of one test would reach the next without the reset on both sides.
class FileUtilsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pf::FileUtils::reset();
    files().setDefaultResourceRootPath(dir.str());
  }
  void TearDown() override { pf::FileUtils::reset(); }

  static pf::FileUtils& files() { return pf::FileUtils::getInstance(); }
  // Writes with the standard library rather than FileUtils, so the preparation of a test does not
  // depend on the code it checks. Missing parent folders are created first, because an ofstream
  // does not create them.
  void put(const std::string& relative, const std::string& content) {
    const fs::path path = dir.path() / relative;
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
  }

  testsupport::TempDir dir;
};

}  // namespace

// The root is in the list from the start; added folders go behind it unless the second argument
// puts them in front.
TEST_F(FileUtilsTest, SearchPathsResolveTheFirstMatchInOrder) {
  put("hot/res/img.png", "hot");
  put("res/img.png", "packaged");
  put("res/only.png", "only");
  put("src/code.txt", "code");
  files().addSearchPath("res/");
  files().addSearchPath("src");  // the slash is added
  struct Case { const char* name; std::string content; };
  // Before the hot folder goes in front, the packaged file answers.
  EXPECT_EQ(files().getStringFromFile("img.png"), "packaged");
  // img.png was already looked up above, so an answer remembered from that lookup would show here
  // as "packaged" instead of "hot".
  files().addSearchPath(dir.str() + "hot/res", true);
  // The last name carries its own folder: it is found through the root as res/only.png, while
  // plain only.png needs the res/ entry.
  const Case cases[] = {{"img.png", "hot"}, {"only.png", "only"}, {"code.txt", "code"}, {"res/only.png", "only"}};
  for (const auto& c : cases) EXPECT_EQ(files().getStringFromFile(c.name), c.content) << c.name;
  EXPECT_EQ(files().fullPathForFilename("img.png"), dir.str() + "hot/res/img.png");
  EXPECT_EQ(files().getSearchPaths(),
            (std::vector<std::string>{dir.str() + "hot/res/", dir.str(), dir.str() + "res/", dir.str() + "src/"}));
}

// The list goes from root, a, b to b, root, a: the second adding of b moves the entry instead of
// listing it twice. Setting x and y drops a and b, but the root stays, now as the last entry.
TEST_F(FileUtilsTest, AddingAListedFolderMovesItAndSetReplacesTheList) {
  files().addSearchPath("a");
  files().addSearchPath("b");
  files().addSearchPath("b", true);
  EXPECT_EQ(files().getSearchPaths(), (std::vector<std::string>{dir.str() + "b/", dir.str(), dir.str() + "a/"}));
  files().setSearchPaths({"x", "y"});
  EXPECT_EQ(files().getSearchPaths(), (std::vector<std::string>{dir.str() + "x/", dir.str() + "y/", dir.str()}));
}

TEST_F(FileUtilsTest, MissingFilesFailWithOneLogLine) {
  struct Case { const char* what; std::function<bool()> call; };
  // The zero-byte case gives the length 3 explicitly, since a string built from the bare literal
  // would end at the zero byte and ask for "a".
  const Case cases[] = {
      {"full path", [] { return files().fullPathForFilename("none.png").empty(); }},
      {"read", [] { return !files().readFile("none.txt"); }},
      {"read text", [] { return files().getStringFromFile("none.txt").empty(); }},
      {"remove", [&] { return !files().removeFile(dir.str() + "none.txt"); }},
      {"remove folder", [&] { return !files().removeDirectory(dir.str() + "none/"); }},
      {"write into missing folder", [&] { return !files().writeStringToFile("x", dir.str() + "no/such/f.txt"); }},
      {"write to a folder path", [&] { return !files().writeStringToFile("x", dir.str()); }},
      {"rename", [&] { return !files().renameFile(dir.str() + "a", dir.str() + "b"); }},
      {"list", [&] { return files().listFiles(dir.str() + "none").empty(); }},
      {"path with a zero byte", [] { return !files().readFile(std::string("a\0b", 3)); }},
  };
  for (const auto& c : cases) {
    // Created anew for each call, so the count below belongs to that call alone.
    testsupport::LogCapture log;
    EXPECT_TRUE(c.call()) << c.what;
    EXPECT_EQ(log.lines.size(), 1u) << c.what;
  }
  // Asking whether something exists is an ordinary question and logs nothing, unlike the failed
  // operations above. The path lookup logs by default, so it joins the quiet group only after the
  // notice is switched off.
  testsupport::LogCapture quiet;
  EXPECT_FALSE(files().isFileExist("none.txt"));
  EXPECT_FALSE(files().isDirectoryExist("none"));
  files().setNotifyMissingFile(false);
  EXPECT_EQ(files().fullPathForFilename("none.png"), "");
  EXPECT_TRUE(quiet.lines.empty());
}

TEST_F(FileUtilsTest, WriteReadRenameRemove) {
  const std::string path = dir.str() + "state.dat";
  // Four bytes with a zero in the middle and one that is not valid UTF-8: the length must be kept,
  // and nothing may be treated as text.
  const std::string bytes("a\0b\xff", 4);
  ASSERT_TRUE(files().writeDataToFile(bytes, path));
  EXPECT_EQ(files().getDataFromFile(path), bytes);
  ASSERT_TRUE(files().writeStringToFile("second", path));  // replaces the whole file
  EXPECT_EQ(files().getStringFromFile(path), "second");
  // The list must hold exactly the target, so a helper file left by either of the two writes would
  // fail this.
  EXPECT_EQ(files().listFiles(dir.str()), (std::vector<std::string>{path}));  // no temporary left behind
  ASSERT_TRUE(files().renameFile(path, dir.str() + "moved.dat"));
  EXPECT_FALSE(files().isFileExist(path));
  // The full path and the bare name reach the same file, the latter through the root in the search
  // list.
  EXPECT_TRUE(files().isFileExist("moved.dat"));
  EXPECT_TRUE(files().removeFile(dir.str() + "moved.dat"));
  EXPECT_FALSE(files().isFileExist("moved.dat"));
}

TEST_F(FileUtilsTest, DirectoriesAreCreatedAndRemovedRecursively) {
  const std::string deep = dir.str() + "regeng/res/64bit/";
  // None of the three levels exists yet; one call makes them all.
  ASSERT_TRUE(files().createDirectory(deep));
  EXPECT_TRUE(files().isDirectoryExist(deep));
  EXPECT_TRUE(files().isDirectoryExist("regeng/res"));  // relative: along the search folders
  put("regeng/res/a.txt", "a");
  // A listed folder ends with a slash and a file does not, which lets a caller tell them apart
  // without another lookup.
  EXPECT_EQ(files().listFiles(dir.str() + "regeng/res"),
            (std::vector<std::string>{dir.str() + "regeng/res/64bit/", dir.str() + "regeng/res/a.txt"}));
  // The tree still holds a.txt and 64bit/, so this succeeds only if the contents are removed along
  // with the folder.
  ASSERT_TRUE(files().removeDirectory(dir.str() + "regeng/"));
  EXPECT_FALSE(files().isDirectoryExist(dir.str() + "regeng"));
  testsupport::LogCapture log;
  // The root of the file system is refused, with one line in the log.
  EXPECT_FALSE(files().removeDirectory("/"));
  EXPECT_EQ(log.lines.size(), 1u);
}

TEST_F(FileUtilsTest, WritableFolderIsPrivateAndEndsWithASlash) {
  files().setWritablePath((dir.path() / "user" / "data").string());
  // The folder given has neither of its levels on disk and no final slash. The path returned has
  // the slash, and the stat below shows that the folder exists by then.
  const std::string writable = files().getWritablePath();
  EXPECT_EQ(writable, dir.str() + "user/data/");
  struct stat info {};
  ASSERT_EQ(stat(writable.c_str(), &info), 0);
  // st_mode also holds the file type, so the mask keeps just the permission bits; 0700 leaves
  // group and others without access.
  EXPECT_EQ(info.st_mode & 0777, 0700u);
}

// Sets a variable (or unsets it for nullptr) for the scope.
class ScopedVariable {
 public:
  // The old value is copied because setenv may invalidate the pointer getenv returned. The name is
  // kept as a bare pointer, so it must outlive this object; the callers here pass literals.
  ScopedVariable(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  // An empty optional means the variable was unset before, which differs from set to an empty
  // string, so it is unset again rather than emptied.
  ~ScopedVariable() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST_F(FileUtilsTest, TheDefaultWritableFolderFollowsTheDesktopDataFolderRules) {
  const std::string data = dir.str() + "data", home = dir.str() + "home";
  struct Case {
    const char* dataHome;
    const char* home;
    std::string folder;
  };
  // Only an absolute XDG_DATA_HOME is followed. Unset, empty and relative values all fall back to
  // .local/share below HOME.
  const Case cases[] = {
      {data.c_str(), home.c_str(), data + "/mjclient/"},
      {nullptr, home.c_str(), home + "/.local/share/mjclient/"},
      {"", home.c_str(), home + "/.local/share/mjclient/"},
      {"relative/data", home.c_str(), home + "/.local/share/mjclient/"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dataHome ? c.dataHome : "(unset)");
    ScopedVariable dataHome("XDG_DATA_HOME", c.dataHome);
    ScopedVariable homeVariable("HOME", c.home);
    // A new instance made after the variables are set, so the folder cannot be carried over from
    // SetUp or from the previous case.
    pf::FileUtils::reset();
    EXPECT_EQ(files().getWritablePath(), c.folder);
    EXPECT_TRUE(fs::is_directory(c.folder));
  }
}

TEST_F(FileUtilsTest, OnlyRegularFilesAreReadAndNoMoreThanTheBound) {
  put("five.txt", "12345");
  // Opening a pipe for reading normally blocks until a writer appears, so a reader that opened it
  // plainly would hang this test instead of failing it.
  ASSERT_EQ(mkfifo((dir.path() / "pipe").c_str(), 0600), 0);  // nobody ever writes into it
  // The link leads to a device that reports no useful size and never ends, so a reader that went
  // on to the end of the data would not return.
  fs::create_symlink("/dev/zero", dir.path() / "zero");
  fs::create_directories(dir.path() / "folder");
  put("huge.bin", "");
  fs::resize_file(dir.path() / "huge.bin", pf::FileUtils::kMaxReadSize + 1);  // sparse: costs no disk
  struct Case {
    const char* file;
    std::size_t bound;
    std::optional<std::string> contents;
    const char* reason;  // in the log line of a refusal
  };
  const std::size_t kMax = pf::FileUtils::kMaxReadSize;
  // The bound is inclusive: the 5 bytes of five.txt are read with a bound of 5 and refused with 4.
  // A refusal gives no contents at all, not the first 4 bytes. huge.bin is one byte over the
  // default bound.
  const Case cases[] = {
      {"five.txt", kMax, "12345", ""},
      {"five.txt", 5, "12345", ""},
      {"five.txt", 4, std::nullopt, "larger than 4 bytes"},
      {"huge.bin", kMax, std::nullopt, "larger than"},
      {"pipe", kMax, std::nullopt, "not a regular file"},
      {"zero", kMax, std::nullopt, "not a regular file"},
      {"folder", kMax, std::nullopt, "not a regular file"},
      {"missing", kMax, std::nullopt, "No such file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " within " + std::to_string(c.bound));
    testsupport::LogCapture log;
    // Compared as optionals, so a refusal cannot pass for an empty file.
    EXPECT_EQ(files().readFile(dir.str() + c.file, c.bound), c.contents);
    if (c.contents) {
      EXPECT_TRUE(log.lines.empty());
    } else {
      ASSERT_EQ(log.lines.size(), 1u);
      EXPECT_NE(log.lines[0].find(c.reason), std::string::npos) << log.lines[0];
    }
  }
}

// Two writers of one target must not overwrite each other's unfinished data, so both temporaries
// are kept and read back after the second is made.
TEST_F(FileUtilsTest, TemporaryFilesOfOneTargetNeverShareAName) {
  const std::string target = dir.str() + "state.dat";
  const std::optional<std::string> first = files().writeTempFile("one", target);
  const std::optional<std::string> second = files().writeTempFile("two", target);
  ASSERT_TRUE(first && second);
  EXPECT_NE(*first, *second);
  // The temporary lies in the target's own folder, so a later rename into place stays within one
  // file system.
  EXPECT_EQ(fs::path(*first).parent_path(), dir.path());
  EXPECT_EQ(files().getStringFromFile(*first), "one");
  EXPECT_EQ(files().getStringFromFile(*second), "two");
  EXPECT_FALSE(fs::exists(target)) << "a temporary file is not yet in place";
}

// Below the writable folder no write follows a symbolic link: a whole-file write replaces one in
// the file's place and a write in place refuses it, and a linked folder on the way refuses every
// write, creation, rename and removal through it, each with one log line. The targets stay.
TEST_F(FileUtilsTest, NoWriteBelowTheWritableFolderFollowsASymbolicLink) {
  // Holds the files the links lead to. It is a separate folder, so whatever changes in it must
  // have gone through a link.
  testsupport::TempDir outside;
  // Reads without FileUtils and follows links as the system does, so it shows what is really on
  // disk.
  auto read = [](const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  const fs::path account = outside.path() / "account.dat";
  std::ofstream(account) << "account";
  fs::create_directories(outside.path() / "inner");
  std::ofstream(outside.path() / "inner" / "kept.txt") << "kept";
  files().setWritablePath(dir.str());
  const std::string full = files().getWritablePath();
  fs::create_symlink(account, full + "file.link");
  fs::create_directory_symlink(outside.path(), full + "folder.link");
  put("mine.txt", "mine");
  using Mode = pf::FileUtils::WriteMode;
  struct Case {
    const char* what;
    std::function<bool()> write;
  };
  // The lambdas below capture w by reference and build their paths when called. The loop over the
  // forms changes w, and the same table then runs with another spelling of the paths.
  std::string w = files().getWritablePath();
  const Case refused[] = {
      {"appending to a link", [&] { return files().writeInPlace("x", w + "file.link", Mode::Append); }},
      {"rewriting a link in place", [&] { return files().writeInPlace("x", w + "file.link", Mode::Truncate); }},
      {"a whole file in a linked folder", [&] { return files().writeDataToFile("x", w + "folder.link/account.dat"); }},
      {"a temporary in it", [&] { return files().writeTempFile("x", w + "folder.link/inner/new.dat").has_value(); }},
      {"appending in it", [&] { return files().writeInPlace("x", w + "folder.link/account.dat", Mode::Append); }},
      {"a folder in it", [&] { return files().createDirectory(w + "folder.link/inner/made/"); }},
      {"the linked folder as a folder", [&] { return files().createDirectory(w + "folder.link/"); }},
      {"renaming into it", [&] { return files().renameFile(w + "mine.txt", w + "folder.link/account.dat"); }},
      {"removing a file in it", [&] { return files().removeFile(w + "folder.link/account.dat"); }},
      {"removing a folder in it", [&] { return files().removeDirectory(w + "folder.link/inner/"); }},
      {"removing the linked folder by its folder name", [&] { return files().removeDirectory(w + "folder.link/"); }},
  };
  // The same paths as the system opens them from the current folder: given relative, with "." parts
  // or doubled slashes, and with the writable folder itself given relative.
  const CurrentFolder current(dir.path().parent_path());
  // With a temporary folder /tmp/t1, for example, the current folder is /tmp and leaf is t1. The
  // prefixes are then /tmp/t1/, t1/ and ./t1//./, all naming the same place.
  const std::string leaf = dir.path().filename().string();
  struct Form {
    const char* what;
    std::string writable;  // as given to setWritablePath
    std::string prefix;    // of every path written
  };
  const Form forms[] = {
      {"full paths", dir.str(), full},
      {"relative paths", dir.str(), leaf + "/"},
      {"paths with . parts and doubled slashes", dir.str(), "./" + leaf + "//./"},
      {"a writable folder given relative", leaf, leaf + "/"},
  };
  for (const Form& form : forms) {
    SCOPED_TRACE(form.what);
    files().setWritablePath(form.writable);
    // Whatever form was given, the folder is reported as the same absolute path, so a later change
    // of the current folder does not move it.
    EXPECT_EQ(files().getWritablePath(), full);
    w = form.prefix;
    for (const Case& c : refused) {
      SCOPED_TRACE(c.what);
      testsupport::LogCapture log;
      EXPECT_FALSE(c.write());
      // One line per refusal: a call that passes through several steps must not report the same
      // failure twice.
      EXPECT_EQ(log.lines.size(), 1u);
    }
  }
  w = full;
  // A whole-file write is allowed where the in-place writes were refused, because it changes what
  // the name stands for and leaves the link's target alone.
  EXPECT_TRUE(files().writeDataToFile("new", w + "file.link"));
  EXPECT_EQ(read(w + "file.link"), "new");
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(w + "file.link"))) << "the link itself is replaced";
  // The name now belongs to a regular file, so the append that was refused before succeeds.
  EXPECT_TRUE(files().writeInPlace(" more", w + "file.link", Mode::Append));
  EXPECT_EQ(read(w + "file.link"), "new more");

  EXPECT_EQ(read(account), "account");
  EXPECT_EQ(read(outside.path() / "inner" / "kept.txt"), "kept");
  std::vector<std::string> left;
  // Lists everything below the outside folder, so a file or folder created through a link, such as
  // new.dat or made, would appear as an extra name. The names are sorted because directory
  // iteration has no fixed order.
  for (const auto& entry : fs::recursive_directory_iterator(outside.path())) left.push_back(entry.path().filename());
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"account.dat", "inner", "kept.txt"}));
  // The refused rename must leave its source in place too.
  EXPECT_EQ(read(w + "mine.txt"), "mine");
}

namespace {

// A hard link planted in a file's place below the writable folder makes it another file as well:
// a write in place refuses it with one log line before cutting anything, a whole-file write
// replaces the name alone, and the other file keeps its bytes.
TEST_F(FileUtilsTest, AFileOfMoreThanOneLinkIsNeverWrittenInPlace) {
  files().setWritablePath(dir.str());
  const std::string w = files().getWritablePath();
  put("account.dat", "account");
  // Both names now lead to the same bytes, and neither is a symbolic link, so a check for symbolic
  // links alone would not notice.
  fs::create_hard_link(w + "account.dat", w + "download.part");
  using Mode = pf::FileUtils::WriteMode;
  // Truncate comes first: if the file were cut on opening, before its links are counted,
  // account.dat would already be empty when it is read below.
  for (const Mode mode : {Mode::Truncate, Mode::Append}) {
    SCOPED_TRACE(mode == Mode::Truncate ? "rewritten" : "appended to");
    testsupport::LogCapture log;
    EXPECT_FALSE(files().writeInPlace("hostile", w + "download.part", mode));
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("2 links"), std::string::npos) << log.lines[0];
    EXPECT_EQ(files().getStringFromFile(w + "account.dat"), "account");
  }
  EXPECT_TRUE(files().writeDataToFile("own", w + "download.part"));
  EXPECT_EQ(files().getStringFromFile(w + "download.part"), "own");
  EXPECT_EQ(files().getStringFromFile(w + "account.dat"), "account");
  // The whole-file write gave download.part a new file, so the old one is left with a single name.
  EXPECT_EQ(fs::hard_link_count(w + "account.dat"), 1u);
  EXPECT_TRUE(files().writeInPlace(" more", w + "download.part", Mode::Append)) << "a file of one link is written in place";
}

}  // namespace
