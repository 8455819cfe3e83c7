#include "ui/views/private/PrivateCellButton.h"

#include <gtest/gtest.h>

#include "platform/render/Sprite.h"
#include "services/utils/NodeHelpers.h"
#include "support/ScreenFixture.h"
#include "support/Tap.h"

namespace mj {
namespace {

class PrivateCellButtonTest : public testsupport::ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    enterStore();
  }
};

TEST_F(PrivateCellButtonTest, EachKindCarriesItsKindAsTag) {
  struct Case {
    std::optional<PrivateCellButtonConfig> kind;
    int tag;
  };
  const Case cases[] = {{std::nullopt, 0},
                        {PrivateCellButtonConfig::kShare, 0},
                        {PrivateCellButtonConfig::kEnter, 1},
                        {PrivateCellButtonConfig::kInvite, 2},
                        {PrivateCellButtonConfig::kCheck, 3}};
  for (const Case& c : cases) {
    auto button = PrivateCellButton::create(c.kind);
    EXPECT_EQ(button->getButton()->getTag(), c.tag);
    EXPECT_GT(button->getContentSize().width, 0);
    EXPECT_EQ(button->getButton()->getOnScale(), 1.06f);
  }
}

TEST_F(PrivateCellButtonTest, ClicksUntilDisabledAndTurnsGreyWhenDisabled) {
  auto button = PrivateCellButton::create(PrivateCellButtonConfig::kInvite);
  button->setPosition(300, 300);
  runningScene().addChild(button, 50);
  int clicks = 0;
  button->setClickedListener([&](VKButton&, bool) { ++clicks; });
  testsupport::tap(*button->getButton());
  EXPECT_EQ(clicks, 1);

  button->setEnabled(false);
  EXPECT_FALSE(button->getEnabled());
  EXPECT_EQ(NodeHelpers::isGray(*button->getButton()), true);
  testsupport::tap(*button->getButton());
  EXPECT_EQ(clicks, 1);

  button->setEnabled(true);
  EXPECT_EQ(NodeHelpers::isGray(*button->getButton()), false);
  testsupport::tap(*button->getButton());
  EXPECT_EQ(clicks, 2);
}

}  // namespace
}  // namespace mj
