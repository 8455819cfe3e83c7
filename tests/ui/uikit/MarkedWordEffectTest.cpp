/*
 * Checks a message balloon: where its box lies, how it sizes itself, how long it stays and how its
 * glow moves. Balloons are built from a parameter table, added to the fixture's scene and read
 * back through their box, frame, label and picture. Box positions are relative to the balloon's
 * own position, the anchor its pointer touches, so the spot on the screen matters to the layout
 * only once autoResetPosition is called. Changing the direction or pointer lays the balloon out
 * again, and the timed tests move the clock with step.
 */
#include "ui/uikit/MarkedWordEffect.h"

#include <gtest/gtest.h>

#include "platform/base/LogCapture.h"
#include "ui/uikit/KitFixture.h"
#include "support/Screenshot.h"

namespace {

using mj::MarkedWordEffect;
using Dir = MarkedWordEffect::Dir;
using Pos = MarkedWordEffect::TrianglePos;

class MarkedWordEffectTest : public testsupport::KitFixture {
 protected:
  // The parent comes last, after creation and placing; autoResetPosition needs it, so that call
  // belongs after this helper.
  std::shared_ptr<MarkedWordEffect> addBalloon(pf::Table params, const pf::Vec2& at = pf::Vec2(500, 300)) {
    auto balloon = MarkedWordEffect::create(params);
    balloon->setPosition(at);
    scene_->addChild(balloon);
    return balloon;
  }
  static pf::Table sized(Dir dir, float w, float h) {
    return {{"dir", static_cast<int>(dir)}, {"size", {{"width", w}, {"height", h}}}};
  }
};

TEST_F(MarkedWordEffectTest, TheBoxSitsBesideTheAnchorByDirectionAndPointerPosition) {
  struct Case {
    Dir dir;
    std::optional<Pos> pos;  // none: the direction's default
    pf::Vec2 origin;         // the box's bottom-left corner for a 200 x 100 box
    float frameRotation;
    pf::Vec2 textAt;
  };
  // The pointer sits 26 points from one end of the box. For Up the box hangs below the anchor,
  // with x at -26 for a pointer at the left and 26 - 200 = -174 at the right. Down puts the box
  // above, Left and Right to that side, and Middle centres it. The text centre moves 5 points away
  // from the pointer's edge: y 45 instead of 50 for Up, x 95 instead of 100 for Left.
  const Case cases[] = {
      {Dir::Up, std::nullopt, pf::Vec2(-26, -100), 450, pf::Vec2(100, 45)},
      {Dir::Up, Pos::Right, pf::Vec2(26 - 200, -100), 450, pf::Vec2(100, 45)},
      {Dir::Down, Pos::Left, pf::Vec2(-26, 0), 270, pf::Vec2(100, 55)},
      {Dir::Left, std::nullopt, pf::Vec2(-200, -26), 180, pf::Vec2(95, 50)},
      {Dir::Left, Pos::Up, pf::Vec2(-200, 26 - 100), 180, pf::Vec2(95, 50)},
      {Dir::Right, Pos::Down, pf::Vec2(0, -26), 360, pf::Vec2(105, 50)},
      {Dir::Middle, std::nullopt, pf::Vec2(-100, -50), 0, pf::Vec2(100, 50)},
  };
  for (const Case& c : cases) {
    pf::Table params = sized(c.dir, 200, 100);
    // Without a position the key stays out of the table, which is what makes the balloon take its
    // direction's default: Left for Up, Down for Left.
    if (c.pos) params["trianglePos"] = static_cast<int>(*c.pos);
    auto balloon = addBalloon(params);
    ASSERT_NE(balloon->getBox(), nullptr);
    EXPECT_EQ(balloon->getBox()->getPosition(), c.origin) << static_cast<int>(c.dir);
    EXPECT_FLOAT_EQ(balloon->getFrame()->getRotation(), c.frameRotation);
    // The frame of Up and Down is turned by a quarter (450 is 360 + 90), so its own size has width
    // and height swapped to cover the 200 x 100 box once rotated.
    const bool across = c.dir == Dir::Up || c.dir == Dir::Down;
    EXPECT_EQ(balloon->getFrame()->getContentSize(), across ? pf::Size(100, 200) : pf::Size(200, 100));
    EXPECT_EQ(balloon->getLabel()->getPosition(), c.textAt);
  }
}

TEST_F(MarkedWordEffectTest, ABoxIsRaisedToTheLeastSizeOfItsDirectionAndGrowsToItsText) {
  struct Case {
    Dir dir;
    float w, h;
    pf::Size box;
  };
  // The least size of 50 applies only along the edge that carries the pointer: the width for Up
  // and Down, the height for Left and Right. Middle has no pointer edge, so 30 x 30 stays as it
  // is.
  const Case cases[] = {
      {Dir::Up, 30, 200, pf::Size(50, 200)},    {Dir::Down, 30, 200, pf::Size(50, 200)},
      {Dir::Left, 200, 30, pf::Size(200, 50)},  {Dir::Right, 200, 30, pf::Size(200, 50)},
      {Dir::Middle, 30, 30, pf::Size(30, 30)},
  };
  for (const Case& c : cases) EXPECT_EQ(addBalloon(sized(c.dir, c.w, c.h))->getBoxSize(), c.box) << static_cast<int>(c.dir);

  // A box height of 0 takes the text's height plus the margin and the pointer's depth.
  auto grown = addBalloon({{"dir", 1}, {"size", {{"width", 300}, {"height", 0}}}, {"msg", "一二三"}});
  const float text = grown->getLabel()->getSize().height;
  ASSERT_GT(text, 0);
  EXPECT_FLOAT_EQ(grown->getBoxSize().height, text + 20 + 5);
  // It never shrinks to the text, and its width never follows it.
  auto tall = addBalloon({{"dir", 1}, {"size", {{"width", 300}, {"height", 150}}}, {"msg", "一二三"}});
  EXPECT_EQ(tall->getBoxSize(), pf::Size(300, 150));
  // The wrap width leaves the margin, and for Left and Right the pointer's depth too.
  auto narrow = addBalloon({{"dir", 3}, {"size", {{"width", 65}, {"height", 50}}}, {"msg", "一二三四五六"}});
  // 65 wide less 20 of margin and 5 of pointer depth leaves 40 for a line; the six characters need
  // more than one, which pushes the box past its given height of 50.
  EXPECT_LE(narrow->getLabel()->getSize().width, 40);
  EXPECT_GT(narrow->getBoxSize().height, 50);
  // setMsg without a message shows the stored one again.
  narrow->setMsg();
  EXPECT_LE(narrow->getLabel()->getSize().width, 40);
  EXPECT_GT(narrow->getLabel()->getSize().height, 0);
}

TEST_F(MarkedWordEffectTest, PointerPositionsFollowTheirEdgeAndAMismatchPutsTheEndOnTheAnchor) {
  auto balloon = addBalloon(sized(Dir::Up, 200, 100));
  // A copy and not a reference, because the new layout replaces the frame and the old one is
  // needed for the comparison.
  const pf::NodePtr frameBefore = balloon->getFrame();
  balloon->setTrianglePos(Pos::Up);  // not on an Up balloon's edge: ignored, but laid out again
  EXPECT_EQ(balloon->getTrianglePos(), Pos::Left);
  EXPECT_NE(balloon->getFrame(), frameBefore);
  balloon->setTrianglePos(Pos::Right);
  EXPECT_EQ(balloon->getBox()->getPosition(), pf::Vec2(-174, -100));
  // An Up balloon with pointer Right turned Left: its bottom end goes on the anchor, and the
  // mismatch is logged as an error.
  testsupport::LogCapture log;
  balloon->setDir(Dir::Left);
  // Matching pointers would give y -26 or 26 - 100 = -74; the 0 here shows that neither offset was
  // applied.
  EXPECT_EQ(balloon->getBox()->getPosition(), pf::Vec2(-200, 0));
  EXPECT_GE(log.count(pf::LogLevel::Error, MarkedWordEffect::kPosError), 1);
  // No direction given keeps the current one.
  balloon->setDir(std::nullopt);
  EXPECT_EQ(balloon->getDir(), Dir::Left);
}

TEST_F(MarkedWordEffectTest, NearTheScreensEdgeThePointerMovesToTheOtherEnd) {
  struct Case {
    Dir dir;
    Pos from;
    pf::Vec2 at;
    Pos to;
  };
  // The screen is 1138 x 640. A pointer switches ends only when the box would cross an edge, so
  // the second case, ending at 960 + 200 - 26 = 1134, keeps its place.
  const Case cases[] = {
      {Dir::Up, Pos::Left, pf::Vec2(1000, 300), Pos::Right},   // 1000 + 200 - 26 > 1138
      {Dir::Up, Pos::Left, pf::Vec2(960, 300), Pos::Left},     // 1134 still fits
      {Dir::Down, Pos::Right, pf::Vec2(100, 300), Pos::Left},  // 100 - 200 + 26 < 0
      {Dir::Left, Pos::Up, pf::Vec2(500, 50), Pos::Down},      // 50 - 100 + 26 < 0
      {Dir::Right, Pos::Down, pf::Vec2(500, 600), Pos::Up},    // 600 + 100 - 26 > 640
  };
  for (const Case& c : cases) {
    pf::Table params = sized(c.dir, 200, 100);
    params["trianglePos"] = static_cast<int>(c.from);
    auto balloon = addBalloon(params, c.at);
    balloon->autoResetPosition();
    EXPECT_EQ(balloon->getTrianglePos(), c.to) << c.at.x << "," << c.at.y;
  }
  // At x 1100 the box would end at 1274, well past the edge, so only the missing parent keeps the
  // pointer where it is.
  auto loose = MarkedWordEffect::create(sized(Dir::Up, 200, 100));
  loose->setPosition(1100, 300);
  EXPECT_EQ(loose->autoResetPosition().getTrianglePos(), Pos::Left);  // only with a parent
}

TEST_F(MarkedWordEffectTest, ItFadesAfterShowTimeAndRemovesItselfHalfASecondLater) {
  auto bare = addBalloon({{"showTime", 1}});
  EXPECT_EQ(bare->getChildrenCount(), 0u);  // without dir it draws nothing
  auto shown = addBalloon({{"dir", 1}, {"msg", "提示"}, {"showTime", 1}});
  // With a show time of 1 the fade runs from 1 to 1.5 seconds. The steps stop at 1.1 (fading), 1.4
  // (still in the scene) and 1.6 (removed).
  step(1.1f);
  EXPECT_LT(shown->getFrame()->getOpacity(), 255);
  EXPECT_LT(shown->getLabel()->getOpacity(), 255);
  step(0.3f);
  EXPECT_EQ(bare->getParent(), scene_.get());
  EXPECT_EQ(shown->getParent(), scene_.get());
  step(0.2f);
  EXPECT_EQ(bare->getParent(), nullptr);
  EXPECT_EQ(shown->getParent(), nullptr);

  // A second setShowTime cancels the pending removal and starts a new one.
  auto again = addBalloon({{"dir", 2}, {"showTime", 1}});
  step(1.2f);
  // The first removal was due at 1.5. Set again at 1.2, the new one is due 2.5 seconds later:
  // after 2.3 the balloon must still be there, after 2.6 gone.
  again->setShowTime(2);
  step(2.3f);
  EXPECT_EQ(again->getParent(), scene_.get());
  step(0.3f);
  EXPECT_EQ(again->getParent(), nullptr);
}

TEST_F(MarkedWordEffectTest, TheMiddleFormPulsesAGlowAroundItsPicture) {
  auto balloon = addBalloon({{"dir", 5}, {"spriteName", "image/guide/face.png"}, {"showTime", 100}});
  balloon->setMsgSprite().autoResetBgSize();
  const pf::Size picture = balloon->getPicture()->getContentSize();
  // The box leaves 10 points around the picture on every side.
  EXPECT_EQ(balloon->getBoxSize(), pf::Size(picture.width + 20, picture.height + 20));
  EXPECT_EQ(balloon->getPicture()->getLocalZOrder(), 1);
  // Fetched after the resize, since a new layout may replace the frame.
  const auto& frame = balloon->getFrame();
  ASSERT_EQ(frame->getChildrenCount(), 1u);
  const auto& holder = frame->getChildren().front();
  ASSERT_EQ(holder->getChildrenCount(), 2u);
  // The glow is 16 larger than the box each way, so it reaches 8 points past every side.
  EXPECT_EQ(holder->getChildren()[0]->getContentSize(), pf::Size(picture.width + 36, picture.height + 36));
  EXPECT_EQ(holder->getChildren()[1]->getOpacity(), 0);
  step(0.75f);  // half a period: the first has faded out, the second in, the holder shrunk by 5
  // The fades advance in frame steps, so the opacities are checked with a small margin instead of
  // exactly 0 and 255.
  EXPECT_LE(holder->getChildren()[0]->getOpacity(), 5);
  EXPECT_GE(holder->getChildren()[1]->getOpacity(), 250);
  const float w = picture.width + 36;
  EXPECT_NEAR(holder->getScaleX(), (w - 5) / w, 1e-2);
}

TEST_F(MarkedWordEffectTest, BalloonsInTheFourDirections) {
  const std::pair<Dir, pf::Vec2> spots[] = {
      {Dir::Up, pf::Vec2(300, 420)}, {Dir::Down, pf::Vec2(800, 380)}, {Dir::Left, pf::Vec2(560, 160)}, {Dir::Right, pf::Vec2(620, 160)}};
  for (const auto& [dir, at] : spots) {
    // Height 0 lets each box grow to its wrapped message.
    pf::Table params = sized(dir, 240, 0);
    params["msg"] = "这里是提示的文字，点击这里继续";
    // Long enough that no balloon starts to fade before the picture is taken.
    params["showTime"] = 100;
    addBalloon(params, at);
  }
  const pf::Image picture = testsupport::screenshot("marked_word_balloons");
  EXPECT_EQ(picture.width(), 1138);
}

}  // namespace
