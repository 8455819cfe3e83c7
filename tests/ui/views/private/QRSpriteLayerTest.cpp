/*
 * Opens QR dialogs through the alert layer and checks the link each one holds and what closes it.
 * The expected link joins the base address set by the fixture, the device's channel id and a room
 * number. The room number behind privateShareLink follows setRoomId on the private hall manager,
 * while a dialog keeps the link it was made with.
 */
#include "ui/views/private/QRSpriteLayer.h"

#include <gtest/gtest.h>

#include "services/configs/CustomConfig.h"
#include "services/utils/AppMiddleManager.h"
#include "support/Screenshot.h"
#include "support/Tap.h"
#include "table/games/gamePrivate/PrivateHallManager.h"
#include "ui/views/private/PrivateDialogFixture.h"
#include "ui/views/private/PrivateShareLink.h"

namespace mj {
namespace {

using testprivate::PrivateDialogFixture;

class QRSpriteLayerTest : public PrivateDialogFixture {
 protected:
  void SetUp() override {
    PrivateDialogFixture::SetUp();
    // kShareUrl lives outside the fixture, so TearDown clears it again or the address would reach
    // later tests.
    kShareUrl = "http://share.example/mj";
  }
  void TearDown() override {
    kShareUrl.clear();
    PrivateDialogFixture::TearDown();
  }
  static std::string linkFor(int roomId) {
    return "http://share.example/mj?channel=" + std::to_string(gAppMiddleMgr().device_getChannelId()) +
           "&roomId=" + std::to_string(roomId);
  }
};

TEST_F(QRSpriteLayerTest, EachCodeCarriesTheRoomNumberOfItsMaking) {
  EXPECT_EQ(privateShareLink(), linkFor(0)) << "before the own-room answer";
  auto first = std::dynamic_pointer_cast<QRSpriteLayer>(alerts().showQRSpriteAlertLayer());
  ASSERT_NE(first, nullptr);
  // Only the dialog made after this call carries 802331; the first one still ends in room 0.
  gMgr().getPrivateHallManager()->setRoomId(802331);
  EXPECT_EQ(privateShareLink(), linkFor(802331));
  auto second = std::dynamic_pointer_cast<QRSpriteLayer>(alerts().showQRSpriteAlertLayer());
  EXPECT_EQ(first->getLink(), linkFor(0)) << "a code on screen keeps its link";
  EXPECT_EQ(second->getLink(), linkFor(802331));
  ASSERT_NE(second->getQrCode(), nullptr);
  EXPECT_EQ(second->getCaption()->getString(), "扫描二维码，立即下载");
  EXPECT_FALSE(second->getId().has_value());
  first->hide(false);
  step(0.3f);
  testsupport::screenshot("private_qr_code");
}

TEST_F(QRSpriteLayerTest, OnlyATapOutsideThePictureOrTheBackKeyCloseIt) {
  auto qr = std::dynamic_pointer_cast<QRSpriteLayer>(alerts().showQRSpriteAlertLayer());
  step(0.3f);
  testsupport::tap(*qr->getPicture());
  EXPECT_TRUE(isOpen(qr)) << "taps on the picture do nothing";
  testsupport::tapAt(pf::Vec2(3, 3));
  EXPECT_FALSE(isOpen(qr));
  // Lets the closed dialog finish before the next one opens, so the back key meets a single
  // dialog.
  step(0.2f);
  qr = std::dynamic_pointer_cast<QRSpriteLayer>(alerts().showQRSpriteAlertLayer());
  step(0.3f);
  alerts().backKeyOnClicked();
  EXPECT_FALSE(isOpen(qr));
}

}  // namespace
}  // namespace mj
