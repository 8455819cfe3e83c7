// The local hall's players file as the devices of its earlier runs meet it: a file with a row the
// hall cannot trust keeps its other players, is set aside whole and named on the console, a uid of
// more than 31 bits comes back whole, and no write of the file goes through a link planted in the
// data folder.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/files/FileUtils.h"
#include "support/TempDir.h"
#include "support/hall/LoopbackAccountFile.h"
#include "tools/LoopbackHallPeersFixture.h"

namespace {

namespace fs = std::filesystem;
using testsupport::LoopbackAccountFile;

constexpr std::int64_t kBeyond31Bits = 4294967297;

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class LoopbackHallPlayersFileTest : public testsupport::LoopbackHallPeersFixture {
 protected:
  fs::path playersFile() const { return folder.path() / LoopbackAccountFile::kFileName; }
  static pf::Table row(std::int64_t uid, const std::string& device) {
    const std::string digest = LoopbackAccountFile::digestOf(device);
    return {{"uid", uid}, {"device", device}, {"passwordSha256", digest}, {"tokenSha256", digest}};
  }
  // The uid the hall gives a device that registers.
  std::int64_t registeredUid(const std::string& device) {
    const auto& account = registered(device).account();
    return account ? account->value("uid", std::int64_t{0}) : 0;
  }
  std::vector<std::int64_t> uidsInTheFile() const {
    std::vector<std::int64_t> uids;
    const pf::Table file = pf::Table::parse(readFile(playersFile()), nullptr, false);
    for (const pf::Table& player : file.is_object() ? file.value("players", pf::Table::array()) : pf::Table::array()) {
      uids.push_back(player.value("uid", std::int64_t{0}));
    }
    return uids;
  }

  testsupport::TempDir folder;
};

TEST_F(LoopbackHallPlayersFileTest, ARowItCannotTrustIsLeftOutTheFileSetAsideAndTheOtherPlayersComeBack) {
  const pf::Table players = {{"players", pf::Table::array({row(1000001, "mac_a"), row(1000002, ""), row(1000005, "mac_b"),
                                                           row(kBeyond31Bits, "mac_big")})}};
  const std::string text = players.dump(2);
  std::ofstream(playersFile(), std::ios::binary) << text;

  testing::internal::CaptureStderr();
  const auto kept = hall->keepPlayersIn(playersFile());
  const std::string console = testing::internal::GetCapturedStderr();
  ASSERT_TRUE(kept.ok()) << kept.error();
  EXPECT_EQ(kept.value(), 3u);
  const fs::path aside = playersFile().string() + ".refused";
  EXPECT_NE(console.find("a row is refused: a player without a uid, a device or the digests"), std::string::npos) << console;
  EXPECT_NE(console.find("is kept as " + aside.string()), std::string::npos) << console;
  EXPECT_EQ(readFile(aside), text) << "the file set aside is the file as it was";
  EXPECT_EQ(uidsInTheFile(), (std::vector<std::int64_t>{1000001, 1000005, kBeyond31Bits})) << "the good rows, the uid whole";

  EXPECT_EQ(registeredUid("mac_b"), 1000005) << "a kept device is its own player again";
  EXPECT_EQ(registeredUid("mac_big"), kBeyond31Bits) << "the uid is not cut";
  EXPECT_EQ(registeredUid("mac_new"), 1000006) << "a new device takes the next uid of 31 bits";
  EXPECT_EQ(uidsInTheFile(), (std::vector<std::int64_t>{1000001, 1000005, 1000006, kBeyond31Bits}));
}

TEST_F(LoopbackHallPlayersFileTest, AFileThatIsNoListOfPlayersIsSetAsideBeforeTheNewPlayersAreWritten) {
  std::ofstream(playersFile(), std::ios::binary) << "{players";
  std::ofstream(playersFile().string() + ".refused", std::ios::binary) << "an earlier one";
  testing::internal::CaptureStderr();
  EXPECT_FALSE(hall->keepPlayersIn(playersFile()).ok());
  const std::string console = testing::internal::GetCapturedStderr();
  const fs::path aside = playersFile().string() + ".refused.1";
  EXPECT_NE(console.find("is kept as " + aside.string()), std::string::npos) << console;
  EXPECT_EQ(readFile(aside), "{players");
  EXPECT_EQ(readFile(playersFile().string() + ".refused"), "an earlier one");
  EXPECT_EQ(registeredUid("mac_a"), LoopbackHall::kFirstUid);
  EXPECT_EQ(uidsInTheFile(), std::vector<std::int64_t>{LoopbackHall::kFirstUid});
}

// Links planted at the file and at the name its last writes went through: each write makes a file
// of its own and puts it in the file's place, and what the links point at keeps its bytes.
TEST_F(LoopbackHallPlayersFileTest, TheFileIsNeverWrittenThroughALink) {
  testsupport::TempDir outside;
  for (const char* name : {"account.dat", "other.dat"}) std::ofstream(outside.path() / name) << name;
  fs::create_symlink(outside.path() / "account.dat", playersFile().string() + ".new");
  fs::create_symlink(outside.path() / "other.dat", playersFile());
  testing::internal::CaptureStderr();
  const auto kept = hall->keepPlayersIn(playersFile());
  const std::string console = testing::internal::GetCapturedStderr();
  ASSERT_FALSE(kept.ok());
  EXPECT_NE(kept.error().find("is a symbolic link"), std::string::npos) << kept.error();
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(playersFile().string() + ".refused"))) << "the link itself is set aside";
  EXPECT_EQ(registeredUid("mac_a"), LoopbackHall::kFirstUid);
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(playersFile())));
  EXPECT_EQ(uidsInTheFile(), std::vector<std::int64_t>{LoopbackHall::kFirstUid});
  EXPECT_EQ(readFile(outside.path() / "account.dat"), "account.dat");
  EXPECT_EQ(readFile(outside.path() / "other.dat"), "other.dat");
}

// A server killed while it saves leaves the new file's temporary beside the players file. At the
// next start the temporaries of processes that are gone go, with one line on the console; the
// players come back, and a temporary of this process or of another file stays.
TEST_F(LoopbackHallPlayersFileTest, TheTemporariesOfSavesKilledBeforeTheirRenameAreRemovedAtTheStart) {
  const pf::Table players = {{"players", pf::Table::array({row(1000001, "mac_a")})}};
  std::ofstream(playersFile(), std::ios::binary) << players.dump(2);
  constexpr int kKills = 5;
  for (int i = 0; i < kKills; ++i) {
    // A save that ends with its process between the write of its temporary and the rename.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      const bool written = pf::FileUtils::getInstance().writeTempFile("{\"players\": [", playersFile().string()).has_value();
      ::_exit(written ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  auto temporaries = [this] {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder.path()))
      if (entry.path().filename().string().find(".tmp.") != std::string::npos) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  };
  ASSERT_EQ(temporaries().size(), static_cast<std::size_t>(kKills));
  const std::string own = std::string(LoopbackAccountFile::kFileName) + ".tmp." + std::to_string(::getpid()) + ".0";
  const std::string other = "hall_players.json.bak.tmp.4194305.0";
  for (const std::string& name : {own, other}) std::ofstream(folder.path() / name) << "kept";

  testing::internal::CaptureStderr();
  const auto kept = hall->keepPlayersIn(playersFile());
  const std::string console = testing::internal::GetCapturedStderr();
  ASSERT_TRUE(kept.ok()) << kept.error();
  EXPECT_EQ(kept.value(), 1u);
  EXPECT_NE(console.find(playersFile().string() + ": 5 temporaries of saves that did not finish are removed"),
            std::string::npos)
      << console;
  EXPECT_EQ(temporaries(), (std::vector<std::string>{other, own}));
  EXPECT_EQ(registeredUid("mac_a"), 1000001);
}

}  // namespace
