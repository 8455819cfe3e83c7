// The onlookers' chat: phrases and text only, opened on the phrases tab whatever the player used
// last at a seat.
#include "ui/views/private/table/PrivateOnlookerChatAlertLayer.h"

#include <gtest/gtest.h>

#include "services/configs/fromExcel/FaceConfig.h"
#include "services/configs/fromExcel/PhraseConfig.h"
#include "services/models/chat/ChatData.h"
#include "ui/views/private/table/PrivateTableViewFixture.h"

namespace testprivatetable {
namespace {

class PrivateOnlookerChatAlertLayerTest : public PrivateTableViewFixture {
 protected:
  void SetUp() override {
    PrivateTableViewFixture::SetUp();
    for (mj::DataTableHolder* table : {&mj::PhraseConfig(), &mj::FaceConfig()}) table->reload();
  }
};

TEST_F(PrivateOnlookerChatAlertLayerTest, OpensOnThePhrasesWithoutFaces) {
  mj::VKData()[mj::kChatTabId] = mj::ChatData::kFace;
  auto dialog = mj::PrivateOnlookerChatAlertLayer::create();
  scene_->addChild(dialog);
  step(0.5f);
  EXPECT_EQ(mj::VKData()[mj::kChatTabId], mj::ChatData::kChat);
  EXPECT_TRUE(onScreen(*dialog->getCommonPanel()));
  EXPECT_FALSE(dialog->getFaceTab()->isVisible());
  EXPECT_FALSE(dialog->getFacePanel()->isVisible());
  EXPECT_FALSE(dialog->getPhraseCells().empty());
  // The faces tab is gone from the screen: a tap where it stood opens nothing.
  testsupport::tap(*dialog->getCommonTab());
  EXPECT_FALSE(dialog->getFacePanel()->isVisible());
  testsupport::screenshot("private_onlooker_chat");
}

}  // namespace
}  // namespace testprivatetable
