/*
 * Exercises the withdrawal tab, tab 3 of the red-envelope dialog: the ticker of other players'
 * gains, the list of past withdrawals and the guide with its copy buttons. Most tests prepare the
 * server's data, open the dialog on that tab and work from its panel. The ticker's timing is
 * measured by stepping frames by hand, and its scrolling is tested on a list node placed directly
 * in the scene.
 */
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "services/models/hongbao/HongBaoManager.h"
#include "services/utils/VKData.h"
#include "services/utils/VKTime.h"
#include "ui/views/hongbao/HongBaoDialogFixture.h"
#include "ui/views/hongbao/HongBaoInfoNode.h"
#include "ui/views/hongbao/HongBaoRecordListNode.h"
#include "ui/views/hongbao/HongBaoTiXianPanel.h"
#include "ui/views/hongbao/TiXianJiLuAlertLayer.h"
#include "ui/views/hongbao/TiXianLiuChengAlertLayer.h"
#include "services/utils/TimeFunctions.h"
#include "support/BackKey.h"

namespace mj::fixture {
namespace {

class WithdrawTabTest : public HongBaoDialogFixture {
 protected:
  void SetUp() override {
    HongBaoDialogFixture::SetUp();
    VKData()[HongBaoInfoNode::kAutoOfferKey] = true;
    VKData()[XinShouHongBaoAlertLayer::kGuestNoticeKey] = true;
  }
  // Counts the requests received so far, so the tests compare differences and not totals.
  std::size_t recordRequests() const { return server->receivedNamed("red_get_record").size(); }
};

// The first gain shows as soon as it comes, the next ones 1 to 5 s apart; the request for more
// goes out in the step that shows the last pending gain.
TEST_F(WithdrawTabTest, TheTickerShowsAGainAtOnceThenOneEveryOneToFiveSeconds) {
  ASSERT_NO_FATAL_FAILURE(logInOnPlainScreen());
  const std::int64_t now = VKTime::GetCurrentTime();
  // The four gains run from 150 to 153 fen, and their times rise by one second each, which gives
  // them a definite order.
  for (int i = 0; i < 4; ++i) envelopes->addGain({"玩家" + std::to_string(i), 150 + i, now + 60 + i});
  auto dialog = openDialog(pf::Table{{"tid", 3}});
  ASSERT_NE(dialog, nullptr);
  auto panel = std::dynamic_pointer_cast<HongBaoTiXianPanel>(dialog->panelOf(3));
  ASSERT_NE(panel, nullptr);
  // The dialog waits under a second for its balance: the first gain is already there.
  ASSERT_EQ(panel->getList()->getLines().size(), 1u);
  // The first gain came up before the measuring began, so its 0 is only a placeholder. That is why
  // the gaps are checked from index 2 on, between gains whose appearance was seen.
  std::vector<double> shownAt{0};
  std::vector<std::size_t> requestsWhenShown{recordRequests()};
  double t = 0;
  // Three more gains at up to 5 s each need about 15 s; the loop gives up after 25 s. A step of
  // 1/64 s is exact in binary, so adding it up brings no rounding error into t.
  for (int frame = 0; frame < 64 * 25 && shownAt.size() < 4; ++frame) {
    const std::size_t before = panel->getList()->getLines().size();
    this->frame(1.0f / 64);
    t += 1.0 / 64;
    if (panel->getList()->getLines().size() > before) {
      shownAt.push_back(t);
      requestsWhenShown.push_back(recordRequests());
    }
  }
  ASSERT_EQ(shownAt.size(), 4u);
  for (std::size_t i = 2; i < shownAt.size(); ++i) {
    const double gap = shownAt[i] - shownAt[i - 1];
    EXPECT_GE(gap, 1.0 - 1e-6) << i;
    // A gain can only appear on a frame, so the upper bound allows two frames more: 5.03125 s.
    EXPECT_LE(gap, 5.0 + 2.0 / 64) << i;
  }
  // The counts are taken after the frame that showed each gain, so a request sent in that same
  // step is included. Exactly one goes out between the third gain and the fourth.
  EXPECT_EQ(requestsWhenShown[3], requestsWhenShown[2] + 1) << "the last pending gain asks for more at once";
  EXPECT_EQ(panel->getList()->getTexts().front(),
            "恭喜玩家<div fontcolor=#fff000> 玩家0 </div>获得<div fontcolor=#05ff00> 1.5元红包</div>");
  testsupport::screenshot("red_envelope_dialog_withdraw");
}

TEST_F(WithdrawTabTest, TheRecordsListTheWithdrawalsWithTheirAmountAndStanding) {
  ASSERT_NO_FATAL_FAILURE(logInOnPlainScreen());
  testsupport::LoopbackRedEnvelopes::Account account;
  account.red = 1200;
  // Each entry holds a time, an amount in fen and a standing. Standing 0 reads 申请中, 1 reads 已成功
  // and 2 reads 已失败; 250 fen becomes 2.5元 and 1230 becomes 12.3元.
  account.withdrawals = {{1600000000, 1000, 0}, {1600086400, 250, 1}, {1600172800, 1230, 2}};
  envelopes->setAccount(kOwn, account);
  auto dialog = openDialog(pf::Table{{"tid", 3}});
  ASSERT_NE(dialog, nullptr);
  auto panel = std::dynamic_pointer_cast<HongBaoTiXianPanel>(dialog->panelOf(3));
  ASSERT_NE(panel, nullptr);
  tapOn(*panel->getRecordButton(), 0.5);
  auto records = open<TiXianJiLuAlertLayer>();
  ASSERT_NE(records, nullptr);
  // The dates come from dateString and are not written out, so the expectation follows whatever
  // time zone that function uses. The rows keep the account's order.
  const std::vector<std::vector<std::string>> wanted = {
      {dateString(1600000000), "10元", "申请中"}, {dateString(1600086400), "2.5元", "已成功"},
      {dateString(1600172800), "12.3元", "已失败"}};
  ASSERT_EQ(records->getRows().size(), wanted.size());
  for (std::size_t i = 0; i < wanted.size(); ++i) EXPECT_EQ(TiXianJiLuAlertLayer::rowTexts(records->getRows()[i]), wanted[i]);
  testsupport::screenshot("red_envelope_withdrawals");
  // The back key closes only the top layer; the dialog beneath it has to stay.
  testsupport::pressBackKey();
  frames(0.5);
  EXPECT_EQ(open<TiXianJiLuAlertLayer>(), nullptr);
  EXPECT_NE(open<XinShouHongBaoAlertLayer>(), nullptr);
}

// The swipe hint shows until the first page turn on this device; every copy button copies the
// game's name and says whether it worked.
TEST_F(WithdrawTabTest, TheGuideHintsAtSwipingOnlyUntilThePlayerTurnsAPage) {
  ASSERT_NO_FATAL_FAILURE(logInOnPlainScreen());
  // The key is cleared explicitly, since the hint depends on it and an earlier run may have set
  // it.
  VKData()[TiXianLiuChengAlertLayer::kGuidedKey] = false;
  auto dialog = openDialog(pf::Table{{"tid", 3}});
  ASSERT_NE(dialog, nullptr);
  auto panel = std::dynamic_pointer_cast<HongBaoTiXianPanel>(dialog->panelOf(3));
  ASSERT_NE(panel, nullptr);
  tapOn(*panel->getGuideButton(), 0.5);
  auto guide = open<TiXianLiuChengAlertLayer>();
  ASSERT_NE(guide, nullptr);
  ASSERT_NE(guide->getHint(), nullptr);
  EXPECT_TRUE(guide->getHint()->isVisible());
  EXPECT_EQ(guide->getCopyButtons().size(), 6u);
  EXPECT_TRUE(guide->getLitDots()[0]->isVisible());
  testsupport::screenshot("red_envelope_guide");
  for (bool copies : {true, false}) {
    bridge->copies = copies;
    bridge->copied.clear();
    // The listener is called directly, so the check does not depend on where the button lies on
    // the page. The bridge records the text even when it reports failure, so both rounds expect
    // one copied string and differ only in the toast.
    guide->getCopyButtons()[0]->getClickedListener()(*guide->getCopyButtons()[0], false);
    EXPECT_EQ(bridge->copied, std::vector<std::string>{"雀悦麻将"});
    EXPECT_EQ(toasts().back(), copies ? "已复制至剪切板" : "复制失败");
  }
  // The page jumps without scrolling time and pageTurned is called by hand, so the update of hint
  // and dots does not wait for a scroll event.
  guide->getPageView()->scrollToPage(2, 0);
  guide->pageTurned();
  EXPECT_FALSE(guide->getHint()->isVisible());
  EXPECT_TRUE(guide->getLitDots()[2]->isVisible());
  EXPECT_FALSE(guide->getLitDots()[0]->isVisible());
  guide->close();
  frames(0.5);
  tapOn(*panel->getGuideButton(), 0.5);
  ASSERT_NE(open<TiXianLiuChengAlertLayer>(), nullptr);
  // On the first guide the hint was merely hidden by the page turn; a guide opened afterwards has
  // no hint node at all.
  EXPECT_EQ(open<TiXianLiuChengAlertLayer>()->getHint(), nullptr) << "no hint once a page was turned";
}

// The records and the guide stand at full size the moment their button is pressed: neither
// plays the dialogs' scale-in.
TEST_F(WithdrawTabTest, TheRecordsAndTheGuideComeUpWithoutAShowAnimation) {
  ASSERT_NO_FATAL_FAILURE(logInOnPlainScreen());
  VKData()[TiXianLiuChengAlertLayer::kGuidedKey] = true;
  auto dialog = openDialog(pf::Table{{"tid", 3}});
  ASSERT_NE(dialog, nullptr);
  auto panel = std::dynamic_pointer_cast<HongBaoTiXianPanel>(dialog->panelOf(3));
  ASSERT_NE(panel, nullptr);
  struct Case {
    const char* name;
    VKButtonPtr button;
    std::function<AlertLayerBasePtr()> opened;
  };
  const Case cases[] = {
      {"records", panel->getRecordButton(), [this] { return AlertLayerBasePtr(open<TiXianJiLuAlertLayer>()); }},
      {"guide", panel->getGuideButton(), [this] { return AlertLayerBasePtr(open<TiXianLiuChengAlertLayer>()); }},
  };
  for (const Case& c : cases) {
    // No frame runs between the press and the lookup, so the layer has to exist when the listener
    // returns.
    c.button->getClickedListener()(*c.button, false);
    const AlertLayerBasePtr shown = c.opened();
    ASSERT_NE(shown, nullptr) << c.name;
    ASSERT_NE(shown->getRootNode(), nullptr) << c.name;
    // After a single frame a scale-in would still be under way, and the scale would differ from 1.
    frame(1.0f / 60);
    EXPECT_FLOAT_EQ(shown->getRootNode()->getScale(), 1.f) << c.name;
    EXPECT_TRUE(shown->getRootNode()->isVisible()) << c.name;
    shown->close();
    frames(0.5);
  }
}

// Angle brackets in a nickname are turned into their full-width forms, so the label finds no tag
// in them. The line's own markup stays intact, and 1000 fen reads 10元.
TEST_F(WithdrawTabTest, ANicknameCannotFormMarkup) {
  EXPECT_EQ(HongBaoRecordListNode::lineOf({{"nickname", "<div fontcolor=#f00>x</div>"}, {"red", 1000}}),
            "恭喜玩家<div fontcolor=#fff000> ＜div fontcolor=#f00＞x＜/div＞ </div>获得<div fontcolor=#05ff00> 10元红包</div>");
}

// A reader who scrolled back keeps his lines in view while the list grows; at the bottom, or once
// fifty lines show, the newest line comes into view.
TEST_F(WithdrawTabTest, TheTickerKeepsAScrolledBackReadersLinesInView) {
  ASSERT_NO_FATAL_FAILURE(logInOnPlainScreen());
  auto list = NodeBase::create<HongBaoRecordListNode>(pf::Size(HongBaoRecordListNode::kWidth, 242));
  running<SceneBase>()->addChild(list);
  std::deque<pf::Table> records;
  // Mirrors how the list is fed: the oldest record drops out beyond the limit, and the list is
  // given the whole queue each time.
  const auto add = [&](int n) {
    records.push_back({{"nickname", "p" + std::to_string(n)}, {"red", n}});
    if (records.size() > HongBaoManager::kShownRecordLimit) records.pop_front();
    list->reload(records);
  };
  const auto offset = [&] { return list->getScrollView()->getInnerContainerPosition().y; };
  for (int n = 0; n < 3; ++n) add(n);
  // A line's position is its middle, so the top line sits half a line below the upper edge of the
  // 242 high view. Adding the container's offset turns a position in the list into one in the
  // view.
  const float viewTop = 242 - HongBaoRecordListNode::kLineHeight / 2;
  EXPECT_FLOAT_EQ(list->getLines().front()->getPosition().y + offset(), viewTop) << "a short list starts at the top";
  for (int n = 3; n < 20; ++n) add(n);
  EXPECT_FLOAT_EQ(offset(), 0) << "the newest line at the bottom";
  // Offset 0 shows the bottom of the list; -100 stands for a reader who has scrolled up by 100.
  list->getScrollView()->setInnerContainerPosition(pf::Vec2(0, -100));
  add(20);
  // The new line at the bottom lifts the older ones by one line height, and the offset sinks by
  // the same amount to hold them in place.
  EXPECT_FLOAT_EQ(offset(), -100 - HongBaoRecordListNode::kLineHeight);
  for (int n = 21; n < 50; ++n) add(n);
  list->getScrollView()->setInnerContainerPosition(pf::Vec2(0, -100));
  const auto oldest = list->getLines().front();
  // This is record 51: p0 drops out, the count stays at 50, and the view jumps to the bottom
  // although the reader had scrolled back.
  add(50);
  EXPECT_EQ(list->getLines().size(), 50u);
  EXPECT_FLOAT_EQ(offset(), 0) << "a full list shows its newest line";
  // The label taken from the top is used again at the bottom, so the list creates no new node for
  // a record beyond the limit.
  EXPECT_EQ(list->getLines().back(), oldest) << "the oldest line's label shows the newest record";
  EXPECT_EQ(list->getTexts().front(), HongBaoRecordListNode::lineOf(records.front()));
}

}  // namespace
}  // namespace mj::fixture
