#include <gtest/gtest.h>

#include <algorithm>

#include "services/utils/NodeHelpers.h"
#include "ui/views/private/CardFriendHeadCell.h"
#include "ui/views/private/CardFriendListView.h"
#include "ui/views/private/CardFriendOperationListView.h"
#include "platform/engine/Director.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/files/FileUtils.h"
#include "platform/render/Label.h"
#include "support/Screenshot.h"
#include "support/Tap.h"
#include "ui/views/private/CardFriendFixture.h"
#include "support/SourceTree.h"

namespace mj {
namespace {

using ::testsupport::cardFriend;
using ::testsupport::screenshot;
using testsupport::cardFriends;
using testsupport::RecordingHall;
using testsupport::tap;
using testsupport::tapAt;
using Status = CardFriendStatusConfig;

// The texts of the labels under a node, depth first.
void collectTexts(const pf::Node& node, std::vector<std::string>& texts) {
  if (auto* label = dynamic_cast<const pf::Label*>(&node)) texts.push_back(label->getString());
  for (const auto& child : node.getChildren()) collectTexts(*child, texts);
}
std::vector<std::string> textsUnder(const pf::Node& node) {
  std::vector<std::string> texts;
  collectTexts(node, texts);
  return texts;
}
// The rows that show some of themselves in the table's window, in order.
std::vector<pf::TableViewCellPtr> rowsInSight(const pf::TableView& table) {
  const float bottom = -table.getInnerContainerPosition().y;
  const float top = bottom + table.getContentSize().height;
  std::vector<pf::TableViewCellPtr> shown;
  for (const auto& cell : table.getCellsInUse()) {
    const float y = cell->getPositionY();
    if (y < top && y + cell->getContentSize().height > bottom) shown.push_back(cell);
  }
  return shown;
}
bool has(const std::vector<std::string>& texts, const std::string& text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

class CardFriendListsTest : public ::testsupport::ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    // Views name some resources from the client's folder ("res/..."), as the client finds them.
    pf::FileUtils::getInstance().addSearchPath(MJ_SOURCE_DIR + "/");
    enterStore();
    hall_ = std::make_shared<RecordingHall>();
  }
  CardFriendListViewPtr addStrip(std::optional<CardFriendListView::CardFriendList> list, int totalWay) {
    auto strip = CardFriendListView::create(std::nullopt, totalWay);
    strip->setTarget(hall_);
    strip->setPosition(40, 60);
    strip->addTouchListener();
    strip->setClickedListener([this](CardFriendListView&) { hall_->calls.push_back("strip tap"); });
    runningScene().addChild(strip, 20);
    strip->setDataSource(std::move(list));
    strip->reloadListView();
    return strip;
  }
  CardFriendOperationListViewPtr addOperationList(std::vector<CardFriendDataPtr> list) {
    auto view = CardFriendOperationListView::create();
    view->setTarget(hall_);
    view->setPosition(40, 60);
    runningScene().addChild(view, 20);
    view->setDataSource(std::move(list));
    view->reloadListView();
    step(0.016f);
    return view;
  }
  static CardFriendOperationCell& row(CardFriendOperationListView& view, std::size_t index) {
    return dynamic_cast<CardFriendOperationCell&>(*view.getTableView()->cellAtIndex(index));
  }
  static void drag(const pf::Vec2& from, const pf::Vec2& to) {
    auto& touches = pf::Director::getInstance().getEventDispatcher();
    touches.dispatchTouch(pf::TouchPhase::Began, 0, from);
    touches.dispatchTouch(pf::TouchPhase::Moved, 0, (from + to) * 0.5f);
    touches.dispatchTouch(pf::TouchPhase::Moved, 0, to);
    touches.dispatchTouch(pf::TouchPhase::Ended, 0, to);
  }
  std::shared_ptr<RecordingHall> hall_;
};

// Without friends the strip shows its tip, with the hint lines only when a share way is on, and
// neither its arrow nor a tap on it opens anything.
TEST_F(CardFriendListsTest, TheEmptyStripShowsItsTipAndOpensNothing) {
  struct Case {
    int totalWay;
    bool hint;
  };
  for (const Case& c : {Case{0, false}, Case{3, true}}) {
    SCOPED_TRACE(c.totalWay);
    auto strip = addStrip(std::nullopt, c.totalWay);
    ASSERT_TRUE(strip->getTipNode()->isVisible());
    const auto texts = textsUnder(*strip->getTipNode());
    EXPECT_TRUE(has(texts, "邀请牌友"));
    EXPECT_TRUE(has(texts, "你还没有\n牌友哦!"));
    EXPECT_EQ(has(texts, "提示:"), c.hint);
    EXPECT_EQ(has(texts, "可通过右侧"), c.hint);
    EXPECT_EQ(has(texts, "3种方式"), c.hint);
    EXPECT_EQ(has(texts, "添加"), c.hint);
    EXPECT_FALSE(strip->getListButton()->getEnabled());
    tap(*strip->getListButton());
    tap(*strip);
    EXPECT_TRUE(hall_->calls.empty());
    if (c.hint) screenshot("card_friend_strip_empty_tip");
    strip->removeFromParent();
  }
}

// Seven friends: the first five of the list fill the strip, which cannot scroll; a tap anywhere
// on it and its arrow both reach the hall, a drag does not.
TEST_F(CardFriendListsTest, TheStripShowsFiveOfSevenAndTakesTapsNotDrags) {
  auto strip = addStrip(cardFriends(7), 3);
  EXPECT_FALSE(strip->getTipNode()->isVisible());
  ASSERT_TRUE(strip->getListButton()->getEnabled());
  const auto cells = rowsInSight(*strip->getTableView());
  ASSERT_EQ(cells.size(), 5u);
  for (std::size_t i = 0; i < cells.size(); ++i) {
    EXPECT_EQ(dynamic_cast<CardFriendHeadCell&>(*cells[i]).getHeadNode()->getUid(), 101 + static_cast<int>(i));
  }
  screenshot("card_friend_strip_seven");

  const pf::Vec2 middle = strip->convertToWorldSpace(pf::Vec2(60, 260));
  drag(middle, middle + pf::Vec2(0, 200));
  EXPECT_EQ(rowsInSight(*strip->getTableView()).front()->getIdx(), 0u) << "the strip does not scroll";
  EXPECT_TRUE(hall_->calls.empty()) << "a drag is no tap";

  tapAt(middle);
  tap(*strip->getListButton());
  EXPECT_EQ(hall_->calls, (std::vector<std::string>{"strip tap", "strip"}));

  strip->setVisible(false);
  tapAt(middle);
  EXPECT_EQ(hall_->calls.size(), 2u) << "a hidden strip takes no tap";
}

// The status shown and what the row offers follow the friend's online state and status.
TEST_F(CardFriendListsTest, RowsOfferInvitingOnlyToOnlineFriendsWhoAreNotPlaying) {
  struct Case {
    bool online;
    Status status;
    const char* shown;
    bool invite;
  };
  const Case cases[] = {{true, Status::kFree, "空闲", true},  {true, Status::kWatch, "围观", true},
                        {true, Status::kPlay, "打牌", false}, {false, Status::kPlay, "离线", false},
                        {false, Status::kFree, "离线", false}};
  std::vector<CardFriendDataPtr> list;
  for (std::size_t i = 0; i < std::size(cases); ++i)
    list.push_back(cardFriend(200 + static_cast<int>(i), cases[i].online, cases[i].status));
  auto view = addOperationList(list);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.shown + std::string(c.online ? " online" : " offline"));
    CardFriendOperationCell& cell = row(*view, i);
    const auto& head = *cell.getHeadNode();
    EXPECT_EQ(head.getStatusLabel()->getString(), c.shown);
    EXPECT_EQ(head.getStatusLabel()->getColor(), CardFriendHeadNode::statusColor(c.online ? c.status : Status::kOffline));
    EXPECT_EQ(cell.getInviteButton()->getEnabled(), c.invite);
    EXPECT_EQ(::testsupport::greyPictures(*cell.getInviteButton()->getButton()).first, c.invite ? 0 : 2);
    EXPECT_EQ(NodeHelpers::isGray(head).value_or(false), !c.online);
    EXPECT_TRUE(cell.getEnterButton()->getEnabled());
  }
  // Entering works for everyone, the offline friend included.
  tap(*row(*view, 3).getEnterButton()->getButton());
  EXPECT_EQ(hall_->calls.front(), "enter 203");
  // A disabled invite button sends nothing.
  tap(*row(*view, 2).getInviteButton()->getButton());
  EXPECT_EQ(std::count_if(hall_->calls.begin(), hall_->calls.end(), [](const std::string& c) { return c.starts_with("invite"); }), 0);
}

// A second invite press within 5 s reaches the hall refused; after 5 s the row invites again.
TEST_F(CardFriendListsTest, TheInviteButtonRefusesForFiveSecondsAfterAPress) {
  auto view = addOperationList({cardFriend(301, true, Status::kFree)});
  const auto& invite = *row(*view, 0).getInviteButton()->getButton();
  tap(invite);
  step(4.9f);
  tap(invite);
  step(0.2f);
  tap(invite);
  const std::vector<std::string> invites = {"invite 301 sent", "invite 301 refused", "invite 301 sent"};
  std::vector<std::string> seen;
  std::copy_if(hall_->calls.begin(), hall_->calls.end(), std::back_inserter(seen),
               [](const std::string& c) { return c.starts_with("invite"); });
  EXPECT_EQ(seen, invites);
}

// A tap on a row selects it and asks for the player card; a tap on a row's button reports the
// button first and selects nothing.
TEST_F(CardFriendListsTest, AButtonTapSelectsNoRowWhileARowTapDoes) {
  auto view = addOperationList(cardFriends(4));
  CardFriendOperationCell& first = row(*view, 0);
  CardFriendOperationCell& second = row(*view, 1);

  tap(*first.getEnterButton()->getButton());
  EXPECT_EQ(hall_->calls, (std::vector<std::string>{"enter 101", "head 101 button"}));
  EXPECT_FALSE(first.getSelectBgVisible());

  hall_->calls.clear();
  tapAt(first, pf::Vec2(60, 50));
  EXPECT_EQ(hall_->calls, (std::vector<std::string>{"head 101 row"}));
  EXPECT_TRUE(first.getSelectBgVisible());
  tapAt(second, pf::Vec2(200, 50));
  EXPECT_FALSE(first.getSelectBgVisible());
  EXPECT_TRUE(second.getSelectBgVisible());

  tap(*second.getInviteButton()->getButton());
  EXPECT_TRUE(second.getSelectBgVisible()) << "a button press keeps the selection where it was";
  view->reloadListView();
  EXPECT_FALSE(row(*view, 1).getSelectBgVisible()) << "a reload clears the selection";
  screenshot("card_friend_operation_list");
}

// A touch outside the list, or on its arrow, asks the hall to close it; hide removes it and tells
// whoever keeps it.
TEST_F(CardFriendListsTest, ATouchOutsideOrOnTheArrowClosesTheList) {
  auto view = addOperationList(cardFriends(3));
  int forgotten = 0;
  view->setHiddenListener([&](CardFriendOperationListView&) { ++forgotten; });
  tapAt(pf::Vec2(1000, 600));
  tap(*view->getListButton());
  tapAt(*view->getFrame(), pf::Vec2(520, 20));  // inside the frame, beside the rows
  EXPECT_EQ(hall_->calls, (std::vector<std::string>{"close", "close"}));

  view->hide(false);
  EXPECT_EQ(forgotten, 1);
  EXPECT_NE(view->getParent(), nullptr);
  step(0.02f);
  EXPECT_EQ(view->getParent(), nullptr);
}

// Scrolling a long list reuses the first screen's rows and refills each one with its own friend.
TEST_F(CardFriendListsTest, ScrollingReusesRowsAndRefillsThem) {
  auto view = addOperationList(cardFriends(40));
  const std::size_t firstScreen = view->getCellsMade();
  auto& table = *view->getTableView();
  for (std::size_t index = 0; index < 40; index += 3) {
    table.scrollToCellWithIndex(index);
    for (const auto& cell : table.getCellsInUse()) {
      auto& shown = dynamic_cast<CardFriendOperationCell&>(*cell);
      EXPECT_EQ(shown.getUid(), 101 + static_cast<int>(cell->getIdx()));
      EXPECT_EQ(shown.getHeadNode()->getUid(), shown.getUid());
    }
  }
  EXPECT_LE(view->getCellsMade(), firstScreen + 1);
}

}  // namespace
}  // namespace mj
