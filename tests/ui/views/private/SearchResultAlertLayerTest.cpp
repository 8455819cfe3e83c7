/*
 * Opens the search result dialog from answer tables and checks its texts, its buttons and what
 * closes it. The friend flag of the answer decides the confirm text, the tip and the value handed
 * to the hall on confirm. The hall of the base fixture records the calls, so its lists are cleared
 * before each case.
 */
#include "ui/views/private/SearchResultAlertLayer.h"

#include <gtest/gtest.h>

#include "support/Screenshot.h"
#include "support/Tap.h"
#include "ui/views/private/PrivateDialogFixture.h"

namespace mj {
namespace {

using testprivate::PrivateDialogFixture;
using testsupport::tap;

class SearchResultAlertLayerTest : public PrivateDialogFixture {
 protected:
  // Returns null if the alert layer shows another kind of dialog. The step lets the dialog settle
  // before a test taps it.
  SearchResultAlertLayerPtr open(const pf::Table& answer) {
    auto result = std::dynamic_pointer_cast<SearchResultAlertLayer>(alerts().showSearchResultAlertLayer(answer));
    step(0.3f);
    return result;
  }
};

TEST_F(SearchResultAlertLayerTest, ACardFriendsRoomIsEnteredAnyOtherIsAppliedFor) {
  const struct {
    const char* what;
    pf::Table answer;
    const char* roomId;
    const char* name;
    const char* confirm;
    bool tip;
  } cases[] = {
      {"an answer without fields", pf::Table::object(), "房号:0", "", "申请进入", false},
      {"a stranger's room", {{"rid", 12345}, {"uid", 9}, {"nickname", "路人甲"}, {"sex", 1}}, "房号:12345", "路人甲",
       "申请进入", false},
      {"a card friend's room", {{"rid", 803}, {"uid", 7}, {"nickname", "老王"}, {"friend", true}}, "房号:803", "老王",
       "进入房间", true},
  };
  for (const auto& c : cases) {
    // Names the case in each failure message of this pass.
    SCOPED_TRACE(c.what);
    hall_->calls.clear();
    hall_->confirmedFriend.clear();
    auto result = open(c.answer);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->getRoomIdLabel()->getString(), c.roomId);
    EXPECT_EQ(result->getNameLabel()->getString(), c.name);
    EXPECT_EQ(result->getConfirmButton()->getTitleForState(kNormalButtonState).value_or(""), c.confirm);
    EXPECT_EQ(result->getCancelButton()->getTitleForState(kNormalButtonState).value_or(""), "取  消");
    // The tip label exists only for a friend's room. This has to be an ASSERT, because the text
    // check below would otherwise go through a null pointer.
    ASSERT_EQ(result->getTipLabel() != nullptr, c.tip);
    if (c.tip) {
      EXPECT_EQ(result->getTipLabel()->getString(), "这名玩家已是你的牌友，您可自由进出对方房间。");
    }
    EXPECT_FALSE(result->getHeadNode()->getEnabled());
    tap(*result->getConfirmButton());
    EXPECT_EQ(hall_->calls, std::vector<std::string>{"confirm"});
    // The same flag that shows the tip must reach the hall, so it can tell entering from applying.
    EXPECT_EQ(hall_->confirmedFriend, std::vector<bool>{c.tip});
    EXPECT_TRUE(isOpen(result)) << "confirm leaves it open beneath what follows";
    if (c.tip) testsupport::screenshot("private_search_result_friend");
    // Confirm did not close the dialog, so it is hidden by hand or it would lie under the next
    // case's dialog.
    result->hide(false);
    step(0.1f);
  }
}

TEST_F(SearchResultAlertLayerTest, CancelCloseAndTheBackKeyCloseButAnOutsideTapDoesNot) {
  const struct {
    const char* what;
    std::function<void(SearchResultAlertLayer&)> act;
    bool closes;
  } cases[] = {
      {"outside", [](SearchResultAlertLayer&) { testsupport::tapAt(pf::Vec2(5, 5)); }, false},
      {"cancel", [](SearchResultAlertLayer& result) { tap(*result.getCancelButton()); }, true},
      {"close", [](SearchResultAlertLayer& result) { result.frameNodeDidClickedClose(*result.getFrameNode()); }, true},
      {"back key", [this](SearchResultAlertLayer&) { alerts().backKeyOnClicked(); }, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    hall_->calls.clear();
    auto result = open({{"rid", 5}});
    c.act(*result);
    EXPECT_EQ(isOpen(result), !c.closes);
    // Leaving the dialog by any of these ways must not report anything to the hall.
    EXPECT_TRUE(hall_->calls.empty());
    // Runs for each case, including those where the act has already closed the dialog.
    result->hide(false);
    step(0.2f);
  }
}

}  // namespace
}  // namespace mj
