/*
 * Checks the private-room cell button on a store screen: the tag that follows from its kind, and
 * its clicks and grey drawing as it is disabled and enabled again. The tests read tag, scale and
 * pictures from the inner VKButton given by getButton, while position, listener and enabled state
 * are set on the outer button.
 */
#include "ui/views/private/PrivateCellButton.h"

#include <gtest/gtest.h>

#include "platform/files/FileUtils.h"
#include "platform/render/Sprite.h"
#include "services/utils/NodeHelpers.h"
#include "support/ScreenFixture.h"
#include "support/Tap.h"
#include "ui/views/private/CardFriendFixture.h"
#include "support/SourceTree.h"

namespace mj {
namespace {

using ::testsupport::greyPictures;

class PrivateCellButtonTest : public testsupport::ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    pf::FileUtils::getInstance().addSearchPath(MJ_SOURCE_DIR + "/");  // the grey shader, as the client finds it
    enterStore();
  }
};

TEST_F(PrivateCellButtonTest, EachKindCarriesItsKindAsTag) {
  struct Case {
    std::optional<PrivateCellButtonConfig> kind;
    int tag;
  };
  // No kind at all gives the same tag as kShare, 0, so the tag can't tell the two apart.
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
  // Every picture of the button is drawn grey, the green one under the title included.
  EXPECT_EQ(greyPictures(*button->getButton()), (std::pair<int, int>{2, 2}));
  testsupport::tap(*button->getButton());
  EXPECT_EQ(clicks, 1);

  button->setEnabled(true);
  // The pair holds the grey pictures first and then all pictures, so {2, 2} above means both are
  // grey and {0, 2} means both are back in colour.
  EXPECT_EQ(greyPictures(*button->getButton()), (std::pair<int, int>{0, 2}));
  testsupport::tap(*button->getButton());
  EXPECT_EQ(clicks, 2);
}

}  // namespace
}  // namespace mj
