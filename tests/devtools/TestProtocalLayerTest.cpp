// The protocol testers: the dump text, the fixed entries and their answers in a dialog.
#include <gtest/gtest.h>

#include "services/configs/EventConfig.h"
#include "services/configs/PackageIdConfig.h"
#include "services/models/goods/GoodsData.h"
#include "services/models/goods/GoodsManager.h"
#include "services/models/package/PackageManager.h"
#include "devtools/DevToolsFixture.h"
#include "devtools/TestProtocolDump.h"

namespace mj::fixture {
namespace {

// The fill is worked out per table: "modelId" has seven letters, so "id" gets five extra spaces
// before the equals sign and "uid" four. List positions are padded the same way and sorted as
// numbers, which keeps 10 after 9 and not after 1. The text begins with a line break and ends
// without one.
TEST(TestProtocolDumpTest, KeysAreSortedAndPaddedPerTableAndTablesNest) {
  struct Case {
    const char* what;
    pf::Table value;
    std::string text;
  };
  const std::vector<Case> cases = {
      {"the fields of a request", {{"uid", 12}, {"modelId", 101}, {"id", 1}},
       "\n\"request\" = {\n    \"id\"      = 1\n    \"modelId\" = 101\n    \"uid\"     = 12\n}"},
      {"nested tables four spaces in, without fill on the opening line",
       {{"code", 200}, {"item", {{"price", 1498}, {"id", 2002}}}, {"ok", true}, {"name", "x"}},
       "\n\"request\" = {\n    \"code\" = 200\n    \"item\" = {\n        \"id\"    = 2002\n        \"price\" = 1498\n"
       "    }\n    \"name\" = \"x\"\n    \"ok\"   = true\n}"},
      {"a list keyed 1, 2, ... in numeric order", {{"uids", pf::Table::array({-1, 5, 7, 8, 9, 10, 11, 12, 13, 14})}},
       "\n\"request\" = {\n    \"uids\" = {\n        1  = -1\n        2  = 5\n        3  = 7\n        4  = 8\n        5  = 9\n"
       "        6  = 10\n        7  = 11\n        8  = 12\n        9  = 13\n        10 = 14\n    }\n}"},
      {"an absent value and an empty table", {{"a", nullptr}, {"b", pf::Table::object()}},
       "\n\"request\" = {\n    \"a\" = nil\n    \"b\" = {\n    }\n}"},
      {"upper case before lower case by character code", {{"b", 1}, {"B", 2}, {"a", 3}},
       "\n\"request\" = {\n    \"B\" = 2\n    \"a\" = 3\n    \"b\" = 1\n}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(TestProtocolDump::dump("request", c.value), c.text);
  }
}

// The limited offers are open and goods 518 is on sale, so a trigger answer files its package.
struct OpenPackages : PackageManager {
  bool isOpenById(int) override { return true; }
};
struct Goods518 : GoodsManager {
  std::shared_ptr<GoodsData> getGoodsWithId(int id) override {
    // A new object is made on every call, so two lookups of 518 share no state. Other ids still go
    // to the real lookup.
    return id == 518 ? std::make_shared<GoodsData>(518, 10) : GoodsManager::getGoodsWithId(id);
  }
};

class TestProtocalLayerTest : public DevToolsFixture {
 protected:
  // Sends the entry with this name and waits for the dialog its answer opens. The result is
  // nullptr when no entry has the name or no further dialog appears in time, so callers assert on
  // it first.
  template <class Layer>
  std::shared_ptr<NormalAlertLayer> answerOf(const std::shared_ptr<Layer>& tester, const std::string& name) {
    const auto& entries = tester->getEntries();
    const auto it = std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.name == name; });
    EXPECT_NE(it, entries.end()) << name;
    // EXPECT_NE does not leave the function, so this return keeps the end iterator from being
    // turned into a position.
    if (it == entries.end()) return nullptr;
    // Dialogs of earlier entries may still be open, so the wait is for one more than before and
    // not for the first one.
    const std::size_t before = textDialogs().size();
    // sendEntry counts from 1, hence the added one.
    tester->sendEntry(static_cast<int>(it - entries.begin()) + 1);
    if (!framesUntil([&] { return textDialogs().size() > before; })) return nullptr;
    return textDialogs().back();
  }
};

TEST_F(TestProtocalLayerTest, AnHttpAnswerShowsTheRequestAndTheAnswerAndAFailedExchangeDumpsCodeZero) {
  // A fatal assertion inside the helper only returns from the helper; this wrapper stops the test
  // as well, so nothing below runs without a login.
  ASSERT_NO_FATAL_FAILURE(logInOnPlainScreen());
  // Stocks the server's bag before asking, so that the answer holds the item line with count 2000
  // that is looked for in the dump.
  bag->setCount(kOwn, 101, 2000);
  auto tester = open(TestProtocalHttpLayer::create());
  ASSERT_EQ(tester->getEntries().size(), 2u);
  EXPECT_EQ(tester->getGrid()->getCellNumber(), 2);
  auto dialog = answerOf(tester, "bag_get_info");
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->getRightButton()->getTitleForState(kNormalButtonState), TestProtocalLayer::kConfirm);
  EXPECT_EQ(lastHeard("bag_get_info")["uid"], kNewUid);
  const std::string text = dialog->getMessageLabel()->getString().value_or("");
  // rfind with start 0 tests that the text begins with this prefix, leaving the rest of the answer
  // free. "code" gets one extra space because the longest key beside it, such as "items", has five
  // letters.
  EXPECT_EQ(text.rfind("\n\"request\" = {\n    \"uid\" = 1001\n}\n\n\n\"response\" = {\n    \"code\"  = 200\n", 0), 0u) << text;
  EXPECT_NE(text.find("    \"items\" = {\n        1 = {\n            \"count\" = 2000\n            \"id\"    = 101\n"),
            std::string::npos)
      << text;
  frames(0.5);
  testsupport::screenshot("dev_protocol_dump");

  // The HTTP status 500 does not reach the dump: a failed exchange still opens its dialog, with a
  // response that holds nothing but code 0.
  server->setHttpStatus(kLoginHost1, 500);
  auto failed = answerOf(tester, "usr_info");
  ASSERT_NE(failed, nullptr);
  EXPECT_EQ(failed->getMessageLabel()->getString().value_or(""),
            "\n\"request\" = {\n    \"uid\" = 1001\n}\n\n\n\"response\" = {\n    \"code\" = 0\n}");
}

TEST_F(TestProtocalLayerTest, TheSocketEntriesKeepTheFirstOpeningsIdAndALimitedOfferIsFiledBeforeItsDialog) {
  // The uid has to be set before the first call of entries(), which captures it. The login further
  // down does not change the captured requests, so the trigger at the end is still sent with uid
  // 42.
  VKData()[kUid] = 42;
  const auto firstEntries = TestProtocalSocketLayer::entries();
  ASSERT_EQ(firstEntries.size(), 14u);
  EXPECT_EQ(firstEntries[1].request, (pf::Table{{"ver", 0}, {"uid", 42}}));
  EXPECT_EQ(firstEntries[2].request, (pf::Table{{"ver", 1}, {"uid", 42}}));
  // Both managers are swapped before the login, so whatever asks the registry for packages or
  // goods from then on gets the test versions.
  gMgr().clearManager(kPackageManagerPath);
  gMgr().registerFactory<OpenPackages, PackageManager>(kPackageManagerPath);
  gMgr().clearManager(kGoodsManagerPath);
  gMgr().registerFactory<Goods518, GoodsManager>(kGoodsManagerPath);
  ASSERT_NO_FATAL_FAILURE(logInOnPlainScreen());
  auto tester = open(TestProtocalSocketLayer::create());
  EXPECT_EQ(tester->getEntries()[0].request["uid"], 42) << "captured when first opened";
  // Starts as false, so the test also fails if the storage event never comes. The listener sets it
  // to true only when no text dialog is open at the moment of the event, which proves the order of
  // filing and showing.
  bool filedFirst = false;
  auto packages = gMgr().getPackageManager();
  regMsg(this, [&](const std::string&, const BusPayload&) { filedFirst = textDialogs().empty(); }, EVENT_UPDATE_STORAGE_INFO);
  auto dialog = answerOf(tester, "package_xianliang_trigger");
  // The listener writes to a local variable by reference, so it is removed before the first
  // assertion that could leave the test.
  getMsgManager()->unregAllMsg(this);
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(filedFirst);
  EXPECT_TRUE(packages->isExistStorageInfo(PackageIdConfig::kXianLiang));
  EXPECT_EQ(lastHeard("package_xianliang_trigger"), (pf::Table{{"gid", 518}, {"uid", 42}}));
}

}  // namespace
}  // namespace mj::fixture
