// The leaderboard window: which tab opens, one content view per tab made once, what the answers
// rebuild, and that neither the back key nor an outside tap closes it.
#include <gtest/gtest.h>

#include "services/configs/EventConfig.h"
#include "services/utils/MsgManager.h"
#include "ui/uikit/ViewRegistry.h"
#include "ui/views/rank/RankScreenFixture.h"
#include "services/models/rankmatch/RankmatchModelData.h"
#include "support/ScreenBox.h"
#include "ui/views/rank/RankTabCell.h"

namespace mj::fixture {
namespace {

// A content view that counts what the window asks of it.
struct CountingContent : NodeBase, RankContentView {
  using NodeBase::NodeBase;
  // Opening the window on a tab already counts once, so tests expect 1 before they do anything
  // further.
  void resetData(const RankDataPtr& tab) override {
    shown = tab;
    ++resets;
  }
  // The tab handed over last; a view that was left behind keeps its old one, which the reload test
  // relies on.
  RankDataPtr shown;
  int resets = 0;
};

// Makes a tab record whose content name leads by default to the counting view registered in SetUp.
// Passing another name lets a test ask for a view that does not exist.
RankDataPtr tab(int id, const std::string& title, const std::string& subTitle = "", const std::string& content = "test.Counting") {
  auto record = std::make_shared<RankData>();
  record->setId(id);
  record->setTitle(title);
  record->setSubTitle(subTitle);
  record->setUiTabCellName("rankarena.RankarenaTabCell");
  record->setUiContentNodeName(content);
  return record;
}

class RankAlertLayerTest : public RankScreenFixture {
 protected:
  void SetUp() override {
    RankScreenFixture::SetUp();
    // Has to be registered before a board opens, because the window finds a tab's content by this
    // name. The factory ignores its arguments and returns a new view at each call.
    ViewRegistry::registerView("test.Counting", [](const ViewRegistry::Args&) -> pf::NodePtr {
      return NodeBase::create<CountingContent>();
    });
  }
  // The tab list is set after the login, so nothing loaded during it can replace the list, and
  // before the board opens on it. A failed ASSERT only leaves this helper, which is why callers
  // wrap it in ASSERT_NO_FATAL_FAILURE.
  void openWithTabs(std::vector<RankDataPtr> tabs, int tabId) {
    ASSERT_NO_FATAL_FAILURE(logInWithTournament());
    gMgr().getRankManager()->setRankTabDataArr(std::move(tabs));
    board = openBoard(tabId);
    ASSERT_TRUE(board);
  }
  // Null when no content is shown or when it is of another kind, so tests check the result before
  // using it.
  std::shared_ptr<CountingContent> content() const {
    return std::dynamic_pointer_cast<CountingContent>(board->getCurrentContentLayer());
  }
  // Looks through the current buttons on each call, because a reload replaces them and a pointer
  // kept from before would name an old one. Returns null for an id that is not listed.
  VKButtonPtr cellOf(int id) const {
    for (const auto& cell : board->getTabMenuNode()->getCellList()) {
      if (RankTabMenuNode::tabOf(*cell)->getId() == id) return cell;
    }
    return nullptr;
  }
  std::shared_ptr<RankAlertLayer> board;
};

TEST_F(RankAlertLayerTest, OpensOnTheAskedTabOrOnTheFirstWhenTheIdIsNotListed) {
  struct Case {
    int asked;
    int shown;
  };
  // Id 77 is not among tabs 1 and 2, so the first tab is expected instead.
  for (const Case c : {Case{2, 2}, Case{77, 1}}) {
    SCOPED_TRACE(c.asked);
    ASSERT_NO_FATAL_FAILURE(openWithTabs({tab(1, "竞技场"), tab(2, "话费赛")}, c.asked));
    EXPECT_EQ(board->getSelectedTabId(), c.shown);
    ASSERT_TRUE(board->getTabMenuNode()->getSelectedCell());
    EXPECT_EQ(RankTabMenuNode::tabOf(*board->getTabMenuNode()->getSelectedCell())->getId(), c.shown);
    EXPECT_TRUE(board->getTabMenuNode()->getSelectedCell()->getSelected());
    ASSERT_TRUE(content());
    EXPECT_EQ(content()->shown->getId(), c.shown);
    EXPECT_EQ(board->getTabContentLayerDict().size(), 1u) << "only the shown tab has a view";
    board->close();
    // The closed board needs time to leave the alert list: open() returns the first board it finds
    // there, so a leftover one would be taken for the next case's.
    frames(0.3);
  }
}

TEST_F(RankAlertLayerTest, ATabsViewIsMadeOnItsFirstVisitAndReusedAndTheSelectedTabIgnoresClicks) {
  ASSERT_NO_FATAL_FAILURE(openWithTabs({tab(1, "竞技场"), tab(2, "话费赛")}, 1));
  // Kept so that later comparisons can tell a reused view from a new one of the same kind.
  const auto first = content();
  tapOn(*cellOf(1));
  EXPECT_EQ(content(), first);
  EXPECT_EQ(first->resets, 1) << "a click on the selected tab does nothing";

  tapOn(*cellOf(2));
  const auto second = content();
  ASSERT_TRUE(second);
  EXPECT_NE(second, first);
  EXPECT_FALSE(first->isVisible());
  EXPECT_EQ(board->getSelectedTabId(), 2);

  // Coming back adds one reset to the one from opening, which makes the 2 checked below.
  tapOn(*cellOf(1));
  EXPECT_EQ(content(), first) << "the first tab's view is reused";
  EXPECT_TRUE(first->isVisible());
  EXPECT_FALSE(second->isVisible());
  EXPECT_EQ(first->resets, 2) << "and refreshed";
  EXPECT_EQ(board->getTabContentLayerDict().size(), 2u);
}

TEST_F(RankAlertLayerTest, AProfileAnswerRefreshesTheShownViewAndASignUpOnlyRebuildsTheButtons) {
  ASSERT_NO_FATAL_FAILURE(openWithTabs({tab(1, "竞技场"), tab(2, "话费赛")}, 2));
  const auto view = content();
  // Holding the old button keeps its memory in use, so a rebuilt one cannot get the same address
  // and pass for it.
  const VKButtonPtr before = cellOf(2);

  sendMsg(EVENT_RESPONSE_RANKMATCH_SIGN_UP, pf::Table{{"code", 200}});
  EXPECT_NE(cellOf(2), before) << "the buttons are built again";
  EXPECT_EQ(view->resets, 1) << "the content is left alone";

  sendMsg(EVENT_RESPONSE_RANKMATCH_GET_PROFILE, pf::Table{{"code", 500}});
  EXPECT_EQ(view->resets, 1) << "a failed answer changes nothing";
  // Only the answer with code 200 refreshes: one reset from opening plus this one gives 2.
  sendMsg(EVENT_RESPONSE_RANKMATCH_GET_PROFILE, pf::Table{{"code", 200}});
  EXPECT_EQ(view->resets, 2);
  EXPECT_EQ(board->getSelectedTabId(), 2);
}

// When the selected tab leaves the list, the first tab shows in its own view; the view on show
// (possibly of another kind) is not handed the other tab.
TEST_F(RankAlertLayerTest, AReloadAfterTheSelectedTabLeftTheListShowsTheFirstTabInItsOwnView) {
  ASSERT_NO_FATAL_FAILURE(openWithTabs({tab(1, "竞技场"), tab(2, "话费赛")}, 2));
  const auto old = content();
  // Changing the list does not touch the window by itself; the message below makes it read the
  // tabs again.
  gMgr().getRankManager()->setRankTabDataArr({tab(1, "竞技场")});
  sendMsg(EVENT_RESPONSE_RANKMATCH_GET_MODEL_LIST_CONFIG, pf::Table{{"code", 200}});
  ASSERT_TRUE(content());
  EXPECT_NE(content(), old);
  EXPECT_EQ(content()->shown->getId(), 1);
  // The hidden view still holds tab 2, so tab 1 was not passed to it on the way.
  EXPECT_EQ(old->shown->getId(), 2);
  EXPECT_FALSE(old->isVisible());
  EXPECT_EQ(board->getSelectedTabId(), 1);
}

TEST_F(RankAlertLayerTest, WithoutTabsOrWithAnUnknownViewNameNoContentIsMade) {
  ASSERT_NO_FATAL_FAILURE(openWithTabs({tab(5, "无名", "", "test.NoSuchView")}, 5));
  EXPECT_FALSE(board->getCurrentContentLayer());
  // The failed lookup must not leave an empty entry behind for the tab either.
  EXPECT_TRUE(board->getTabContentLayerDict().empty());
  // Reloading with no tabs at all has to work too: the buttons disappear and the close button
  // still responds.
  gMgr().getRankManager()->setRankTabDataArr({});
  board->reloadView();
  EXPECT_TRUE(board->getTabMenuNode()->getCellList().empty());
  tapOn(*board->getCloseButton(), 0.3);
  EXPECT_FALSE(open<RankAlertLayer>()) << "it can still be closed";
}

TEST_F(RankAlertLayerTest, TheBackKeyAndTapsOutsideNeverCloseIt) {
  ASSERT_NO_FATAL_FAILURE(openWithTabs({tab(1, "竞技场")}, 1));
  // The key counts as handled although the window stays.
  EXPECT_TRUE(alerts().backKeyOnClicked());
  // Calls the handler for a tap on the blocking layer directly, then allows the 0.3 s given to
  // real closings elsewhere, so a closing window would be gone by the check.
  board->blockLayerDidClicked(*board->getBlockLayer());
  frames(0.3);
  EXPECT_TRUE(open<RankAlertLayer>());
}

TEST_F(RankAlertLayerTest, ATabWithOnlyATitleShowsOneLineInTheMiddleAndWithASubTitleTwoLines) {
  ASSERT_NO_FATAL_FAILURE(openWithTabs({tab(1, "竞技场"), tab(2, "话费赛", "每周")}, 1));
  auto one = std::dynamic_pointer_cast<RankTabCell>(cellOf(1));
  auto two = std::dynamic_pointer_cast<RankTabCell>(cellOf(2));
  ASSERT_TRUE(one && two);
  const float middle = RankTabCell::kHeight / 2;
  // A lone title sits 17.5 below the middle. With a subtitle both labels are set to the same
  // height, 2 below it.
  EXPECT_FLOAT_EQ(one->getTitleLabel()->getPositionY(), middle - 17.5f);
  EXPECT_EQ(one->getSubTitleLabel()->getString(), "");
  EXPECT_FLOAT_EQ(two->getTitleLabel()->getPositionY(), middle - 2);
  EXPECT_FLOAT_EQ(two->getSubTitleLabel()->getPositionY(), middle - 2);
  EXPECT_EQ(two->getSubTitleLabel()->getString(), "每周");
}

// Both kinds of tab button wear their plates at the button's own size, flush with its left edge,
// in every state; the menu gives them 224 x 100.
TEST_F(RankAlertLayerTest, EveryTabButtonsPlatesFillTheButton) {
  // A tournament model serves as the second kind of tab. Its content name is replaced so that the
  // counting view stands in for its own content.
  auto model = RankmatchModelData::create({{"id", 2}, {"title", "国标麻将"}, {"subTitle", "话费赛"}});
  model->setUiContentNodeName("test.Counting");
  ASSERT_NO_FATAL_FAILURE(openWithTabs({tab(1, "竞技场"), model}, 1));
  for (const int id : {1, 2}) {
    SCOPED_TRACE(id);
    const VKButtonPtr cell = cellOf(id);
    ASSERT_TRUE(cell);
    const pf::Rect own = testsupport::screenBox(*cell);
    EXPECT_FLOAT_EQ(own.size.width, 224);
    EXPECT_FLOAT_EQ(own.size.height, 100);
    // Plates are measured whether or not their state is active: tab 2 is not selected, yet its
    // selected plate must fit as well.
    for (const pf::NodePtr& plate : {cell->getNormalBackground(), cell->getOnBackground(), cell->getSelectedBackground()}) {
      ASSERT_TRUE(plate);
      const pf::Rect box = testsupport::screenBox(*plate);
      // The lower left corner and the size together fix the whole box, so the other edges need no
      // check of their own.
      EXPECT_NEAR(box.getMinX(), own.getMinX(), 0.01f);
      EXPECT_NEAR(box.getMinY(), own.getMinY(), 0.01f);
      EXPECT_NEAR(box.size.width, own.size.width, 0.01f);
      EXPECT_NEAR(box.size.height, own.size.height, 0.01f);
    }
  }
}

}  // namespace
}  // namespace mj::fixture
