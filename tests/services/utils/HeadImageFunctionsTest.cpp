/*
 * Pins down how a player's uploaded head image is judged: passed, under review or refused,
 * depending on the address, the icon name, the download cache and the age of the upload. The
 * fixture supplies an own uid, a base address for images and a shifted server clock, and its
 * helpers fake a finished download or a recent upload. The tests share state through VKData, where
 * the upload and old-icon values sit under keys ending in the stored uid, so that uid has to be
 * set before anything is stored. The rest covers developer switches, persistence and default
 * heads.
 */
#include "services/utils/HeadImageFunctions.h"

#include <gtest/gtest.h>

#include "ServicesFixture.h"
#include "services/configs/IdConfig.h"
#include "services/configs/ImageResConfig.h"
#include "services/network/BuildConfig.h"
#include "services/network/DownloadManager.h"
#include "services/utils/DebugSwitches.h"
#include "services/utils/ImageUrlFunctions.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/UserDefaultManager.h"

namespace mj {
namespace {

// Tests below spell this number out as the key suffix "5000001", so the two must change together.
constexpr int kOwn = 5000001;
// The server clock runs 5000 s ahead of the device, so a test that used the device clock fails.
constexpr std::int64_t kServerAhead = 5000;

class HeadImages : public fixture::ServicesFixture {
 protected:
  void SetUp() override {
    ServicesFixture::SetUp();
    resetBuildConfig();
    buildConfig().HeadBaseUrl = "http://dl.example/qymj/res/";
    VKData()[kUid] = kOwn;
    VKTime::SynTime(VKTime::getDeviceTime() + kServerAhead);
  }
  void TearDown() override {
    resetBuildConfig();
    ServicesFixture::TearDown();
  }

  // Puts the image of the address into the download cache.
  void download(const std::string& url) {
    // The cache path is derived from the address, so a test must pass the same address here as to
    // the function it checks.
    const auto file = DownloadManager::getInstance().getImageFullPathWithUrl(url);
    ASSERT_TRUE(file);
    std::filesystem::create_directories(std::filesystem::path(*file).parent_path());
    writeFile(*file, "jpeg");
  }

  // An upload of a file still on the device, made `ago` seconds ago by the server clock.
  void uploaded(std::int64_t ago) {
    // The file must really exist: an upload whose file is gone no longer yields a local icon path.
    writeFile(path("upload_b.jpg"), "jpeg");
    setLocalIconPath(path("upload_b.jpg"));
    setLastUploadTime(VKTime::GetCurrentTime() - ago);
  }
};

TEST_F(HeadImages, OnlyAJpgEndingIsAnImage) {
  // The ending must be all lower or all upper case, needs its dot, and only the last one counts:
  // a.png.jpg passes, a.jpg.png does not.
  const std::vector<std::pair<std::string, bool>> cases = {
      {"h_b.jpg", true}, {"h_b.JPG", true},   {"h.Jpg", false}, {"h.png", false}, {"hjpg", false},
      {"jpg", false},    {"", false},         {"a.jpg.png", false}, {"a.png.jpg", true}, {"xxx", false},
  };
  for (const auto& [icon, image] : cases) EXPECT_EQ(iconIsImage(icon), image) << icon;
}

TEST_F(HeadImages, ReviewStateOfTheUploadedHead) {
  const std::string url = NetHeadImageUrl("h_b.jpg");
  struct Case {
    const char* what;
    std::string url;
    std::string icon;
    bool downloaded;
    std::optional<std::int64_t> uploadedAgo;  // none: no upload on the device
    int status;
  };
  // The rows also fix precedence: a missing address or a cached image passes even with an upload
  // 10 s old. The day is inclusive, so 86400 s is still under review and 86401 s is refused.
  const std::vector<Case> cases = {
      {"no address", "", "h_b.jpg", false, 10, kShenhePassed},
      {"not an image", url, "h_b", false, std::nullopt, kShenheRefused},
      {"downloaded", url, "h_b.jpg", true, 10, kShenhePassed},
      {"no upload here", url, "h_b.jpg", false, std::nullopt, kShenhePassed},
      {"just uploaded", url, "h_b.jpg", false, 0, kShenheReviewing},
      {"a day exactly", url, "h_b.jpg", false, 86400, kShenheReviewing},
      {"a day and a second", url, "h_b.jpg", false, 86401, kShenheRefused},
  };
  for (const Case& c : cases) {
    // Each case starts without the previous upload or cached image; a leftover download would turn
    // "just uploaded" into passed. The reset also drops the uid, so it is put back before
    // uploaded() stores under it.
    resetVKData();
    VKData()[kUid] = kOwn;
    std::filesystem::remove_all(DownloadManager::getInstance().getImageDirPath());
    if (c.downloaded) download(c.url);
    // Tests presence, not value, so an upload 0 seconds ago still counts.
    if (c.uploadedAgo) uploaded(*c.uploadedAgo);
    EXPECT_EQ(getShenheStatus(c.url, c.icon), c.status) << c.what;
  }
}

TEST_F(HeadImages, UploadWhoseFileIsGoneCountsAsPassed) {
  uploaded(10);
  // The upload time stays 10 s old, which would mean reviewing if the file were still there.
  std::filesystem::remove(path("upload_b.jpg"));
  EXPECT_EQ(getLocalIconPath(), std::nullopt);
  EXPECT_EQ(getShenheStatus(NetHeadImageUrl("h_b.jpg"), "h_b.jpg"), kShenhePassed);
}

TEST_F(HeadImages, DeveloperReviewTimeReplacesTheDay) {
  if (kIsRelease) GTEST_SKIP() << "developer builds only";
  // With 60 in place of the day, 60 s is still reviewing and 61 s is refused.
  VKData()[kDebugButongguoTime] = 60;
  const std::string url = NetHeadImageUrl("h_b.jpg");
  uploaded(60);
  EXPECT_EQ(getShenheStatus(url, "h_b.jpg"), kShenheReviewing);
  uploaded(61);
  EXPECT_EQ(getShenheStatus(url, "h_b.jpg"), kShenheRefused);
}

TEST_F(HeadImages, DeveloperSwitchesReplaceOnlyTheOwnIcon) {
  if (kIsRelease) GTEST_SKIP() << "developer builds only";
  struct Case {
    int uid;
    pf::Table reviewing, refused;
    std::string icon;
  };
  // Reviewing wins when both switches are on, null counts as off and 1 as on. The name "xxx" has
  // no jpg ending, so it is not an image, while "xxx.jpg" is.
  const std::vector<Case> cases = {
      {kOwn, true, true, "xxx.jpg"},     {kOwn, nullptr, true, "xxx"},   {kOwn, false, 1, "xxx"},
      {kOwn, false, false, "h_b.jpg"},   {kOwn + 1, true, true, "h_b.jpg"}, {kSelfRobotId, true, true, "h_b.jpg"},
  };
  for (const Case& c : cases) {
    VKData()[kDebugShenhezhong] = c.reviewing;
    VKData()[kDebugShenhebutongguo] = c.refused;
    EXPECT_EQ(applyIconReviewSwitches(c.uid, "h_b.jpg"), c.icon) << c.uid << c.reviewing << c.refused;
  }
}

TEST_F(HeadImages, StoredValuesBelongToTheStoredOwnUid) {
  uploaded(10);
  setOldIconName("old_b.jpg");
  EXPECT_EQ(VKData()[std::string(kOldIconPrefix) + "5000001"], "old_b.jpg");
  EXPECT_EQ(getLocalIconPath(), path("upload_b.jpg"));
  EXPECT_EQ(getOldIconPath(), std::nullopt) << "the old head's image is not downloaded";
  download(NetHeadImageUrl("old_b.jpg"));
  EXPECT_EQ(getOldIconPath(), *DownloadManager::getInstance().getImageFullPathWithUrl(NetHeadImageUrl("old_b.jpg")));

  // Another account on the device sees none of it; without a stored uid the keys end in 0.
  VKData()[kUid] = kOwn + 1;
  // The values are still stored, but the keys now end in 5000002.
  EXPECT_EQ(getLocalIconPath(), std::nullopt);
  EXPECT_EQ(getOldIconName(), "");
  EXPECT_EQ(getLastUploadTime(), 0);
  VKData().erase(kUid);
  setLastUploadTime(77);
  EXPECT_EQ(VKData()[std::string(kLastUploadTimePrefix) + "0"], 77);
}

TEST_F(HeadImages, ChangesAreSavedAFifthOfASecondLater) {
  gMgr().getUserDefaultManager();
  VKData()[kUid] = kOwn;
  setOldIconName("old_b.jpg");
  setLastUploadTime(1234);
  advance(0.2);
  // Dropping both the managers and the values in memory means that what is read below can only
  // come from the save.
  resetManagerRegistry();
  resetVKData();
  gMgr().getUserDefaultManager();
  EXPECT_EQ(getOwnUid(), kOwn);
  EXPECT_EQ(getOldIconName(), "old_b.jpg");
  EXPECT_EQ(getLastUploadTime(), 1234);
}

TEST_F(HeadImages, DefaultHeadBySex) {
  EXPECT_EQ(getDefaultHeadImage(kMale), ImageResConfig::HEAD_MAN_JPG);
  EXPECT_EQ(getDefaultHeadImage(kFemale), ImageResConfig::HEAD_GIRL_JPG);
  // A value that is neither sex constant gets the girl's image.
  EXPECT_EQ(getDefaultHeadImage(7), ImageResConfig::HEAD_GIRL_JPG);
}

}  // namespace
}  // namespace mj
