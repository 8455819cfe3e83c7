/*
 * Checks pages whose layout is read from a package folder at run time. The tests write a JSON
 * layout into that folder under the writable path, create a page from the params naming the
 * folder, and then either read the filled nodes or expect null. A page that loads takes its texts
 * from the activity data and sends its award request through the activity manager, which is
 * replaced by a recorder here. The layout file must be in place before create is called.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "services/ManagerRegistry.h"
#include "services/models/activity/ActivityManager.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/VKData.h"
#include "platform/base/Json.h"
#include "platform/base/LogCapture.h"
#include "platform/files/FileUtils.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"
#include "services/utils/ServicesFixture.h"
#include "support/Tap.h"
#include "platform/engine/Director.h"
#include "platform/engine/Scene.h"
#include "ui/views/activity/ActivityIntroductionLayer.h"
#include "ui/views/activity/ActivityTemplateLayer.h"

namespace mj {
namespace {

struct AwardRecorder : ActivityManager {
  std::vector<std::pair<std::int64_t, int>> asked;
  // Keeps the user and activity ids and reports success without sending anything. A missing user
  // id is recorded as 0, which cannot be mistaken for the 77 set up below.
  SendResult requestGetActivityAward(std::optional<std::int64_t> uid, int aid, const pf::Table&) override {
    asked.emplace_back(uid.value_or(0), aid);
    return {true, ""};
  }
};

class ActivityTplPageTest : public fixture::ServicesFixture {
 protected:
  // The base set-up runs first, and the recorder then takes the activity manager's place. The name
  // carries markup on purpose of the plain text check, and the count of 2 leaves room to take one
  // off.
  void SetUp() override {
    ServicesFixture::SetUp();
    VKData()[kUid] = 77;
    gMgr().clearManager(kActivityManagerPath);
    gMgr().registerFactory<AwardRecorder, ActivityManager>(kActivityManagerPath);
    data = ActivityData::create({{"id", 31}, {"name", "<b>周末</b>"}, {"detail", "打满十局"}, {"count", 2}, {"tplId", 4}});
  }
  static void writeLayout(const std::string& file, const pf::Table& root) {
    writeText(file, pf::dumpJson({{"root", root}}));
  }
  // Writes the text as it is, which lets a test store broken JSON that writeLayout could not
  // produce. The folder has to match the dir in params, and it is created before the file is
  // written.
  static void writeText(const std::string& file, const std::string& text) {
    const std::string folder = pf::FileUtils::getInstance().getWritablePath() + "activity_tpl_4/src/";
    pf::FileUtils::getInstance().createDirectory(folder);
    pf::FileUtils::getInstance().writeStringToFile(text, folder + file);
  }
  static pf::Table page(pf::Table children) { return {{"kind", "Node"}, {"children", std::move(children)}}; }
  const pf::Table params{{"dir", "activity_tpl_4"}, {"size", {{"width", 676}, {"height", 460}}}};
  ActivityDataPtr data;
};

TEST_F(ActivityTplPageTest, TextsAreFilledAsPlainTextAndTheAwardButtonAsksForTheActivity) {
  writeLayout("ActivityTemplateLayer.json",
              page(pf::Table::array({{{"kind", "Text"}, {"name", "name"}, {"text", "x"}},
                                     {{"kind", "Text"}, {"name", "count"}},
                                     {{"kind", "Text"}, {"name", "other"}, {"text", "kept"}},
                                     {{"kind", "Button"}, {"name", "btnAward"}, {"normal", "res/btn.png"},
                                      {"position", {200, 200}}, {"size", {120, 60}}}})));
  const auto shown = ActivityTemplateLayer::create(params, data);
  ASSERT_NE(shown, nullptr);
  auto text = [&](const char* name) {
    return std::dynamic_pointer_cast<pf::Text>(pf::LayoutReader::findChild(*shown, name))->getString();
  };
  EXPECT_EQ(text("name"), "<b>周末</b>") << "no markup is read";
  EXPECT_EQ(text("count"), "2");
  EXPECT_EQ(text("other"), "kept") << "only the activity's fields are filled";
  // Adds to the count and refreshes the label of the page already built: 2 + (-1) gives "1".
  shown->addActivityCount(-1);
  EXPECT_EQ(text("count"), "1");

  auto button = std::dynamic_pointer_cast<pf::Button>(pf::LayoutReader::findChild(*shown, "btnAward"));
  ASSERT_NE(button, nullptr);
  // The page was created on its own; it joins a running scene, and one loop step runs, before the
  // button is tapped.
  auto scene = pf::Scene::create();
  scene->addChild(shown);
  pf::Director::getInstance().runWithScene(scene);
  pf::Director::getInstance().mainLoopStep(0);
  testsupport::tap(*button);
  const auto& asked = std::static_pointer_cast<AwardRecorder>(gMgr().getActivityManager())->asked;
  // 77 is the user id stored in SetUp and 31 the activity's id, and the full comparison also shows
  // that one tap asks once.
  EXPECT_EQ(asked, (std::vector<std::pair<std::int64_t, int>>{{77, 31}}));
}

// Each layout holds a single node that breaks a single rule, so a null page can be put down to
// that rule. Every case overwrites the same file.
TEST_F(ActivityTplPageTest, LayoutsThatFailTheirCheckOrReachOutsideThePackageAreFailedLoads) {
  struct Case {
    const char* what;
    pf::Table root;
  };
  const Case cases[] = {
      {"a picture above the folder", page(pf::Table::array({{{"kind", "Sprite"}, {"image", "../../secret.png"}}}))},
      {"an absolute picture", page(pf::Table::array({{{"kind", "Button"}, {"normal", "/etc/passwd"}}}))},
      {"a nested layout", page(pf::Table::array({{{"kind", "ProjectNode"}, {"file", "res/ccs/x.csb"}}}))},
      {"an unknown key", page(pf::Table::array({{{"kind", "Text"}, {"script", "run()"}}}))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    writeLayout("ActivityIntroductionLayer.json", c.root);
    EXPECT_EQ(ActivityIntroductionLayer::create(params, data), nullptr);
  }
  // Only the introduction layout is written in this test, so the check needs a folder with no
  // template layout left over from elsewhere.
  EXPECT_EQ(ActivityTemplateLayer::create(params, data), nullptr) << "no layout file";
  EXPECT_EQ(ActivityTplPage::create("src/ActivityTemplateLayer.json", {{"dir", "../x"}}, data), nullptr);
}

// A page from a package is read as any text from outside: what the reader refuses is a failed load
// with one line naming the file, before anything walks the tree.
TEST_F(ActivityTplPageTest, PagesTheReaderRefusesAreFailedLoadsNamedInTheLog) {
  // A page nested 60,000 deep stays under the size limit of a page.
  std::string deep = R"({"root":)";
  // Each level adds 13 characters here and 2 when closed, so 60,000 levels make 900,000, and the
  // outer object brings the text to 900,009.
  for (int i = 0; i < 60000; ++i) deep += R"({"children":[)";
  for (int i = 0; i < 60000; ++i) deep += "]}";
  deep += "}";
  struct Case {
    const char* what;
    std::string text;
  };
  const Case cases[] = {
      {"nested 60,000 deep", deep},
      {"not JSON", R"({"root":{"kind":"Node",)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Both texts must stay below 1,048,576 bytes, so that the deep page is refused for its nesting
    // and not for its length.
    ASSERT_LT(c.text.size(), std::size_t{1} << 20);
    writeText("ActivityIntroductionLayer.json", c.text);
    // Declared inside the loop, so each case sees just its own lines and cannot pass on a line
    // logged by the one before.
    testsupport::LogCapture log;
    EXPECT_EQ(ActivityIntroductionLayer::create(params, data), nullptr);
    const bool named = std::any_of(log.lines.begin(), log.lines.end(), [](const std::string& line) {
      return line.find("activity_tpl_4/src/ActivityIntroductionLayer.json") != std::string::npos;
    });
    EXPECT_TRUE(named);
  }
}

}  // namespace
}  // namespace mj
