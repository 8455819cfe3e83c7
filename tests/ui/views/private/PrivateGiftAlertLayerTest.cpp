/*
 * Checks the dialog that gives hearts: the number in its message and its count label, and the
 * single getFreeGift call the hall gets when it closes. The dialogs come from the root's
 * showPrivateGiftAlertLayer, and the shared fixture's recording hall is the controller that notes
 * the call.
 */
#include "ui/views/private/PrivateGiftAlertLayer.h"

#include <gtest/gtest.h>

#include "support/Screenshot.h"
#include "support/Tap.h"
#include "ui/views/private/PrivateDialogFixture.h"

namespace mj {
namespace {

using testprivate::PrivateDialogFixture;

using PrivateGiftAlertLayerTest = PrivateDialogFixture;

TEST_F(PrivateGiftAlertLayerTest, TheMessageAndTheCountNameTheHeartsGiven) {
  // Without a number the dialog gives 30, the same as when 30 is passed; 50 shows that a passed
  // number reaches both labels.
  const struct {
    std::optional<int> given;
    int shown;
  } cases[] = {{std::nullopt, 30}, {30, 30}, {50, 50}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    auto gift = std::dynamic_pointer_cast<PrivateGiftAlertLayer>(alerts().showPrivateGiftAlertLayer(c.given));
    ASSERT_NE(gift, nullptr);
    const std::string count = std::to_string(c.shown);
    EXPECT_EQ(gift->getMessageLabel()->getString(),
              "恭喜您完成引导，现赠送您" + count + "点体力，\n快去邀请您的朋友一起来牌友房打麻将吧！");
    EXPECT_EQ(gift->getCountLabel()->getString().value_or(""),
              "<img src=image/icon/icon_middle_heart.png scale=0.8 visible=true /> X " + count);
    EXPECT_EQ(gift->getFrameNode()->getTitleLabel()->getString(), "获得体力");
    if (c.shown == 50) testsupport::screenshot("private_gift_50");
    gift->hide(false);
    step(0.1f);
  }
}

TEST_F(PrivateGiftAlertLayerTest, ClosingItTellsTheHallOnceAndAnOutsideTapDoesNothing) {
  const struct {
    const char* what;
    std::function<void(PrivateGiftAlertLayer&)> act;
    bool closes;
  } cases[] = {
      {"outside", [](PrivateGiftAlertLayer&) { testsupport::tapAt(pf::Vec2(5, 5)); }, false},
      {"close button", [](PrivateGiftAlertLayer& gift) { gift.frameNodeDidClickedClose(*gift.getFrameNode()); }, true},
      {"back key", [this](PrivateGiftAlertLayer&) { alerts().backKeyOnClicked(); }, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    hall_->calls.clear();
    auto gift = std::dynamic_pointer_cast<PrivateGiftAlertLayer>(alerts().showPrivateGiftAlertLayer(30));
    // The dialog has its full size from the start, so the cases act on it at once without stepping
    // time first.
    EXPECT_EQ(gift->getRootNode()->getScale(), 1.f) << "it appears without the pop-in";
    c.act(*gift);
    EXPECT_EQ(isOpen(gift), !c.closes);
    EXPECT_EQ(hall_->calls.size(), c.closes ? 1u : 0u);
    gift->close();  // closes it when still open; told nothing more once it goes
    EXPECT_FALSE(isOpen(gift));
    // All three ways end in the same list: the close button and the back key have already brought
    // the one call, and after the outside tap it comes from the close above.
    EXPECT_EQ(hall_->calls, std::vector<std::string>{"getFreeGift"});
    step(0.2f);
  }
}

}  // namespace
}  // namespace mj
