// The chicken catch at a Guiyang single-play table run as the client runs it: the scene, its
// controller, the real seat driver on the virtual clock.
#include "ui/views/game/mjGuiYangZhuoJi/GuiYangZhuoJiSeatLayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "services/configs/EventConfig.h"
#include "services/configs/IdConfig.h"
#include "services/utils/MsgManager.h"
#include "services/utils/VKData.h"
#include "ui/views/game/mjGuiYangZhuoJi/GuiYangZhuoJiSettleLayer.h"
#include "ui/views/game/settle/SeatEndAlertLayerBase.h"
#include "ui/views/game/mjGuiYangZhuoJi/GYZJSeatManagerPlayerLayer.h"
#include "ui/views/game/table/TableFixture.h"
#include "ui/views/game/table/TableSceneFixture.h"
#include "ui/views/game/mjGuiYangZhuoJi/ZhuoJiAlertLayer.h"
#include "platform/engine/Director.h"
#include "table/seat/mjGuiYangZhuoJi/GuiYangZhuoJiSeatData.h"
#include "table/seat/mjGuiYangZhuoJi/GuiYangZhuoJiSeatPlayerCardsData.h"
#include "table/seat/mjGuiYangZhuoJi/GYZJCardStatus.h"
#include "rules/mahjongLogic/MjPairType.h"
#include "ui/views/game/seat/CardNode.h"
#include "ui/views/game/seat/bottom/BottomHandCardsNode.h"
#include "ui/views/game/mjGuiYangZhuoJi/GuiYangZhuoJiCardNode.h"
#include "support/Placeholders.h"
#include "support/Screenshot.h"
#include "support/HandNotation.h"

namespace mj {
namespace {

using testsupport::ids;

// Plain TEST with no table: it calls ZhuoJiAlertLayer's static helpers directly. Ids run 1 to 9
// for wan, 10 to 18 for tiao and 19 to 27 for tong, and the chicken is the next id within the same
// nine.
TEST(ZhuoJiAlertLayerTest, TheChickenIsTheNextTileOfTheFlippedOnesSuit) {
  struct Case {
    // number is the flipped tile's rank in its suit, not the chicken's: id 23 is the fifth id from
    // 19, so its number is 5 while its chicken is 24.
    int flipped, chicken, number;
    const char* word;  // of the flipped tile
  };
  // The first three cases flip a 9, which must wrap to its own suit's 1 (18 gives 10, not 19). The
  // other three just step up by one.
  for (const Case& c : {Case{9, 1, 9, "wan"}, Case{18, 10, 9, "tiao"}, Case{27, 19, 9, "tong"}, Case{1, 2, 1, "wan"},
                        Case{10, 11, 1, "tiao"}, Case{23, 24, 5, "tong"}}) {
    EXPECT_EQ(ZhuoJiAlertLayer::chickenOf(c.flipped), c.chicken) << c.flipped;
    const auto [number, word] = ZhuoJiAlertLayer::getNumAndIcon(c.flipped);
    EXPECT_EQ(number, c.number) << c.flipped;
    EXPECT_EQ(word, c.word) << c.flipped;
  }
  // The pattern takes the number first and the suit word second. The result keeps the leading "#"
  // that marks an atlas frame name.
  EXPECT_EQ(ZhuoJiAlertLayer::faceFrame(ZhuoJiAlertLayer::kFaceFrame, 5, "tiao"), "#majiang_1_5tiao.png");
}

// Runs the tests on a Guiyang table that is already open and dealt when the body starts, so they
// can send events or press actions at once and move time on with step().
class GuiYangZhuoJiSeatLayerTest : public tabletest::TableSceneFixture {
 protected:
  void SetUp() override {
    TableSceneFixture::SetUp();
    openDealtTable(105, 1051, 0.01f);  // a Guiyang room
  }
  // Casts to a reference, so a table that built another kind of seat layer throws std::bad_cast
  // here instead of handing a test a null pointer.
  static GuiYangZhuoJiSeatLayer& layer() { return dynamic_cast<GuiYangZhuoJiSeatLayer&>(*root().getSeatLayer()); }
  // Returns the first dialog of the asked type that is not already hiding, or null. A dialog on
  // its way out may still be in the alert list, so the hiding check is what lets tests read null
  // as "closed".
  template <class Dialog>
  static std::shared_ptr<Dialog> openDialog() {
    for (const auto& alert : alerts().getAlertArr()) {
      if (auto found = std::dynamic_pointer_cast<Dialog>(alert); found && !found->getHiding()) return found;
    }
    return nullptr;
  }
  // A chicken event keyed by direction: a flipped 9 of characters, two chickens at the own seat
  // and one at the right.
  static void catchChicken() {
    // The counts go out as an object with direction strings as keys; seats left out have no
    // chickens. The round's own event is read by index further down, as a list whose position is
    // the direction.
    sendMsg(EVENT_ZHUO_JI, BusPayload(pf::Table{{"zhuoJiCard", 9}, {"zhuoJiArr", {{"0", 2}, {"1", 1}}}}));
  }
  // The fixture deal just sent (see useFixtureDeal) shown and dealt, with the robots held still.
  static void dealFixtureHands() {
    // Shows the deal, waits for the dealing to end, then stops the robots. The wait is capped at
    // 200 steps of 0.05 s, 10 s of virtual time, so a stuck deal fails the assertion below instead
    // of looping forever.
    root().reloadData();
    step(0.001f);
    for (int i = 0; i < 200 && root().getIsDealing(); ++i) step(0.05f);
    // A fatal assertion leaves just this helper, not the test that called it. That is why callers
    // wrap the call in ASSERT_NO_FATAL_FAILURE.
    ASSERT_FALSE(root().getIsDealing());
    sendMsg(EVENT_STOP_GAMEAI);
    step(0.1f);
  }
};

// Walks one dialog through its stages on the virtual clock: empty, animation built, tiles shown,
// finished. The steps add up, so changing one of them shifts every later check.
TEST_F(GuiYangZhuoJiSeatLayerTest, TheDialogRunsItsSequenceAndTheEndScreensWaitForIt) {
  catchChicken();
  const auto dialog = openDialog<ZhuoJiAlertLayer>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(layer().getIsShowZhuoJi());
  EXPECT_EQ(dialog->getBlockLayer(), nullptr) << "empty for the first 2 s";
  // The back key press is reported as handled although the dialog stays open, so both the return
  // value and the dialog's survival are checked.
  EXPECT_TRUE(alerts().backKeyOnClicked());
  step(0.2f);
  EXPECT_EQ(openDialog<ZhuoJiAlertLayer>(), dialog) << "the back key does not close it";

  // The end event meanwhile opens nothing.
  root().handleSeatEnd();
  step(0.1f);
  // The seat end was requested while the catch is showing, so it has to be held back. The last
  // line of the test checks that it was kept and not dropped.
  EXPECT_EQ(openDialog<SeatEndAlertLayerBase>(), nullptr);

  // 0.2 s and 0.1 s have already passed, so this lands 0.01 s after kShowAnimDelay, just past the
  // moment the animation is built.
  step(ZhuoJiAlertLayer::kShowAnimDelay - 0.3f + 0.01f);
  ASSERT_NE(dialog->getBlockLayer(), nullptr);
  ASSERT_NE(dialog->getAnimNode(), nullptr);
  EXPECT_NE(dialog->getAnimNode()->getChildByName("Sprite_2"), nullptr);
  ASSERT_NE(dialog->getMjNode(), nullptr);
  EXPECT_FALSE(dialog->getMjNode()->isVisible());
  // The tiles are laid out while their holder is still hidden, so they can be counted here, before
  // kShowCardsDelay makes them visible.
  EXPECT_EQ(dialog->getMjNode()->getChildrenCount(), 6u) << "a glow and a tile for each of three chickens";

  step(ZhuoJiAlertLayer::kShowCardsDelay);
  EXPECT_TRUE(dialog->getMjNode()->isVisible());
  const pf::Image shot = testsupport::screenshot("guiyang_chicken_dialog");
  EXPECT_GT(shot.width(), 0);

  // kShowCardsDelay and kFinishDelay both count from the start of the animation, not from each
  // other. The part already stepped is therefore subtracted.
  step(ZhuoJiAlertLayer::kFinishDelay - ZhuoJiAlertLayer::kShowCardsDelay);
  // The local shared pointer keeps the dialog alive, so its finished flag can be read even after
  // the alert list has let it go.
  EXPECT_TRUE(dialog->getIsFinished());
  EXPECT_EQ(openDialog<ZhuoJiAlertLayer>(), nullptr);
  EXPECT_FALSE(layer().getIsShowZhuoJi());
  EXPECT_NE(openDialog<SeatEndAlertLayerBase>(), nullptr) << "the result banner follows the catch";
}

// The flipped tile and every seat's chicken tiles with their glows come from the art, whichever
// side holds them.
TEST_F(GuiYangZhuoJiSeatLayerTest, TheCatchDrawsNoMissingPicture) {
  // Each side gets a different count, 2 + 1 + 3 + 4 = 10 chickens, so every seat's row is drawn
  // and none is left out of the placeholder check.
  const pf::Table everySide = {{"0", 2}, {"1", 1}, {"2", 3}, {"3", 4}};
  sendMsg(EVENT_ZHUO_JI, BusPayload(pf::Table{{"zhuoJiCard", 9}, {"zhuoJiArr", everySide}}));
  const auto dialog = openDialog<ZhuoJiAlertLayer>();
  ASSERT_NE(dialog, nullptr);
  const float tilesShown = ZhuoJiAlertLayer::kShowAnimDelay + ZhuoJiAlertLayer::kShowCardsDelay + 0.1f;
  // Advances in 0.1 s steps to a little past the moment the tiles appear; the extra 0.1 s in
  // tilesShown keeps rounding in the float sum from stopping short.
  for (float t = 0; t < tilesShown; t += 0.1f) step(0.1f);
  ASSERT_TRUE(dialog->getMjNode()->isVisible());
  testsupport::screenshot("guiyang_chicken_dialog_four_sides");
  // Compares with an empty list instead of checking a count, so a failure prints what was drawn as
  // a placeholder.
  EXPECT_EQ(testsupport::drawnPlaceholders(*dialog), std::vector<std::string>{});
}

// Checks the state during play: both nodes exist at all four directions but show nothing. The kong
// test at the end checks the same nodes once they are filled.
TEST_F(GuiYangZhuoJiSeatLayerTest, TheOverlayHasABeanNodeAndAnEndWordAtEverySeat) {
  const auto overlay = std::dynamic_pointer_cast<GYZJSeatManagerPlayerLayer>(layer().getManagerPlayerLayer());
  ASSERT_NE(overlay, nullptr);
  const auto& atlases = screen().getPlistArr();
  // The controller's list holds bare file names, so the search has no folder in front of the name.
  EXPECT_NE(std::find(atlases.begin(), atlases.end(), "anims_mendou.plist"), atlases.end())
      << "the bean pictures are loaded through the table screen's controller";
  for (int direction : {kBottomIndex, kRightIndex, kTopIndex, kLeftIndex}) {
    ASSERT_NE(overlay->getDouNode(direction), nullptr) << direction;
    EXPECT_EQ(overlay->getDouNode(direction)->getShowDouNum(), 0) << "no kong yet";
    ASSERT_NE(overlay->getJiaoPaiFlagNode(direction), nullptr) << direction;
    EXPECT_EQ(overlay->getJiaoPaiFlagNode(direction)->getSprite(), nullptr) << "no end word during play";
  }
}

// Calls showZhuoJiAnim directly on a dialog of its own, so no event or delay is involved and the
// layout can be checked at once.
TEST_F(GuiYangZhuoJiSeatLayerTest, TheTilesOfEachSideFollowItsRow) {
  struct Case {
    int side, count;
  };
  for (const Case& c : {Case{kBottomIndex, 1}, Case{kBottomIndex, 4}, Case{kRightIndex, 3}, Case{kTopIndex, 2},
                        Case{kLeftIndex, 4}}) {
    auto dialog = ZhuoJiAlertLayer::create(pf::Table{{"zhuoJiCard", 18}});
    // The neighbouring side is passed with a count of 0 to show that such an entry adds no nodes.
    // The modulo keeps that neighbour a valid direction for the last side.
    dialog->showZhuoJiAnim(18, {{c.side, c.count}, {(c.side + 1) % 4, 0}});
    const auto& row = ZhuoJiAlertLayer::pointMap().at(c.side);
    const auto& children = dialog->getMjNode()->getChildren();
    ASSERT_EQ(children.size(), 2u * c.count) << "a side with 0 shows nothing";
    std::vector<pf::Vec2> glows;  // the glows lie below their tiles, in the order they were laid
    for (const auto& child : children) {
      if (child->getLocalZOrder() == 1) glows.push_back(child->getPosition());
    }
    ASSERT_EQ(glows.size(), static_cast<std::size_t>(c.count));
    for (int i = 0; i < c.count; ++i) {
      const pf::Vec2 at = glows[i];
      // The start point is looked up by the number of tiles, then each tile moves on by the row's
      // step. With 4 tiles the glows stand at x[4], x[4] + disx, x[4] + 2 * disx and x[4] + 3 *
      // disx.
      EXPECT_FLOAT_EQ(at.x, row.x[c.count] + i * row.disx) << c.side << " " << i;
      EXPECT_FLOAT_EQ(at.y, row.y[c.count] + i * row.disy) << c.side << " " << i;
    }
  }
}

// The dialog hangs on the screen, not on the table: on a window wider than the table its tiles stand
// by the screen's edges and its flipped tile in the screen's middle.
TEST_F(GuiYangZhuoJiSeatLayerTest, OnAWideWindowTheCatchStandsByTheScreensEdgesAndCentre) {
  auto& director = pf::Director::getInstance();
  director.setFrameSize(pf::Size(1386, 640));
  // With the height held at 640, a 1386 by 640 window gives a screen 1386 wide, not 1138. The
  // assertion below makes sure the screen really became wider, as otherwise the edge checks would
  // prove nothing.
  director.setDesignSize(pf::Size(1138, 640), pf::ResolutionPolicy::FixedHeight);
  const pf::Size screen = director.getWinSize();
  ASSERT_GT(screen.width, 1138);
  struct Case {
    int side;
    pf::Vec2 first;
  };
  // One chicken a side, so the glow is at the row's start point. For a width of 1386 the bottom
  // and top rows start at x = 693, the right one at 1386 - 264 = 1122 and the left one at 264.
  for (const Case& c : {Case{kBottomIndex, {screen.width / 2, 92}}, Case{kRightIndex, {screen.width - 264, 350}},
                        Case{kTopIndex, {screen.width / 2, screen.height - 78}}, Case{kLeftIndex, {264, 350}}}) {
    auto dialog = ZhuoJiAlertLayer::create(pf::Table{{"zhuoJiCard", 18}});
    dialog->showZhuoJiAnim(18, {{c.side, 1}});
    ASSERT_NE(dialog->getAnimNode(), nullptr);
    // The flipped tile's animation follows the screen's middle, so a position worked out from the
    // table's 1138 width would fail here.
    EXPECT_EQ(dialog->getAnimNode()->getPosition(), pf::Vec2(screen.width / 2, screen.height / 2));
    std::vector<pf::Vec2> glows;
    for (const auto& child : dialog->getMjNode()->getChildren()) {
      if (child->getLocalZOrder() == 1) glows.push_back(child->getPosition());
    }
    ASSERT_EQ(glows.size(), 1u) << c.side;
    EXPECT_EQ(glows[0], c.first) << c.side;
  }
  director.setFrameSize(pf::Size(1138, 640));
  director.setDesignSize(pf::Size(1138, 640));
}

// The dialog is closed from outside before its own timers end. The seat end asked for during the
// catch must still go ahead, and exactly one path may open the banner.
TEST_F(GuiYangZhuoJiSeatLayerTest, AnotherFlowClosingTheDialogEarlyStillLeadsToTheEndScreens) {
  catchChicken();
  root().handleSeatEnd();
  step(0.1f);
  alerts().popAllAlertLayer(true, false);
  // The flag must drop at once on closing, before any time passes; the banner is given a further
  // 0.05 s to open.
  EXPECT_FALSE(layer().getIsShowZhuoJi());
  step(0.05f);
  const auto banner = openDialog<SeatEndAlertLayerBase>();
  EXPECT_NE(banner, nullptr);
  // Nothing is opened twice when the closed dialog's timer would have run.
  step(7);
  int banners = 0;
  // Counts banners in the whole alert list, hiding ones included, unlike openDialog. None is
  // accepted too, since the banner can have given way to the settlement screen within the 7 s; two
  // would mean the old timer opened another.
  for (const auto& alert : alerts().getAlertArr()) banners += std::dynamic_pointer_cast<SeatEndAlertLayerBase>(alert) != nullptr;
  EXPECT_LE(banners, 1);
}

TEST_F(GuiYangZhuoJiSeatLayerTest, TappingAOneOfBamboosTipsWhatItCostsUnlessOnAutoPlayOrTing) {
  sendMsg(EVENT_STOP_GAMEAI);
  std::vector<int> tips;
  // Records the id of each tip that is sent. A tip without an id is stored as 0, which matches
  // neither expected list and so still fails the comparison.
  regMsg(this, [&tips](const std::string&, const BusPayload& msg) { tips.push_back(msg.data.value("id", 0)); },
         EVENT_SHOW_TUTORIAL_TIPS);
  const auto round = single().getSeatData();
  const auto own = round->getPlayerCardsDataWithDirection(kBottomIndex);
  auto row = std::dynamic_pointer_cast<BottomHandCardsNode>(layer().getPlayerCardsNode(kBottomIndex)->getHandCardsNode());
  ASSERT_NE(row, nullptr);
  // A loose tile that belongs to no hand is enough here, because the click handler is called
  // directly with the row and the tile.
  auto tile = [](int id) { return CardNodePtr(CardNode::create(CardData::create(id))); };
  struct Case {
    int id;
    bool host, ting;
    bool tipped;
  };
  // Id 10 is the 1 of bamboos. The first case tips; the next two change the tile (11 and 1), and
  // the last two keep the tile but turn on host or ting, and none of those four may tip.
  for (const Case& c : {Case{10, false, false, true}, Case{11, false, false, false}, Case{1, false, false, false},
                        Case{10, true, false, false}, Case{10, false, true, false}}) {
    own->setHost(c.host);
    own->setTing(c.ting);
    tips.clear();
    layer().handCardsNodeDidClickedCard(*row, tile(c.id));
    EXPECT_EQ(tips, c.tipped ? std::vector<int>{504} : std::vector<int>{}) << c.id << c.host << c.ting;
  }
  own->setHost(false);
  own->setTing(false);
  // The handler holds a reference to the local tips, so it has to be unregistered before the test
  // returns and that vector is gone.
  unregAllMsg(this);
}

TEST_F(GuiYangZhuoJiSeatLayerTest, ASelfDrawnWinTurnsUpTheChickenAndMarksItAtTheEnd) {
  sendMsg(EVENT_STOP_GAMEAI);
  // The own hand has 14 tiles and is already complete: three runs of characters, 2s 3s 4s and the
  // pair 6s. The other seats, listed right, top, left, have 13 each, so the own seat can win at
  // once.
  tabletest::useFixtureDeal(ids("1w 2w 3w 4w 5w 6w 7w 8w 9w 2s 3s 4s 6s 6s"),
                            {ids("1t 1t 2t 2t 3t 3t 4t 4t 5t 5t 6t 6t 7t"),
                             ids("7s 7s 8s 8s 9s 9s 8t 8t 9t 9t 5s 5s 7t"),
                             ids("1w 2w 3w 4w 5w 6w 7w 8w 9w 2s 3s 4s 5s")});
  ASSERT_NO_FATAL_FAILURE(dealFixtureHands());
  layer().actionMenuNodeDidSelectedAction(*layer().getActionMenuNode(), MjAction::kDrawWin);
  const auto round = std::dynamic_pointer_cast<GuiYangZhuoJiSeatData>(single().getSeatData());
  ASSERT_NE(round, nullptr);
  // Card id 0 means no chicken has been turned up yet. The wait gives the win up to 40 * 0.05 = 2
  // s to produce one.
  for (int i = 0; i < 40 && round->getZhuoJiCardId() == 0; ++i) step(0.05f);
  const int chicken = round->getZhuoJiCardId();
  ASSERT_GT(chicken, 0) << "a win with tiles left turns up a chicken ";
  ASSERT_NE(openDialog<ZhuoJiAlertLayer>(), nullptr);
  EXPECT_EQ(openDialog<SeatEndAlertLayerBase>(), nullptr);
  // 6.2 s of small steps let the dialog play to its end, after which the banner is expected in its
  // place.
  for (int i = 0; i < 62; ++i) step(0.1f);
  EXPECT_EQ(openDialog<ZhuoJiAlertLayer>(), nullptr);
  EXPECT_NE(openDialog<SeatEndAlertLayerBase>(), nullptr);

  const auto own = std::dynamic_pointer_cast<GuiYangZhuoJiSeatPlayerCardsData>(
      round->getPlayerCardsDataWithDirection(kBottomIndex));
  ASSERT_NE(own, nullptr);
  // The hand's marks depend on these two flags, so they are checked first; a failure here points
  // at the round's data and not at the tile views.
  ASSERT_TRUE(own->getIsJiaoZui() && own->getIsCalculateJi()) << "the winner waited and its chickens count";
  for (const auto& view : layer().getPlayerCardsNode(kBottomIndex)->getHandCardsNode()->getCardNodeArr()) {
    auto* tile = dynamic_cast<GuiYangZhuoJiCardNode*>(view.get());
    if (!tile || !tile->getCardData()) continue;
    const int id = tile->getCardData()->getId();
    // The expected mark comes from the same handEndStatus the tiles offer, so this checks that the
    // mark reached the view for this id and chicken, not that the rule itself is right.
    EXPECT_EQ(tile->getGameCardStatus(), GuiYangZhuoJiCardNode::handEndStatus(id, chicken)) << id;
  }
  testsupport::screenshot("guiyang_hand_end");

  // The result banner leads to the Guiyang settlement screen, which shows the caught chicken.
  std::shared_ptr<GuiYangZhuoJiSettleLayer> screenOpened;
  // Polls for up to 15 s and stops as soon as the settlement screen is open, so the test does not
  // depend on how long the banner stays.
  for (int i = 0; i < 150 && !screenOpened; ++i) {
    step(0.1f);
    screenOpened = openDialog<GuiYangZhuoJiSettleLayer>();
  }
  ASSERT_NE(screenOpened, nullptr);
  ASSERT_NE(screenOpened->getGameUINode(), nullptr) << "the chicken tile is handed to the screen";
  auto face = std::dynamic_pointer_cast<pf::Sprite>(screenOpened->getGameUINode()->getChildByName("zhuoJiFace"));
  ASSERT_NE(face, nullptr);
  EXPECT_TRUE(face->getSpriteFrame());
}

// The round's own chicken event, not a hand-made one: the chickens it counts at each seat are the
// tiles the dialog lays out by that seat.
TEST_F(GuiYangZhuoJiSeatLayerTest, TheChickensTheRoundCountsShowByTheirSeats) {
  sendMsg(EVENT_STOP_GAMEAI);
  VKData()["debugZhuoJiCard"] = 9;  // the 9 of characters turns up: the 1 of characters is the chicken
  // The 1w is the chicken, and among the four hands just the own one holds it, once; the left hand
  // starts with 1t for that reason. Adding a 1w to any hand would change the expected counts.
  tabletest::useFixtureDeal(ids("1w 2w 3w 4w 5w 6w 7w 8w 9w 2s 3s 4s 6s 6s"),
                            {ids("1t 1t 2t 2t 3t 3t 4t 4t 5t 5t 6t 6t 7t"),
                             ids("7s 7s 8s 8s 9s 9s 8t 8t 9t 9t 5s 5s 7t"),
                             ids("1t 2t 3t 4t 5t 6t 7t 8t 9t 2s 3s 4s 5s")});
  ASSERT_NO_FATAL_FAILURE(dealFixtureHands());
  pf::Table sent;
  // sent stays null until the event arrives, which is what ends the wait below. The handler refers
  // to a local, so it is removed as soon as the wait is over.
  regMsg(this, [&sent](const std::string&, const BusPayload& payload) { sent = payload.data; }, EVENT_ZHUO_JI);
  layer().actionMenuNodeDidSelectedAction(*layer().getActionMenuNode(), MjAction::kDrawWin);
  for (int i = 0; i < 40 && sent.is_null(); ++i) step(0.05f);
  unregAllMsg(this);
  ASSERT_TRUE(sent.is_object()) << "the win turns up a chicken";
  std::map<int, int> counted;
  const pf::Table& counts = sent["zhuoJiArr"];
  for (std::size_t direction = 0; direction < counts.size(); ++direction) {
    // The position in the list is the direction. Zero counts are dropped, so the map compares
    // equal to the one seat that has a chicken.
    if (counts[direction].get<int>() > 0) counted[static_cast<int>(direction)] = counts[direction].get<int>();
  }
  ASSERT_EQ(counted, (std::map<int, int>{{kBottomIndex, 1}})) << "the own waiting hand holds one 1 of characters";

  const auto dialog = openDialog<ZhuoJiAlertLayer>();
  ASSERT_NE(dialog, nullptr);
  // Runs just past the point where the tiles are laid out. They are still hidden then, but their
  // number and places can already be read.
  for (float t = 0; t < ZhuoJiAlertLayer::kShowAnimDelay + 0.05f; t += 0.05f) step(0.05f);
  ASSERT_NE(dialog->getMjNode(), nullptr);
  ASSERT_EQ(dialog->getMjNode()->getChildrenCount(), 2u) << "a glow and a tile for the own seat's chicken";
  const auto& row = ZhuoJiAlertLayer::pointMap().at(kBottomIndex);
  for (const auto& child : dialog->getMjNode()->getChildren()) {
    // Index 1 because the row holds one chicken. The glow and the tile share the same point, so
    // both children are held to it.
    EXPECT_FLOAT_EQ(child->getPositionX(), row.x[1]);
    EXPECT_FLOAT_EQ(child->getPositionY(), row.y[1]);
  }
  step(ZhuoJiAlertLayer::kShowCardsDelay);
  testsupport::screenshot("guiyang_chicken_dialog_from_round");
}

// Puts kongs and discards into the deal, wins, and then checks all that the hand's end adds to the
// table. The own hand lists 8 tiles; its two kongs count as three each, 8 + 6 = 14, and the right
// seat's 10 tiles and one kong make 13.
TEST_F(GuiYangZhuoJiSeatLayerTest, AHandEndShowsTheChickenTintsKongArrowsBeanRowsAndEndWords) {
  namespace P = MjPairType;
  sendMsg(EVENT_STOP_GAMEAI);
  // The own seat holds a kong claimed from the left and a concealed kong and wins on its draw;
  // the right seat holds a kong claimed from the top seat.
  tabletest::useFixtureDeal(ids("1w 2w 3w 1s 2s 3s 6s 6s"),
                            {ids("1t 1t 2t 2t 5t 5t 6t 6t 7t 7t"),
                             ids("7s 7s 8s 8s 9s 9s 8t 8t 9t 9t 5s 5s 9w"),
                             ids("1w 2w 3w 5w 5w 6w 7w 8w 9w 2s 3s 4s 5s")},
                            [](pf::Table& table) {
                              const auto seats = single().getSeatData();
                              auto uidOf = [&](int direction) { return seats->getUidWithDirection(direction).value_or(0); };
                              // Builds a kong of four equal tiles. A negative from means that
                              // nobody discarded the tile, as with a concealed kong, and is sent
                              // as fromUid 0.
                              auto kong = [&](int action, int tile, int direction, int from) {
                                return pf::Table{{"action", action}, {"cards", {tile, tile, tile, tile}},
                                                 {"uid", uidOf(direction)}, {"fromUid", from < 0 ? 0 : uidOf(from)}};
                              };
                              for (auto& seat : table["playerCards"]) {
                                pf::Table melds = pf::Table::array();
                                const int uid = seat["uid"].get<int>();
                                if (uid == uidOf(kBottomIndex)) {
                                  // Tiles 4, 21 and 22 are 4w, 3t and 4t. A kong uses all four
                                  // copies, so none of the hands above may contain these tiles.
                                  melds.push_back(kong(P::kChowGang, 4, kBottomIndex, kLeftIndex));
                                  melds.push_back(kong(P::kAnGang, 21, kBottomIndex, -1));
                                  seat["outList"] = {{{"card", 10}, {"status", 0}}, {{"card", 27}, {"status", 0}}};
                                  // Its turn, with the last 15 as the drawn tile.
                                  seat["draw"] = 15;
                                  table["bid"] = uid;
                                  table["lastAction"] = {{"uid", uid}, {"action", 1}, {"number", 1}, {"nextUids", {uid}}};
                                } else if (uid == uidOf(kRightIndex)) {
                                  melds.push_back(kong(P::kChowGang, 22, kRightIndex, kTopIndex));
                                  seat["outList"] = {{{"card", 13}, {"status", 0}}, {{"card", 10}, {"status", 0}}};
                                } else {
                                  // The top and left seats keep what the deal gave them; without
                                  // this they would have their melds overwritten with an empty
                                  // list.
                                  continue;
                                }
                                // The same kongs go under both keys, so the melds on the table and
                                // the list of kongs agree.
                                seat["pairList"] = melds;
                                seat["gangPairArr"] = melds;
                              }
                            });
  ASSERT_NO_FATAL_FAILURE(dealFixtureHands());
  const auto overlay = std::dynamic_pointer_cast<GYZJSeatManagerPlayerLayer>(layer().getManagerPlayerLayer());
  ASSERT_NE(overlay, nullptr);
  EXPECT_EQ(overlay->getDouNode(kBottomIndex)->getShowDouNum(), 2) << "a concealed and a claimed kong";
  // The right seat's one kong is a claimed one and is counted under kind 3, whereas the check
  // above reads the total over the kinds.
  EXPECT_EQ(overlay->getDouNode(kRightIndex)->getShowDouArr(3), 1);

  ASSERT_NE(layer().getActionMenuNode(), nullptr);
  layer().actionMenuNodeDidSelectedAction(*layer().getActionMenuNode(), MjAction::kDrawWin);
  const auto round = std::dynamic_pointer_cast<GuiYangZhuoJiSeatData>(single().getSeatData());
  ASSERT_NE(round, nullptr);
  for (int i = 0; i < 40 && round->getZhuoJiCardId() == 0; ++i) step(0.05f);
  ASSERT_GT(round->getZhuoJiCardId(), 0);
  for (int i = 0; i < 62; ++i) step(0.1f);
  ASSERT_EQ(openDialog<ZhuoJiAlertLayer>(), nullptr);
  step(2.3f);  // the end words fade in

  // The fourth tile of each claimed kong points at its discarder (left, top); the concealed kong
  // has none.
  struct Arrow {
    int direction;
    float rotation;
  };
  // Rotation 0 points up, towards the top seat, and -90 turns the arrow to the left seat.
  for (const Arrow a : {Arrow{kBottomIndex, -90}, Arrow{kRightIndex, 0}}) {
    const auto& melds = layer().getPlayerCardsNode(a.direction)->getPairListNode()->getPairNodeArr();
    ASSERT_FALSE(melds.empty()) << a.direction;
    int arrows = 0;
    for (const auto& meld : melds) {
      for (const auto& view : meld->getCardNodeArr()) {
        const auto* tile = dynamic_cast<GuiYangZhuoJiCardNode*>(view.get());
        // A tile with no arrow and a tile whose arrow is hidden both count as having none.
        if (!tile || !tile->getJianTou() || !tile->getJianTou()->isVisible()) continue;
        ++arrows;
        EXPECT_EQ(tile->getJianTou()->getRotation(), a.rotation) << a.direction;
      }
    }
    // The own seat has two kongs but must show one arrow, which proves that the concealed kong
    // gets none.
    EXPECT_EQ(arrows, 1) << a.direction;
  }
  ASSERT_NE(overlay->getJiaoPaiFlagNode(kBottomIndex)->getSprite(), nullptr);
  // Full opacity shows that the fade has ended; with a shorter wait above, the word could still be
  // partly transparent.
  EXPECT_EQ(overlay->getJiaoPaiFlagNode(kBottomIndex)->getSprite()->getOpacity(), 255) << "the winner's word";
  EXPECT_TRUE(overlay->getDouNode(kBottomIndex)->isVisible());
  testsupport::screenshot("guiyang_hand_end_kongs");
}

}  // namespace
}  // namespace mj
