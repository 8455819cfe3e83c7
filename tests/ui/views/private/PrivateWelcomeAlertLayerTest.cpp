/*
 * Opens the welcome dialog from a table of room and result values, checks the texts its getters
 * return, then taps its button and expects the dialog closed.
 */
#include "ui/views/private/PrivateWelcomeAlertLayer.h"

#include <gtest/gtest.h>

#include "support/Tap.h"
#include "ui/views/private/PrivateDialogFixture.h"

namespace mj {
namespace {

using PrivateWelcomeAlertLayerTest = testprivate::PrivateDialogFixture;

TEST_F(PrivateWelcomeAlertLayerTest, ItShowsTheRoomAndTheDaysResultsAndItsButtonCloses) {
  auto welcome = PrivateWelcomeAlertLayer::create({{"rid", 803}, {"win", 3}, {"lose", 1}, {"nickname", "老王"}});
  alerts().pushAlertLayer(welcome);
  step(0.3f);
  EXPECT_EQ(welcome->getRoomLabel()->getString(), "房间：803");
  // The counts go in as numbers and come out inside colour markup, so win 3 stands before 胜 and
  // lose 1 before 负.
  EXPECT_EQ(welcome->getResultLabel()->getString().value_or(""),
            "您今天的战绩是<div fontcolor=#d2320f>3</div>胜<div fontcolor=#d2320f>1</div>负");
  EXPECT_EQ(welcome->getOkButton()->getTitleForState(kNormalButtonState).value_or(""), "好  嘞");
  testsupport::tap(*welcome->getOkButton());
  EXPECT_FALSE(isOpen(welcome));
}

}  // namespace
}  // namespace mj
