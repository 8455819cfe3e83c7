/*
 * Checks how a round's settlement is put together: rows computed locally are matched by uid with
 * an online, private or arena message, which then overrides part of their values. The plain tests
 * merge kMessage into record() and read the rows back. SettleRowHeads covers the name, head image
 * and title a row derives, and ArenaReport reads the statistics event that an arena merge queues.
 * Rows keep derived values from their first use, and the login uid, switches and upload state are
 * shared, so tests set these up before they create or read a row.
 */
#include "table/seat/SeatLocalSettleData.h"

#include <gtest/gtest.h>

#include "services/configs/GameModeConfig.h"
#include "services/configs/IdConfig.h"
#include "services/configs/ItemIdConfig.h"
#include "table/seat/SeatArenaSettleData.h"
#include "table/seat/SeatOnlineSettleData.h"
#include "table/seat/SeatPrivateSettleData.h"
#include "services/network/BuildConfig.h"
#include "services/network/DownloadManager.h"
#include "services/utils/AppMiddleManager.h"
#include "services/utils/DebugSwitches.h"
#include "services/utils/HeadImageFunctions.h"
#include "services/utils/ImageUrlFunctions.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/ServicesFixture.h"
#include "services/configs/ImageResConfig.h"
#include "services/configs/VKEventKeyConfig.h"
#include "services/models/st/STManager.h"
#include "services/configs/EventConfig.h"
#include "services/network/ProtoConfig.h"
#include "table/seat/SeatManager.h"
#include "table/seat/SeatRoundFixture.h"
#include "table/seat/mjGuoBiao/GuoBiaoSeatLocalSettlePlayerData.h"
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"
#include "services/utils/MsgManager.h"
#include "support/ResourcePaths.h"

namespace mj {
namespace {

// A record of two rows (uids 1 and 2) as a local builder leaves them.
SeatLocalSettleData record(int modeType = kGameOnlineMode) {
  SeatLocalSettleData::RowArr rows;
  for (int uid : {1, 2}) {
    auto row = std::make_shared<SeatLocalSettlePlayerData>();
    row->setUid(uid);
    row->setDirection(uid == 1 ? kBottomIndex : kTopIndex);
    row->setDeltaGold(uid == 1 ? 700 : -700);
    row->setWinStatus(uid == 1 ? kWinStatus : kLoseStatus);
    // Both rows start with a streak of 4, which lets the tests see whether a merge keeps it, as
    // the online one does, or drops it to 0, as the private one does.
    row->setCurrentWins(4);
    rows.push_back(row);
  }
  return SeatLocalSettleData(1, nullptr, modeType, rows);
}

// Uid 2 is the only row this message shares with record(): uid 1 is absent here and uid 9 is
// unknown there, so both kinds of mismatch occur. Experience is split over two items, so a total
// has to add them, 30 + 20 = 50, and not stop at the first.
const pf::Table kMessage = {
    {"gameId", 3},
    {"settles",
     {{{"uid", 2},
       {"gold", 0},
       {"deltaGold", -3000},
       {"equipAddExp", 10},
       {"vipAddExp", 5},
       {"items", {{{"id", ItemId::kExp}, {"count", 30}}, {{"id", ItemId::kExp}, {"count", 20}},
                  {{"id", ItemId::kHeart}, {"count", 2}}}}},
      {{"uid", 9}, {"gold", 5}, {"deltaGold", 10}}}}};

TEST(SeatLocalSettleDataTest, MergesOfTheThreeMessageKinds) {
  SeatLocalSettleData online = record();
  // Only a raw pointer goes in, and the temporary that create returned ends with this statement,
  // so the merge has to take what it needs during the call.
  online.setOnlineSettleData(SeatOnlineSettleData::create(kMessage).get());
  const auto merged = online.getSettlePlayerDataWithUid(2);
  EXPECT_EQ(merged->getDeltaGold(), -3000);
  EXPECT_TRUE(merged->getBeClear());
  EXPECT_EQ(merged->getWinStatus(), kLoseStatus);
  // The equipment and VIP additions make 10 + 5 = 15. The item total of 50 already includes them,
  // so the remaining delta is 50 - 15 = 35.
  EXPECT_EQ(merged->getAddExp(), 15);
  EXPECT_EQ(merged->getDeltaExp(), 35);
  EXPECT_EQ(merged->getCurrentWins(), 4);
  // The row the message lacks keeps its local values; the message's stranger is skipped.
  EXPECT_EQ(online.getDeltaGoldWithUid(1), 700);
  EXPECT_EQ(online.getSettlePlayerDataWithUid(9), nullptr);

  SeatLocalSettleData priv = record();
  priv.setPrivateSettleData(SeatPrivateSettleData::create(kMessage).get());
  const auto privRow = priv.getSettlePlayerDataWithUid(2);
  EXPECT_EQ(privRow->getDeltaHeart(), 2);
  // The private merge fills in hearts but leaves these optionals empty, which is different from a
  // gain of 0.
  EXPECT_FALSE(privRow->getAddGold().has_value());
  EXPECT_FALSE(privRow->getAddExp().has_value());
  EXPECT_FALSE(privRow->getDeltaExp().has_value());
  EXPECT_EQ(privRow->getCurrentWins(), 0);

  SeatLocalSettleData arena = record();
  arena.setArenaSettleData(SeatArenaSettleData::create(kMessage).get());
  EXPECT_EQ(arena.getSettlePlayerDataWithUid(2)->getDeltaExp(), 35);

  // No message, or one without rows, changes nothing.
  SeatLocalSettleData untouched = record();
  untouched.setOnlineSettleData(nullptr);
  untouched.setOnlineSettleData(SeatOnlineSettleData::create({{"settles", pf::Table::array()}}).get());
  EXPECT_EQ(untouched.getDeltaGoldWithUid(2), -700);
}

TEST(SeatLocalSettleDataTest, ClearedTieAndExperienceNeverNegative) {
  struct Case {
    long long gold;
    long long delta;
    long long expItems;
    bool beClear;
    int status;
    long long deltaExp;
  };
  // Cleared takes a loss that ends at exactly 0 gold; the same loss with 5 left does not count.
  // The status follows the sign of the delta and replaces the local win that record() gave uid 1.
  // Experience is the items less the additions of 15, with a floor of 0: 50 gives 35, while 10
  // would give -5 and becomes 0.
  const Case cases[] = {
      {0, -3000, 50, true, kLoseStatus, 35},
      {5, -3000, 50, false, kLoseStatus, 35},
      {5, 0, 10, false, kTieStatus, 0},
      {9, 20, 0, false, kWinStatus, 0},
  };
  for (const Case& c : cases) {
    SeatLocalSettleData settle = record();
    const pf::Table message = {{"settles",
                                {{{"uid", 1},
                                  {"gold", c.gold},
                                  {"deltaGold", c.delta},
                                  {"equipAddExp", 10},
                                  {"vipAddExp", 5},
                                  {"items", {{{"id", ItemId::kExp}, {"count", c.expItems}}}}}}}};
    settle.setOnlineSettleData(SeatOnlineSettleData::create(message).get());
    const auto row = settle.getSettlePlayerDataWithUid(1);
    EXPECT_EQ(row->getBeClear(), c.beClear) << c.gold;
    EXPECT_EQ(row->getWinStatus(), c.status) << c.delta;
    EXPECT_EQ(row->getDeltaExp(), c.deltaExp) << c.expItems;
  }
}

TEST(SeatLocalSettleDataTest, LookupsMultipliersAndPrivateStreaks) {
  SeatLocalSettleData settle = record();
  // A uid without a row yields neutral values here, whereas getSettlePlayerDataWithUid() returns
  // null for it.
  EXPECT_EQ(settle.getDeltaGoldWithUid(42), 0);
  EXPECT_EQ(settle.getWinStatusWithUid(42), 0);
  EXPECT_TRUE(settle.getPointsWithUid(42).empty());
  EXPECT_EQ(settle.getWinStatusWithDirection(kTopIndex), kLoseStatus);
  EXPECT_EQ(settle.getSelfDeltaGold(), 700);
  EXPECT_EQ(settle.toTable()["settlePlayers"].size(), 2u);

  SeatLocalSettlePlayerData row;
  // Doublings are an exponent: 3 gives 2 * 2 * 2 = 8 times, and 8 points make 8 * 8 = 64. The task
  // factor of 0 set below must count as 1, or the sum would be 0.
  row.setDoubleCount(3);
  row.setAllPoint(8);
  row.setTaskTimes(0);
  EXPECT_EQ(row.getDoubleTimes(), 8);
  EXPECT_EQ(row.getSumTimes(), 64);
  // With 100 points the sum would be 800, so points, doublings and task times have to be set
  // before the sum is first asked for.
  row.setAllPoint(100);  // kept from the first call
  EXPECT_EQ(row.getSumTimes(), 64);

  // A private room shows no streak, even before any message arrives.
  SeatLocalSettleData priv = record(kGamePrivateMode);
  // No setter or merge ran after record() handed out streaks of 4, so the zeros follow from the
  // private mode given to the constructor alone.
  for (const auto& each : priv.getSettlePlayerDataArr()) EXPECT_EQ(each->getCurrentWins(), 0);
}

}  // namespace
}  // namespace mj

namespace mj {
namespace {

constexpr int kOwn = 5000001;

// The channel account of the native layer, counting how often it is asked.
struct ChannelAccount {
  std::string nickname, headUrl;
  int nicknameAsked = 0, headUrlAsked = 0;
};

// Answers from an account it only refers to. The manager takes ownership of the bridge, but the
// test can still change the answers and read the counters through its own account_, which must
// outlive the bridge's use.
class ChannelBridge : public AppMiddleManager {
 public:
  explicit ChannelBridge(ChannelAccount& account) : account_(account) {}
  std::string app_getChannelNickname() override {
    ++account_.nicknameAsked;
    return account_.nickname;
  }
  std::string app_getChannelHeadUrl() override {
    ++account_.headUrlAsked;
    return account_.headUrl;
  }

 private:
  ChannelAccount& account_;
};

class SettleRowHeads : public fixture::ServicesFixture {
 protected:
  void SetUp() override {
    ServicesFixture::SetUp();
    resetBuildConfig();
    // Has to come after resetBuildConfig(), which would discard it. Head urls are this base
    // followed by the icon name, so h_b.jpg ends up directly behind it.
    buildConfig().HeadBaseUrl = "http://dl.example/qymj/res/";
    VKData()[kUid] = kOwn;
    setAppMiddleMgr(std::make_unique<ChannelBridge>(account_));
  }
  void TearDown() override {
    resetBuildConfig();
    ServicesFixture::TearDown();
  }

  static std::shared_ptr<SeatLocalSettlePlayerData> row(int uid, const std::string& icon = "h_b.jpg",
                                                        int sex = kMale) {
    // Returns a new row on each call. Cases depend on that, since a row that was already read
    // would go on giving its earlier name, icon and title.
    return SeatLocalSettlePlayerData::create(
        {{"uid", uid}, {"nickname", "座位名"}, {"icon", icon}, {"sex", sex}, {"titleId", 7}});
  }

  void download(const std::string& url) {
    // Puts a file where the download manager looks for this url's image, so the image counts as
    // downloaded without any network. The url must map to a local path, because the result is
    // dereferenced, and the folders have to exist before the file is written.
    const auto file = DownloadManager::getInstance().getImageFullPathWithUrl(url);
    std::filesystem::create_directories(std::filesystem::path(*file).parent_path());
    writeFile(*file, "jpeg");
  }

  // The own head uploaded 10 s ago and not yet downloadable: under review.
  void reviewing() {
    writeFile(path("upload_b.jpg"), "jpeg");
    // Path and upload time are static and so not tied to one row. They stay set after a case ends,
    // and the upload counts as pending only together with the file written above.
    SeatLocalSettlePlayerData::setLocalIconPath(path("upload_b.jpg"));
    SeatLocalSettlePlayerData::setLastUploadTime(VKTime::GetCurrentTime() - 10);
  }

  ChannelAccount account_;
};

TEST_F(SettleRowHeads, OwnSeatShowsTheChannelAccountWhenItHasOne) {
  account_ = {"渠道号", "http://channel.example/me.jpg"};
  struct Case {
    int uid;
    std::string nickname, iconUrl;
  };
  // The robot id counts as the own seat just like the login uid, while the next uid up keeps the
  // name and icon from its table.
  const std::vector<Case> cases = {
      {kOwn, "渠道号", "http://channel.example/me.jpg"},
      {kSelfRobotId, "渠道号", "http://channel.example/me.jpg"},
      {kOwn + 1, "座位名", "http://dl.example/qymj/res/h_b.jpg"},
  };
  for (const Case& c : cases) {
    const auto settle = row(c.uid);
    EXPECT_EQ(settle->getNickname(), c.nickname) << c.uid;
    EXPECT_EQ(settle->getIconUrl(), c.iconUrl) << c.uid;
    EXPECT_EQ(settle->getSmallIconUrl(), c.iconUrl) << c.uid;
  }

  // An account without name or head leaves the row's own; each row asks the channel once.
  account_ = {};
  const auto own = row(kOwn);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(own->getNickname(), "座位名");
    EXPECT_EQ(own->getIconUrl(), "http://dl.example/qymj/res/h_b.jpg");
    EXPECT_EQ(own->getSmallIconUrl(), "http://dl.example/qymj/res/h_b.jpg");
  }
  // Assigning an empty account above also zeroed the counters, so they cover this row alone. Three
  // rounds of reading cost one question each: an empty answer is remembered like a found one, and
  // the two icon getters share a single head request.
  EXPECT_EQ(account_.nicknameAsked, 1);
  EXPECT_EQ(account_.headUrlAsked, 1);
}

TEST_F(SettleRowHeads, TitleWithoutAnAchievement) {
  // A row with title id 7 and a row with no title id at all both end up with the same default
  // text.
  EXPECT_EQ(row(kOwn)->getTitle(), "雀坛新丁");
  SeatLocalSettlePlayerData untitled;
  EXPECT_EQ(untitled.getTitle(), "雀坛新丁");
}

TEST_F(SettleRowHeads, DerivedValuesAreKeptFromTheFirstCall) {
  const auto settle = row(kOwn + 1, "h_b.jpg", kMale);
  const std::string url = settle->getIconUrl();
  const std::string small = settle->getSmallIconUrl();
  const std::string title = settle->getTitle();
  const std::string head = settle->getDefaultIconImage();
  // The new icon, title id and sex come too late: the four values above were already derived and
  // stay. A row must therefore be complete before a derived value is read from it.
  settle->setIcon("other_b.jpg");
  settle->setTitleId(9);
  settle->setSex(kFemale);
  EXPECT_EQ(settle->getIconUrl(), url);
  EXPECT_EQ(settle->getSmallIconUrl(), small);
  EXPECT_EQ(settle->getTitle(), title);
  EXPECT_EQ(settle->getDefaultIconImage(), head);
}

TEST_F(SettleRowHeads, PlaceholderIsTheLastAcceptedHeadWhileTheOwnIsReviewed) {
  // The old head needs both its name and its image on disk to serve as placeholder. The expected
  // value is the local path of that image, not its url.
  SeatLocalSettlePlayerData::setOldIconName("old_b.jpg");
  download(NetHeadImageUrl("old_b.jpg"));
  const std::string old = *DownloadManager::getInstance().getImageFullPathWithUrl(NetHeadImageUrl("old_b.jpg"));
  struct Case {
    const char* what;
    int uid;
    std::string icon;
    int sex;
    bool review;
    int status;
    std::string placeholder;
  };
  // With no upload pending, the icon name decides the status: h_b without an extension means
  // refused, h_b.jpg means passed. The old head replaces the own head in the first two cases;
  // otherwise the default head for the row's sex is shown. The last case separates the two rules,
  // since the reviewing status applies to another uid as well but the old head does not.
  const std::vector<Case> cases = {
      {"own under review", kOwn, "h_b.jpg", kMale, true, kShenheReviewing, old},
      {"own refused", kOwn, "h_b", kFemale, false, kShenheRefused, old},
      {"own passed", kOwn, "h_b.jpg", kFemale, false, kShenhePassed, ImageResConfig::HEAD_GIRL_JPG},
      {"another under review", kOwn + 1, "h_b.jpg", kMale, true, kShenheReviewing, ImageResConfig::HEAD_MAN_JPG},
  };
  for (const Case& c : cases) {
    // Ends the pending upload of an earlier case. The static path and time remain set, but without
    // the file they no longer lead to the reviewing status.
    std::filesystem::remove(path("upload_b.jpg"));
    if (c.review) reviewing();
    const auto settle = row(c.uid, c.icon, c.sex);
    EXPECT_EQ(settle->getShenheStatus(), c.status) << c.what;
    EXPECT_EQ(settle->getDefaultIconImage(), c.placeholder) << c.what;
  }
  // Without the old head's image the own seat falls back to the default head.
  std::filesystem::remove(old);
  reviewing();
  EXPECT_EQ(row(kOwn, "h_b.jpg", kMale)->getDefaultIconImage(), ImageResConfig::HEAD_MAN_JPG);
}

TEST_F(SettleRowHeads, DeveloperReviewSwitchesApplyWhenTheRowIsCreated) {
  if (kIsRelease) GTEST_SKIP() << "developer builds only";
  VKData()[kDebugShenhezhong] = true;
  EXPECT_EQ(row(kOwn)->getIcon(), "xxx.jpg");
  EXPECT_EQ(row(kOwn + 1)->getIcon(), "h_b.jpg");
  // Turned off first so that the other switch alone decides the icon. That one supplies a name
  // without an extension, which is what makes the status refused.
  VKData()[kDebugShenhezhong] = false;
  VKData()[kDebugShenhebutongguo] = true;
  const auto refused = row(kOwn);
  EXPECT_EQ(refused->getIcon(), "xxx");
  EXPECT_EQ(refused->getShenheStatus(), kShenheRefused);
  // A row made before the switch keeps its icon.
  SeatLocalSettlePlayerData later;
  // The refusal switch is still on at this point. It has no effect because this row is filled
  // through setters, while the switches act in create.
  later.setUid(kOwn);
  later.setIcon("h_b.jpg");
  EXPECT_EQ(later.getIcon(), "h_b.jpg");
}

TEST(SettleRowCreation, FieldsFromATableAndTheirDefaults) {
  const auto settle = SeatLocalSettlePlayerData::create({{"uid", 3},
                                                         {"winStatus", kWinStatus},
                                                         {"deltaGold", 1200},
                                                         {"addExp", 4},
                                                         {"beClear", true},
                                                         {"doubleCount", "2"},
                                                         {"fromName", "对家"},
                                                         {"zhuoJiCardId", 17}});
  EXPECT_EQ(settle->getUid(), 3);
  EXPECT_EQ(settle->getWinStatus(), kWinStatus);
  EXPECT_EQ(settle->getDeltaGold(), 1200);
  EXPECT_EQ(settle->getAddExp(), 4);
  EXPECT_TRUE(settle->getBeClear());
  EXPECT_EQ(settle->getDoubleCount(), 0) << "a value of another type keeps the default";
  // The default is 1, the neutral factor, so a row that was never given task times multiplies its
  // sum by nothing extra.
  EXPECT_EQ(settle->getTaskTimes(), 1);
  EXPECT_EQ(settle->getFromName(), "对家");
  EXPECT_EQ(settle->getZhuoJiCardId(), 17);
  EXPECT_FALSE(settle->getTitleId().has_value());
  EXPECT_FALSE(settle->getIsSingle());
  // The robot id marks a single game, and so does a table that names no uid.
  EXPECT_TRUE(SeatLocalSettlePlayerData::create({{"uid", kSelfRobotId}})->getIsSingle());
  EXPECT_TRUE(SeatLocalSettlePlayerData::create(pf::Table())->getIsSingle());
}

// The base hooks answer null or an empty list even for usable input: record() has a winner, yet
// getWinSettleData() returns null. Code that holds only the base types has to expect that.
TEST(SettleBaseHooks, TheBaseLeavesRecordsRowsAndSummariesToTheVariants) {
  EXPECT_EQ(SeatLocalSettleData::createWithSeatData(nullptr), nullptr);
  EXPECT_EQ(SeatLocalSettlePlayerData::createWithTable({{"uid", 1}, {"player", {{"nickname", "n"}}}}), nullptr);
  const SeatLocalSettleData settle = record();
  EXPECT_EQ(settle.getWinSettleData(), nullptr);
  EXPECT_TRUE(settle.getSettlePlayerDataWithUid(1)->getPoints().empty());
}

TEST(SettleMessages, ItemsBecomeRecordsAndLookupsOfAbsentRowsGiveNone) {
  const auto online = SeatOnlineSettleData::create(kMessage);
  EXPECT_EQ(online->getGameId(), 3);
  EXPECT_EQ(online->getRoomId(), 0);
  // The raw settles table stays readable next to the records parsed from it.
  EXPECT_EQ(online->getSettles(), kMessage["settles"]);
  ASSERT_TRUE(online->getSettleDataArr());
  ASSERT_EQ(online->getSettleDataArr()->size(), 2u);

  const auto items = online->getItemDataArrWithUid(2);
  ASSERT_TRUE(items);
  // Ids and counts are copied into pairs because the items are pointers and would not compare by
  // content. The two experience items stay separate and in message order; only getAllAddExp() adds
  // them up.
  std::vector<std::pair<int, long long>> lines;
  for (const auto& item : *items) lines.emplace_back(item->getId(), item->getCount());
  const std::vector<std::pair<int, long long>> expected = {{ItemId::kExp, 30}, {ItemId::kExp, 20}, {ItemId::kHeart, 2}};
  EXPECT_EQ(lines, expected);
  const auto row = online->getSettleDataWithUid(2);
  EXPECT_EQ(row->getAllAddExp(), 50);
  EXPECT_EQ(row->getAllAddHeart(), 2);

  // A row without items has no list; a uid without a row has neither row nor items.
  EXPECT_FALSE(online->getItemDataArrWithUid(9));
  EXPECT_EQ(online->getSettleDataWithUid(9)->getAllAddExp(), 0);
  EXPECT_EQ(online->getSettleDataWithUid(42), nullptr);
  EXPECT_FALSE(online->getItemDataArrWithUid(42));
  // An empty items array is reported as no list, the same as a missing one, so callers have one
  // state to test.
  const auto empty = SeatOnlineSettlePlayerData::create({{"uid", 4}, {"items", pf::Table::array()}});
  EXPECT_FALSE(empty->getItemDataArr());

  const auto room = SeatPrivateSettleData::create({{"roomstatus", 2}, {"settles", kMessage["settles"]}});
  EXPECT_EQ(room->getRoomstatus(), 2);
  EXPECT_EQ(room->getSettleDataWithUid(2)->getAllAddHeart(), 2);
  EXPECT_EQ(SeatArenaSettleData::create({{"roomstatus", 1}})->getRoomstatus(), 1);
  // Without settles the record itself is still created, but its row list is absent and must be
  // tested before use.
  EXPECT_FALSE(SeatArenaSettleData::create({{"roomstatus", 1}})->getSettleDataArr());
}

}  // namespace
}  // namespace mj

namespace mj {
namespace {

// The arena reports queued by the statistics manager.
class ArenaReport : public fixture::ServicesFixture {
 protected:
  void SetUp() override {
    ServicesFixture::SetUp();
    st = gMgr().getSTManager().get();
    // The scheduler has to run before events are counted, and the queue is emptied afterwards so
    // that a test starts from zero.
    st->startSendEventScheduler();  // events stay queued where the test can read them
    st->clearAllEvent();
  }

  // Returns the labels of arena settlement events only, so other events in the queue do not
  // disturb the counts.
  std::vector<std::string> reports() const {
    std::vector<std::string> labels;
    for (const auto& event : st->getAllEvent()) {
      if (event.id == kLEArenaSeatSettle) labels.push_back(event.label);
    }
    return labels;
  }

  // Borrowed: the shared pointer from the registry is not kept, so this is valid only as long as
  // the registry holds the manager.
  STManager* st = nullptr;
};

TEST_F(ArenaReport, SentOnceAndOnlyWhenTheMessageHoldsTheOwnRow) {
  struct Case {
    const char* what;
    std::optional<int> ownUid;
    int merges;
    std::size_t reports;
  };
  // Uid 1 has a row in record() but none in the message, and no report is sent for it. The
  // message's row is what counts, not the local one.
  const std::vector<Case> cases = {
      {"own row, two messages", 2, 2, 1},
      {"own row, one message", 2, 1, 1},
      {"own uid not in the message", 1, 1, 0},
      {"no uid stored", std::nullopt, 1, 0},
  };
  const auto message = SeatArenaSettleData::create(kMessage);
  for (const Case& c : cases) {
    st->clearAllEvent();
    // Removes the uid stored by the case before, without which the last case would still find one.
    resetVKData();
    if (c.ownUid) VKData()[kUid] = *c.ownUid;
    // Each case gets its own settlement while the message is shared. The second case reports
    // again, so what limits a settlement to one report is not kept in the message.
    SeatLocalSettleData settle = record(kGameArenaMode);
    // A null message comes first and must not use up the one report.
    settle.setArenaSettleData(nullptr);
    for (int i = 0; i < c.merges; ++i) settle.setArenaSettleData(message.get());
    EXPECT_EQ(reports().size(), c.reports) << c.what;
  }
}

TEST_F(ArenaReport, WithoutARoundTheReportCarriesTheCountersAndNothingElse) {
  VKData()[kUid] = 2;
  VKData()["aDayArenaNum"] = 4;
  SeatLocalSettleData settle = record(kGameArenaMode);
  settle.setArenaSettleData(SeatArenaSettleData::create(kMessage).get());
  ASSERT_EQ(reports().size(), 1u);
  // ... the counters 4 and 0, the first settlement, no gold, no status, empty lists, no text.
  const std::string label = reports().front();
  // The two zeros after the settlement number are delta and gold: the message's -3000 does not
  // appear when no round is loaded. A missing status is written as nil. Only the tail is compared,
  // so the fields before the counters may vary.
  EXPECT_TRUE(label.ends_with(";4;0;1;0;0;nil;;;;")) << label;
}

TEST_F(ArenaReport, TheRoundGivesTheOwnGoldTheWinnersAndTheClearedSeats) {
  using namespace test;
  // The round fixture's table builders.
  struct Round : SeatRoundTest {
    using SeatRoundTest::gameStart;
    using SeatRoundTest::seatTable;
  };
  constexpr int kMe = 1000001, kPayer = 1000002, kOther = 1000003, kLast = 1000004;
  VKData()[kUid] = kMe;
  testsupport::useSourceResources();
  const auto seats = gMgr().getSeatManager();
  gMgr().initPublishListener();  // the push listeners start as at start-up
  // Knitted tiles with four winds wait on the dragons; the other hand waits on nothing.
  const std::vector<int> knitted = ids("1w 4w 7w 2t 5t 8t 3s 6s 9s E S W N");
  const std::vector<int> loose = ids("1w 2w 5w 9w 1t 3t 7t 2s 5s 8s E S Z");
  // Round is never instantiated; its using declarations just make the fixture's static table
  // builders callable from this test.
  const auto startRound = [&](const std::vector<int>& ownHand) {
    pf::Table table = Round::seatTable({kMe, kPayer, kOther, kLast}, {ownHand, loose, loose, loose}, kPayer,
                                       Round::gameStart());
    // The gold before the settlement. The message gives 3000 + 700 = 3700, so a report with 3000
    // proves that the value came from the round.
    table["players"][0]["gold"] = 3000;
    // The round starts through the bus, so the push listeners must already be registered when this
    // is sent.
    sendMsg(ON_SEAT_START, pf::Table{{"data", table}});
  };
  const pf::Table message = {{"settles",
                              {{{"uid", kMe}, {"gold", 3700}, {"deltaGold", 700}},
                               {{"uid", kPayer}, {"gold", 0}, {"deltaGold", -500}},
                               {{"uid", kOther}, {"gold", 5}, {"deltaGold", -200}},
                               {{"uid", kLast}, {"gold", 9}, {"deltaGold", 0}}}}};
  struct Case {
    const char* what;
    std::vector<int> roundHand;
    // Size of the own hand in the settlement row. With 14 tiles the hand is complete and the text
    // says so; with 13 the text depends on whether the round's hand waits.
    std::size_t ownTiles;
    std::string text;
  };
  // The winning hand is told before the waiting state: the round's hand of a winner may still wait.
  const std::vector<Case> cases = {{"own winning hand", knitted, 14, "自己胡牌"},
                                   {"own hand waiting", knitted, 13, "听牌"},
                                   {"own hand not waiting", loose, 13, "未听牌"}};
  for (const Case& c : cases) {
    startRound(c.roundHand);
    ASSERT_NE(seats->getSeatData(), nullptr);
    ASSERT_EQ(seats->getSeatData()->getGoldWithUid(kMe), 3000);
    // Comes after the round has started, so that only the merge below can add the report being
    // counted.
    st->clearAllEvent();
    SeatLocalSettleData::RowArr rows;
    for (int uid : {kMe, kPayer, kOther, kLast}) {
      auto row = SeatLocalSettlePlayerData::create<GuoBiaoSeatLocalSettlePlayerData>({{"uid", uid}});
      // Filler tiles: 13 or 14 copies of one tile, because only their number should matter. If
      // waiting were judged from this hand, the second and third case could not differ.
      std::vector<int> hand(uid == kMe ? c.ownTiles : 13, tileId("1w"));
      row->setHandCardDataArr(CardData::createArr(hand));
      // The only pattern in the settlement; it becomes the 1 between the winner's uid and the
      // cleared uid in the report.
      if (uid == kMe) row->setPointDataArr(SeatLocalSettlePlayerData::PointDataArr{GuoBiaoPointDataBase::create(1)});
      rows.push_back(row);
    }
    // The rows were given no win status. The merge derives it from the deltas, so the +700 makes
    // the own seat the only winner, and the 0 of the last seat does not count as a win.
    SeatLocalSettleData settle(kMe, nullptr, kGameArenaMode, rows);
    settle.setArenaSettleData(SeatArenaSettleData::create(message).get());
    ASSERT_EQ(reports().size(), 1u) << c.what;
    // ... counters, settlement 1, delta, the round's gold before the message, status, winners,
    // their patterns, the cleared loser (not the one left with 5), the text.
    const std::string tail = ";0;0;1;700;3000;1;1000001;1;1000002;" + c.text;
    EXPECT_TRUE(reports().front().ends_with(tail)) << c.what << ": " << reports().front();
  }
}

}  // namespace
}  // namespace mj
