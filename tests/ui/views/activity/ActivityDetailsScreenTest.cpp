// The activity details screen: the page its record names, the template's page after the download,
// and the award answers.
#include <gtest/gtest.h>

#include "platform/base/Json.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"
#include "services/configs/AlertIdConfig.h"
#include "services/utils/MsgManager.h"
#include "ui/controllers/ActivityDetailsController.h"
#include "ui/controllers/ScreenContents.h"
#include "ui/uikit/ViewRegistry.h"
#include "ui/views/LoadingRootLayer.h"
#include "ui/views/activity/ActivityScreenFixture.h"

namespace mj::fixture {
namespace {

// Registers a plain node under the page name that the records call CardDetailsPage, so a test sees
// whether the screen built that page without needing the real one. The tests enter the scene with
// a record, then drive it with messages and read the result through details().
class ActivityDetailsScreenTest : public ActivityScreenFixture {
 protected:
  void SetUp() override {
    ActivityScreenFixture::SetUp();
    // The factory writes into this fixture through this, so it is good only for the test that
    // registered it; SetUp runs before each test and registers a new one.
    ViewRegistry::registerView(ActivityAlertLayer::pageViewName("CardDetailsPage"), [this](const ViewRegistry::Args& args) {
      // A call without arguments still adds an empty table, so the size of made equals the number
      // of pages built.
      made.push_back(args.empty() ? pf::Table() : args.front());
      return std::static_pointer_cast<pf::Node>(NodeBase::create<NodeBase>());
    });
  }
  // A failed ASSERT leaves only this helper, not the test that called it, so callers wrap it in
  // ASSERT_NO_FATAL_FAILURE. It can be called again in the same test to enter the scene with
  // another record.
  void enterDetails(const pf::Table& record) {
    ASSERT_TRUE(app_->enterScene("ActivityDetailsScene", GameApp::Args{pf::Table{{"data", record}}}, "", 0));
    frames(0.3);
    ASSERT_NE(details(), nullptr);
  }
  // Gives nullptr when no scene runs or another controller is in charge. The pointer is not owned,
  // so it is fetched again after each scene change instead of being kept.
  static ActivityDetailsController* details() {
    auto* scene = running<SceneBase>();
    return scene ? dynamic_cast<ActivityDetailsController*>(scene->getController().get()) : nullptr;
  }
  // A missing root or loading layer counts as not shown. details() is used unchecked here, so call
  // this only after enterDetails has passed.
  static bool loadingShown() {
    auto loading = details()->getLoadingRootLayer();
    return loading && loading->getLoadingLayer() && loading->getLoadingLayer()->isVisible();
  }
  // The first argument of each page built, in order of creation.
  std::vector<pf::Table> made;
};

TEST_F(ActivityDetailsScreenTest, ANamedPageShowsAtOnceAndAnUnknownNameShowsNothing) {
  ASSERT_NO_FATAL_FAILURE(logInOnPlainScreen());
  ASSERT_NO_FATAL_FAILURE(enterDetails({{"id", 1000009}, {"name", "银行卡"}, {"contextFileName", "CardDetailsPage"}}));
  auto root = details()->getDetailsRootLayer();
  ASSERT_EQ(made.size(), 1u);
  EXPECT_NE(root->getDetailsLayer(), nullptr);
  EXPECT_FALSE(root->getDidShowLoading());
  EXPECT_FALSE(loadingShown());
  testsupport::screenshot("activity_details_screen");
  EXPECT_EQ(testsupport::drawnPlaceholders(*root), std::vector<std::string>{});

  // Entering again makes a new screen, so the root layer is fetched anew rather than read from
  // root above. The count of made stays at 1, which shows that an unknown name does not fall back
  // on the registered page.
  ASSERT_NO_FATAL_FAILURE(enterDetails({{"id", 1000009}, {"contextFileName", "NoSuchPage"}}));
  EXPECT_EQ(details()->getDetailsRootLayer()->getDetailsLayer(), nullptr);
  EXPECT_EQ(made.size(), 1u);
}

// A downloading template shows the loading text; its failure ends it with a toast, another
// template's failure changes nothing.
TEST_F(ActivityDetailsScreenTest, ATemplatesFailureEndsTheLoadingTextWithAToast) {
  ASSERT_NO_FATAL_FAILURE(logInOnPlainScreen());
  // Template 9 has to be marked as updating before the screen is entered, because the loading text
  // is expected as soon as the record with that tplId is shown.
  gMgr().getActivityManager()->addUpdateingActivityTplId(9);
  ASSERT_NO_FATAL_FAILURE(enterDetails({{"id", 41}, {"name", "周末"}, {"tplId", 9}}));
  EXPECT_TRUE(details()->getDetailsRootLayer()->getDidShowLoading());
  EXPECT_TRUE(loadingShown());
  // Neither the template nor the activity matches the shown record (8 and 40 against 9 and 41), so
  // the loading text must stay.
  sendMsg("ActivityTplUpdateFialed", pf::Table{{"data", {{"tplId", 8}, {"aid", 40}}}});
  frames(0.1);
  EXPECT_TRUE(loadingShown());
  sendMsg("ActivityTplUpdateFialed", pf::Table{{"data", {{"tplId", 9}, {"aid", 41}}}});
  frames(0.3);
  EXPECT_FALSE(loadingShown());
  EXPECT_EQ(testsupport::toastTexts(*details()), std::vector<std::string>{ActivityDetailsController::kTplFailedToast});
}

// An award for another activity opens the award dialog and leaves the shown count; one for the
// shown activity lowers it.
TEST_F(ActivityDetailsScreenTest, AwardAnswersOpenTheAwardDialogAndCountTheShownActivity) {
  ASSERT_NO_FATAL_FAILURE(logInOnPlainScreen());
  ASSERT_NO_FATAL_FAILURE(enterDetails({{"id", 31}, {"name", "周末"}, {"count", 3}, {"contextFileName", "CardDetailsPage"}}));
  auto root = details()->getDetailsRootLayer();
  const pf::Table gold = pf::Table::array({{{"id", 101}, {"count", 100}}});
  struct Case {
    int code;
    int aid;
    long long count;
    bool dialog;
  };
  // The rows share one screen, so their order matters: the count starts at 3, stays 3 for activity
  // 77, drops to 2 for activity 31, and stays 2 when the answer carries code 1.
  for (const Case& c : {Case{200, 77, 3, true}, Case{200, 31, 2, true}, Case{1, 31, 2, false}}) {
    SCOPED_TRACE(c.aid);
    // Closes the dialog of the row before; otherwise the last row would still find an award dialog
    // open and fail.
    details()->getAlertRootLayer()->popAllAlertLayer(true);
    frames(0.2);
    sendMsg("responseGetActivityAward", pf::Table{{"code", c.code}, {"data", {{"aid", c.aid}, {"items", gold}}}});
    frames(0.3);
    EXPECT_EQ(root->getData()->getCount(), c.count);
    const auto ids = testsupport::openDialogIds(*details());
    EXPECT_EQ(!ids.empty() && ids.back() == AlertId::kGainAward, c.dialog);
  }
}

// A list answer that holds the shown activity brings its fresh record to the template page; the
// award answer after it counts on that record.
TEST_F(ActivityDetailsScreenTest, AListAnswerBringsTheFreshRecordToTheTemplatePage) {
  ASSERT_NO_FATAL_FAILURE(logInOnPlainScreen());
  // The layout is written where the template's download would be and before the screen is entered,
  // so the page is built from it with no loading step.
  const std::string folder = pf::FileUtils::getInstance().getWritablePath() + ActivityManager::activityTplName(9) + "/src/";
  pf::FileUtils::getInstance().createDirectory(folder);
  pf::FileUtils::getInstance().writeStringToFile(
      pf::dumpJson({{"root", {{"kind", "Node"}, {"children", pf::Table::array({{{"kind", "Text"}, {"name", "count"}},
                                                                                {{"kind", "Text"}, {"name", "detail"}}})}}}}),
      folder + "ActivityTemplateLayer.json");
  ASSERT_NO_FATAL_FAILURE(enterDetails({{"id", 41}, {"name", "周末"}, {"tplId", 9}, {"count", 3}, {"detail", "打满十局"}}));
  auto root = details()->getDetailsRootLayer();
  ASSERT_NE(root->getDetailsLayer(), nullptr);
  // Looks the node up on each call, so the text is right even if the page has been rebuilt in
  // between. The name must be one of the two in the layout, as the result is not checked for null.
  auto text = [&](const char* name) {
    return std::dynamic_pointer_cast<pf::Text>(pf::LayoutReader::findChild(*root->getDetailsLayer(), name))->getString();
  };
  EXPECT_EQ(text("count"), "3");
  const pf::Table other{{"id", 40}, {"tplId", 9}, {"count", 9}, {"detail", "别的"}};
  const pf::Table fresh{{"id", 41}, {"tplId", 9}, {"count", 7}, {"detail", "打满二十局"}};
  sendMsg("responseActivityList", pf::Table{{"code", 1}, {"data", pf::Table::array({fresh})}});
  EXPECT_EQ(text("count"), "3") << "an error answer changes nothing";
  // The other activity comes first and has the same template, so the screen must pick its record
  // by id: taking the first row, or matching on tplId, would show 9 instead of 7.
  sendMsg("responseActivityList", pf::Table{{"code", 200}, {"data", pf::Table::array({other, fresh})}});
  EXPECT_EQ(text("count"), "7");
  EXPECT_EQ(text("detail"), "打满二十局");
  // The count goes from the fresh 7 to 6; an answer counted on the record the screen was opened
  // with would give 3 - 1 = 2.
  sendMsg("responseGetActivityAward", pf::Table{{"code", 200}, {"data", {{"aid", 41}}}});
  frames(0.3);
  EXPECT_EQ(root->getData()->getCount(), 6);
  EXPECT_EQ(text("count"), "6");
}

}  // namespace
}  // namespace mj::fixture
