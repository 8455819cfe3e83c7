/*
 * Checks how a user record is built from a server table and what it then shows: names, pictures,
 * arena texts and the review state of the player's own head image. The uid decides much of this,
 * since a record with the uid stored in VKData takes the channel account's name and picture and
 * goes through head review, while another player's does not. The fixture supplies a fake phone for
 * the channel values and the head switch, and helpers that leave an uploaded or downloaded image
 * on disk. The review tests combine these with the server clock and the icon's file ending.
 */
#include "services/models/user/UserData.h"

#include <gtest/gtest.h>

#include "services/utils/ServicesFixture.h"
#include "services/models/arena/ArenaMemberData.h"
#include "support/ResourcePaths.h"
#include "services/configs/IdConfig.h"
#include "services/configs/ImageResConfig.h"
#include "services/configs/UmengConfig.h"
#include "services/network/DownloadManager.h"
#include "services/utils/DebugSwitches.h"
#include "services/utils/HeadImageFunctions.h"
#include "services/utils/ImageUrlFunctions.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/OnlineParamManager.h"

namespace mj {
namespace {

using pf::Table;

// SetUp stores this uid as the logged-in one, which makes a record with it the own record; kFriend
// stands for another player.
constexpr int kOwn = 5000001;
constexpr int kFriend = 5000002;

// The phone as far as the record asks it: the channel account and the packaged head switch.
class ChannelPhone : public AppMiddleManager {
 public:
  // The fields are read at each call, so a test can change them between two records without
  // installing a new phone.
  std::string nickname;
  std::string headUrl;
  bool headChangeOpen = true;

  std::string app_getChannelNickname() override { return nickname; }
  std::string app_getChannelHeadUrl() override { return headUrl; }
  std::string config_getStringForKey(const std::string& key, const std::string& defaultValue) override {
    // Other keys get the caller's default back, as if the package did not set them.
    return key == kConfigChangeHeadOpen ? (headChangeOpen ? "true" : "false") : defaultValue;
  }
};

class UserDataTest : public fixture::ServicesFixture {
 protected:
  void SetUp() override {
    ServicesFixture::SetUp();
    // Ownership goes to setAppMiddleMgr, so the plain pointer is taken first. The tests use it to
    // steer the installed phone and must not delete it.
    auto owned = std::make_unique<ChannelPhone>();
    phone = owned.get();
    setAppMiddleMgr(std::move(owned));
    buildConfig().HeadBaseUrl = "http://dl.example/qymj/res/";
    VKData()[kUid] = kOwn;
  }
  void TearDown() override {
    params.reset();
    ServicesFixture::TearDown();
  }

  // Online parameters that read the packaged switch (nothing fetched).
  void useParams() {
    // A second call replaces the manager made by the first, so the new pointer has to be bound
    // again.
    params = std::make_unique<OnlineParamManager>();
    bindOnlineParamManager(params.get());
  }

  // Puts a file at the path DownloadManager works out for the address, which makes the image count
  // as downloaded. The content is no real picture; the tests depend on the file being there.
  void download(const std::string& url) {
    const auto file = DownloadManager::getInstance().getImageFullPathWithUrl(url);
    ASSERT_TRUE(file);
    std::filesystem::create_directories(std::filesystem::path(*file).parent_path());
    writeFile(*file, "jpeg");
  }

  // This device uploaded a head `ago` seconds ago by the server clock, and still has the file.
  void uploaded(std::int64_t ago) {
    writeFile(path("upload_b.jpg"), "jpeg");
    UserData::setLocalIconPath(path("upload_b.jpg"));
    // The upload time is counted back from the current server time: 3600 means an hour ago, 90000
    // means 25 hours ago.
    UserData::setLastUploadTime(VKTime::GetCurrentTime() - ago);
  }

  ChannelPhone* phone = nullptr;
  std::unique_ptr<OnlineParamManager> params;
};

TEST_F(UserDataTest, BuildingFromAnAnswer) {
  testsupport::useSourceResources();  // the VIP tables
  // The gold value does not fit into 32 bits, so it also checks that the amount is kept in a wider
  // type. The second equips entry has no item on purpose.
  UserData record(Table{{"uid", kFriend}, {"exp", 40},       {"maxExp", -1},  {"straight", 4},
                        {"vipLevel", 2},  {"city", ""},      {"gold", 9000000000LL},
                        {"equips", {{{"partId", 3}, {"item", {{"id", 3002}, {"count", 1}}}}, {{"partId", 5}}}}});
  EXPECT_EQ(record.getMaxExp(), 40) << "-1 stands for the exp itself";
  EXPECT_EQ(record.getCurWins(), 4) << "the older streak name";
  EXPECT_EQ(record.getVipIcon(), "vip_icon_01.png") << "level 2 wears the first crown";
  EXPECT_EQ(record.getVipNicknameColor(), "FFFF00");
  EXPECT_EQ(record.getGold(), 9000000000LL);
  EXPECT_EQ(record.getArea(), "未知");
  EXPECT_EQ(record.toTable()["city"], "未知") << "the stand-in is kept";

  ASSERT_TRUE(record.getEquipDataArr());
  ASSERT_EQ(record.getEquipDataArr()->size(), 2u);
  EXPECT_EQ((*record.getEquipDataArr())[0]->getPartId(), 3);
  ASSERT_NE((*record.getEquipDataArr())[0]->getItemData(), nullptr);
  EXPECT_EQ((*record.getEquipDataArr())[0]->getItemData()->getId(), 3002);
  EXPECT_EQ((*record.getEquipDataArr())[1]->getItemData(), nullptr) << "an entry without an item";

  // Here the newer name and a real maximum are present: curWins 1 wins over straight 4, and maxExp
  // 90 is taken as sent. An empty equips array leaves the list unset.
  UserData both(Table{{"curWins", 1}, {"straight", 4}, {"maxExp", 90}, {"city", "成都"}, {"equips", Table::array()}});
  EXPECT_EQ(both.getCurWins(), 1);
  EXPECT_EQ(both.getMaxExp(), 90);
  EXPECT_EQ(both.getArea(), "成都");
  EXPECT_FALSE(both.getEquipDataArr());

  // Defaults, and the table form leaves empty texts out.
  UserData none(Table("not a record"));
  // Input that is no table still gives a usable record made of defaults.
  EXPECT_EQ(none.getLevel(), 1);
  EXPECT_EQ(none.getMaxLevel(), 1);
  EXPECT_EQ(none.getStatus(), -1);
  EXPECT_FALSE(none.getArenaLv());
  // Level 1 with a maximum level of 1 already counts as full.
  EXPECT_TRUE(none.isFullLevel());
  // Numbers are written even when they are zero, while texts and the arena level that were never
  // set do not appear as keys.
  EXPECT_EQ(none.toTable(), (Table{{"uid", 0}, {"sex", 0}, {"title", 0}, {"lv", 1}, {"exp", 0}, {"win", 0},
                                   {"lose", 0}, {"tie", 0}, {"gold", 0}, {"vip", 0}, {"wins", 0}, {"curWins", 0},
                                   {"vipLevel", 0}, {"vipPoint", 0}, {"newtitle", 0}}));
}

TEST_F(UserDataTest, TheOwnRecordShowsTheChannelAccount) {
  phone->nickname = "渠道昵称";
  phone->headUrl = "http://channel.example/head.png";
  const Table answer{{"nickname", "游戏昵称"}, {"icon", "h_b.jpg"}};
  struct Case {
    int uid;
    const char* nickname;
    std::string iconUrl;
  };
  // The own uid and kSelfRobotId both take the channel's name and picture. The friend keeps the
  // nickname from the answer and gets an address built from its icon name.
  const Case cases[] = {
      {kOwn, "渠道昵称", "http://channel.example/head.png"},
      {kSelfRobotId, "渠道昵称", "http://channel.example/head.png"},
      {kFriend, "游戏昵称", NetHeadImageUrl("h_b.jpg")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.uid);
    Table table = answer;
    table["uid"] = c.uid;
    UserData record(table);
    EXPECT_EQ(record.getNickname(), c.nickname);
    EXPECT_EQ(record.getIconUrl(), c.iconUrl);
    EXPECT_EQ(record.getSmallIconUrl(), c.iconUrl);
  }
  // With both channel values empty, the own record falls back to the same sources as the friend
  // above.
  phone->nickname.clear();
  phone->headUrl.clear();
  UserData own(Table{{"uid", kOwn}, {"nickname", "游戏昵称"}, {"icon", "h_b.jpg"}});
  EXPECT_EQ(own.getNickname(), "游戏昵称") << "an empty channel name falls back to the record's";
  EXPECT_EQ(own.getIconUrl(), NetHeadImageUrl("h_b.jpg"));
}

TEST_F(UserDataTest, ArenaTextsComeFromTheArenaLevelOfTheRecord) {
  testsupport::useSourceResources();  // the arena level table
  struct Case {
    const char* what;
    bool member;  // an arena team member's record, which carries points
    Table fields;
    const char* title;
    const char* titleFrame;
    const char* headFrame;
  };
  // 1150 points lead to the title and frames that level 3 has. With level 1 beside the same
  // points, the level decides. With neither, the title is that of level 2 while the title frame is
  // that of level 1, and the head frame stays empty.
  const Case cases[] = {
      {"a level", false, {{"arenaLv", 2}}, "麻将爱好者", "icon_arena_mjahz_03.png", "arena_head_mjahz_frame.png"},
      {"points instead of a level (the match push's players)", true, {{"arenaPoint", 1150}}, "麻将初学者",
       "icon_arena_mjcxz_03.png", "arena_head_mjcxz_frame.png"},
      {"a level comes before points", true, {{"arenaLv", 1}, {"arenaPoint", 1150}}, "麻将新手",
       "icon_arena_mjxs_03.png", "arena_head_mjxs_frame.png"},
      {"neither: an amateur in the first frame, without a head frame", false, Table::object(), "麻将爱好者",
       "icon_arena_mjxs_03.png", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Table fields = c.fields;
    fields["uid"] = kFriend;
    // Points are tested on a member record, the others on a plain one. Both branches are given the
    // base pointer type so that the conditional has one type and the checks below run through
    // UserData.
    const std::shared_ptr<UserData> record =
        c.member ? std::shared_ptr<UserData>(ArenaMemberData::create(fields)) : std::make_shared<UserData>(fields);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->getArenaLevelTitleTxt(), c.title);
    EXPECT_EQ(record->getArenaLevelTitleFrame(), c.titleFrame);
    EXPECT_EQ(record->getArenaLevelHeadFrame(), c.headFrame);
  }
}

TEST_F(UserDataTest, TitleAndSexTextsAndArenaTextsFollowALevelChange) {
  testsupport::useSourceResources();
  UserData record(Table{{"uid", kFriend}, {"title", 77}, {"arenaLv", 2}, {"sex", kMale}});
  EXPECT_EQ(record.getTitle(), "雀坛新丁");
  EXPECT_EQ(record.getSexFlag(), "public_sex_man.png");
  record.setSex(kFemale);
  EXPECT_EQ(record.getSexFlag(), "public_sex_lady.png");
  EXPECT_EQ(record.getArenaLevelTitleTxt(), "麻将爱好者");
  // The three arena texts must follow the new level, so a value remembered from level 2 would fail
  // here.
  record.setArenaLv(3);
  EXPECT_EQ(record.getArenaLevelTitleTxt(), "麻将初学者");
  EXPECT_EQ(record.getArenaLevelTitleFrame(), "icon_arena_mjcxz_03.png");
  EXPECT_EQ(record.getArenaLevelHeadFrame(), "arena_head_mjcxz_frame.png");
}

TEST_F(UserDataTest, HeadReviewOfTheOwnRecord) {
  useParams();
  struct Case {
    const char* what;
    int uid;
    std::string icon;
    std::optional<std::int64_t> uploadedAgo;  // none: nothing uploaded from this device
    bool headChangeOpen;
    int status;
  };
  // With head changing on and a head uploaded from here, a jpg is under review after 3600 seconds
  // and refused after 90000, which is past a day. A png is refused even after an hour. With the
  // switch off, with no upload from this device, or with an empty icon, the head counts as passed.
  const Case cases[] = {
      {"jpg under review", kOwn, "h_b.jpg", 3600, true, kShenheReviewing},
      {"jpg a day later", kOwn, "h_b.jpg", 90000, true, kShenheRefused},
      {"not a jpg", kOwn, "h_b.png", 3600, true, kShenheRefused},
      {"head changing off", kOwn, "h_b.png", 3600, false, kShenhePassed},
      {"head changing off, jpg", kOwn, "h_b.jpg", 90000, false, kShenhePassed},
      {"nothing uploaded here", kOwn, "h_b.jpg", std::nullopt, true, kShenhePassed},
      {"no head at all", kOwn, "", 3600, true, kShenhePassed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one fixture, so local data is cleared before each; the own uid goes with it
    // and must be stored again. Otherwise an earlier upload could spoil the case without one.
    resetVKData();
    VKData()[kUid] = kOwn;
    phone->headChangeOpen = c.headChangeOpen;
    useParams();  // a fresh parameter cache for the switch
    if (c.uploadedAgo) uploaded(*c.uploadedAgo);
    UserData record(Table{{"uid", c.uid}, {"icon", c.icon}});
    EXPECT_EQ(record.getShenheStatus(), c.status);
  }
}

TEST_F(UserDataTest, DeveloperSwitchesShowTheReviewStatesOnTheOwnHead) {
  if (kIsRelease) GTEST_SKIP() << "developer builds only";
  useParams();
  // The switches replace only the icon name, and the state agrees with the ordinary rules. With an
  // upload an hour old, "xxx.jpg" is under review and "xxx", being no jpg, is refused.
  uploaded(3600);
  VKData()[kDebugShenhezhong] = true;
  UserData own(Table{{"uid", kOwn}, {"icon", "h_b.jpg"}});
  EXPECT_EQ(own.getIcon(), "xxx.jpg");
  EXPECT_EQ(own.getShenheStatus(), kShenheReviewing);
  // The switch is still on here, yet another player's icon is left alone.
  EXPECT_EQ(UserData(Table{{"uid", kFriend}, {"icon", "h_b.jpg"}}).getIcon(), "h_b.jpg");
  VKData()[kDebugShenhezhong] = false;
  VKData()[kDebugShenhebutongguo] = true;
  UserData refused(Table{{"uid", kOwn}});
  EXPECT_EQ(refused.getIcon(), "xxx");
  EXPECT_EQ(refused.getShenheStatus(), kShenheRefused);
}

TEST_F(UserDataTest, PlaceholdersWhileTheOwnHeadIsReviewed) {
  useParams();
  uploaded(3600);
  // The remembered name alone gives no picture; its image is also put on disk, so that the old
  // head can serve as placeholder.
  UserData::setOldIconName("old_b.jpg");
  download(NetHeadImageUrl("old_b.jpg"));
  UserData own(Table{{"uid", kOwn}, {"icon", "new_b.jpg"}, {"sex", kMale}});
  ASSERT_EQ(own.getShenheStatus(), kShenheReviewing);
  EXPECT_EQ(own.getDefaultIconImage(), *UserData::getOldIconPath()) << "the last head that passed";
  EXPECT_EQ(own.getProfileSceneDefaultIconImage(), path("upload_b.jpg")) << "the file this device uploaded";

  // An upload from this device does not touch another player's record: both placeholders follow
  // the sex of that record.
  UserData other(Table{{"uid", kFriend}, {"icon", "new_b.jpg"}, {"sex", kFemale}});
  EXPECT_EQ(other.getDefaultIconImage(), ImageResConfig::HEAD_GIRL_JPG);
  EXPECT_EQ(other.getProfileSceneDefaultIconImage(), ImageResConfig::HEAD_GIRL_JPG);

  // Once the new head's image is downloaded it has passed, and it becomes the one remembered.
  download(NetHeadImageUrl("new_b.jpg"));
  // The upload is still only an hour old, so it is the downloaded image that turns the state from
  // reviewing to passed. The placeholder then goes back to the default for the sex.
  UserData passed(Table{{"uid", kOwn}, {"icon", "new_b.jpg"}, {"sex", kMale}});
  EXPECT_EQ(passed.getShenheStatus(), kShenhePassed);
  EXPECT_EQ(UserData::getOldIconName(), "new_b.jpg");
  EXPECT_EQ(passed.getDefaultIconImage(), ImageResConfig::HEAD_MAN_JPG);
}

}  // namespace
}  // namespace mj
