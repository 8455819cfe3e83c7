// The room player list and its rows: the roles in their colours, the own row, an offline head,
// the highlight that follows the taps, and the panel as a player sees it.
#include <gtest/gtest.h>

#include "services/utils/NodeHelpers.h"
#include "ui/views/private/table/PrivateTableLayersFixture.h"

namespace mj::testprivatetable {
namespace {

using testsupport::tap;

class PrivateRoomPlayerInfoListViewTest : public PrivateTableLayersFixture {
 protected:
  // The room and the round are filled in before the table opens, and the list gets its data source
  // before the reload that builds rows from it. Three desk players and two onlookers make the five
  // rows the tests index.
  void SetUp() override {
    PrivateTableLayersFixture::SetUp();
    setRoom(kOwnUid, PrivateRoomStatus::kPlay,
            {{1, player(kOwnUid, 1, {{"isHost", true}, {"nickname", "阿<i>"}, {"vipLevel", 3}})},
             {2, player(201, 2, {{"nickname", "一个名字非常非常长的牌友"}})},
             {3, player(202, 3, {{"online", false}, {"sex", 1}})}},
            {player(301, 5, {{"gold", 800}}), player(302, 5)});
    rooms().setCurGameInfo({{"roundId", 2}, {"roundNum", 4}});
    openTable();
    overlay().showRoomPlayerInfoListView();
    list_ = overlay().getRoomPlayerInfoListView();
    list_->setDataSource(rooms().sortPlayers());
    list_->reloadListView();
    step(0.01f);
  }
  // Reads the cells in use at the moment of the call, so it must be called again after a reload. A
  // cell of another type would appear as a null entry instead of being left out.
  std::vector<std::shared_ptr<PrivateCardFriendCell>> rows() const {
    std::vector<std::shared_ptr<PrivateCardFriendCell>> cells;
    for (const auto& cell : list_->getTableView()->getCellsInUse())
      cells.push_back(std::dynamic_pointer_cast<PrivateCardFriendCell>(cell));
    return cells;
  }
  PrivateRoomPlayerInfoListViewPtr list_;
};

TEST_F(PrivateRoomPlayerInfoListViewTest, EachRowShowsItsRoleInItsColourAndTheOwnRowStandsOut) {
  const auto cells = rows();
  // Fatal on a mismatch, because the loop runs over the cells and indexes the five cases with the
  // same counter.
  ASSERT_EQ(cells.size(), 5u);
  struct Case {
    int uid;
    const char* role;
    pf::Color3B colour;
    bool own;
    bool grey;
  };
  // The order is the host, the other desk players, then the onlookers. Only 202 is grey, being the
  // one with online set to false.
  const Case cases[] = {
      {kOwnUid, "[房主]", {255, 198, 2}, true, false},   {201, "[在桌]", {65, 212, 219}, false, false},
      {202, "[在桌]", {65, 212, 219}, false, true},      {301, "[围观]", {108, 253, 118}, false, false},
      {302, "[围观]", {108, 253, 118}, false, false},
  };
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.uid);
    const auto& cell = *cells[i];
    EXPECT_EQ(cell.getUid(), c.uid) << "the model's order";
    EXPECT_EQ(cell.getRoleLabel()->getString(), c.role);
    // The label's colour carries an alpha the expected colour lacks, so only red, green and blue
    // are compared.
    const pf::Color4B shown = cell.getRoleLabel()->getTextColor();
    EXPECT_EQ(pf::Color3B(shown.r, shown.g, shown.b), c.colour);
    EXPECT_EQ(cell.getData()->getSelf(), c.own);
    // The grey query may return no answer, which counts as not grey.
    EXPECT_EQ(NodeHelpers::isGray(*cell.getHeadNode()).value_or(false), c.grey);
  }
  EXPECT_EQ(cells[0]->getNameLabel()->getString(), "阿<i>") << "the name as it stands, no markup";
  // Two checks together: the text differs from the full name and contains the dots. Where exactly
  // the name is cut stays open.
  EXPECT_NE(cells[1]->getNameLabel()->getString(), "一个名字非常非常长的牌友");
  EXPECT_NE(cells[1]->getNameLabel()->getString().find("..."), std::string::npos) << "a long name is cut";
  EXPECT_EQ(cells[3]->getGoldLabel()->getString(), "800");
}

TEST_F(PrivateRoomPlayerInfoListViewTest, TheHighlightFollowsTheTappedRow) {
  const auto cells = rows();
  ASSERT_EQ(cells.size(), 5u);
  // Discards the calls noted so far, so the list compared below holds the two taps only.
  takeCalls();
  tap(*cells[1]);
  tap(*cells[3]);
  EXPECT_FALSE(cells[1]->getSelectBgVisible());
  EXPECT_TRUE(cells[3]->getSelectBgVisible());
  EXPECT_EQ(list_->getSelectedCell(), cells[3]);
  EXPECT_EQ(takeCalls(), (std::vector<std::string>{"listViewHeadNodeOnClicked 201", "listViewHeadNodeOnClicked 301"}));
  list_->reloadListView();
  // Fetches the rows anew, since after a reload the cells held from before need not be the ones on
  // show.
  for (const auto& cell : rows()) EXPECT_FALSE(cell->getSelectBgVisible()) << "a refill clears the highlight";
}

TEST_F(PrivateRoomPlayerInfoListViewTest, ThePanelShowsTheRoomAndEverybodyInIt) {
  EXPECT_TRUE(shows(*list_, "房间信息"));
  EXPECT_TRUE(shows(*list_, "当前牌局：2 局/4 局"));
  // Onlookers count too: three at the desk and two watching.
  EXPECT_TRUE(shows(*list_, "房间人数：5"));
  // Row 2 is the offline player 202, so the screenshot shows the highlight together with a grey
  // head.
  tap(*rows()[2]);
  const pf::Image shot = testsupport::screenshot("private_table_room_list");
  EXPECT_EQ(shot.width(), 1138);
}

}  // namespace
}  // namespace mj::testprivatetable
