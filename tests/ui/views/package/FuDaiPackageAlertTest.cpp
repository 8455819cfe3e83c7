/*
 * Drives the lucky-bag and treasure-chest dialogs on a store screen, with test doubles standing in
 * for the goods catalogue and the package requests. A tap on a dialog button ends as a line of
 * text in the request double, and the test then plays the server by sending an answer message
 * itself. The dialog's figure, buttons, goods and animation are checked between hand-driven time
 * steps. No time passes between sending an answer and the next run or settle, so checks placed
 * directly after a message see the state at that instant.
 */
#include "ui/views/package/FuDaiPackageAlertLayer.h"

#include <gtest/gtest.h>

#include "services/configs/AlertIdConfig.h"
#include "services/configs/EventConfig.h"
#include "services/configs/PackageIdConfig.h"
#include "services/configs/fromExcel/AlertConfig.h"
#include "services/models/goods/GoodsManager.h"
#include "services/models/package/PackageManager.h"
#include "services/models/user/UserManager.h"
#include "services/utils/MsgManager.h"
#include "ui/controllers/ControllerBase.h"
#include "ui/controllers/components/PackageAlertProtocal.h"
#include "ui/uikit/AlertViewRegistry.h"
#include "ui/uikit/NormalAlertLayer.h"
#include "ui/views/package/PackageViews.h"
#include "support/ScreenFixture.h"
#include "support/Screenshot.h"
#include "support/Tap.h"

namespace mj {
namespace {

// One catalogue record per id, kept so a test can see whether a draw wrote into it.
struct CatalogueGoods : GoodsManager {
  // Holds the same pointers that callers receive, so a write through a looked-up record would show
  // up here.
  std::map<int, std::shared_ptr<GoodsData>> records;
  // Records are made on first lookup, and every id except 0 succeeds. Each starts with one piece
  // of item 101, so its gain gold count reads 1 until somebody writes to it.
  std::shared_ptr<GoodsData> getGoodsWithId(int id) override {
    if (id == 0) return nullptr;
    auto& record = records[id];
    if (!record) {
      record = std::make_shared<GoodsData>(id, 0);
      record->setName("幸运福袋");
      record->setPrice(3);
      record->setItems(pf::Table::array({{{"id", 101}, {"count", 1}}}));
    }
    return record;
  }
};

// Notes each request as its kind plus the package id, such as "open 2" for the bag or "chest again
// 3" for the chest. No answer follows from here, so a dialog stays in its waiting state until the
// test sends one.
struct SentPackages : PackageManager {
  std::vector<std::string> sent;
  void requestFuDaiPackageOpen(int id) override { sent.push_back("open " + std::to_string(id)); }
  void requestFuDaiPackageOpenAgain(int id) override { sent.push_back("again " + std::to_string(id)); }
  void requestHongFuBaoXiangPackageOpen(int id) override { sent.push_back("chest open " + std::to_string(id)); }
  void requestHongFuBaoXiangPackageOpenAgain(int id) override { sent.push_back("chest again " + std::to_string(id)); }
};

pf::Table bagRow() {
  return {{"id", 2},
          {"titleImageName", "package_public_xyfd.png"},
          {"contentImageName", "package_public_fd_bg.jpg"},
          {"closeTipImageName", "package_fd_byb.png"},
          {"openTipImageName", "package_fd_gxzr.png"},
          {"diamondInit", 50},
          {"price", 3},
          {"desc", "最高开出6万金币"},
          {"buttonTitle1", "打开福袋"},
          {"leftButtonTitle2", "再开一个"},
          {"rightButtonTitle2", "立即获得"},
          {"needCloseBtn", true}};
}

// Starts from a copy of the bag's row, so whatever is not overwritten stays equal, including the
// diamondInit of 50 and the two later button titles.
pf::Table chestRow() {
  pf::Table row = bagRow();
  row["id"] = 3;
  row["titleImageName"] = "package_public_hfbx.png";
  row["closeTipImageName"] = "package_hfbx_bwjblft.png";
  row["buttonTitle1"] = "打开宝箱";
  row["desc"] = "最高开出8万金币";
  return row;
}

// Builds the one answer shape used for both kinds and for opening as well as opening again. The
// gold amount is the count of item 101, next to a second item that must not end up in the figure.
// The gid names the goods now on offer and diamond the price of the next opening; 200 is the
// success code.
BusPayload answer(int code, long long gold, int gid, long long diamond) {
  return BusPayload(pf::Table{
      {"code", code},
      {"data", {{"items", pf::Table::array({{{"id", 101}, {"count", gold}}, {{"id", 201}, {"count", 2}}})},
                {"gid", gid},
                {"diamond", diamond}}}});
}

class FuDaiPackageAlertTest : public testsupport::ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    AlertConfig().reload();
    // Both doubles go in before the store is entered, so lookups made while the screen is built
    // already find them.
    goods_ = replace<CatalogueGoods, GoodsManager>(kGoodsManagerPath);
    packages_ = replace<SentPackages, PackageManager>(kPackageManagerPath);
    enterStore();
    // Has to follow enterStore, because controller() returns whichever controller the app has at
    // that moment.
    controller().addComponent(std::make_unique<PackageAlertProtocal>());
  }
  void TearDown() override {
    // The registry is reached through static calls and so outlives the fixture; without the reset,
    // entries would carry over into the next test.
    AlertViewRegistry::reset();
    ScreenFixture::TearDown();
  }
  ControllerBase& controller() { return *app_->getController(); }
  // Opens either kind by view name, with goods 538 as the offer before any draw. The result is
  // null if the view is not of the expected type. Settling first means tests do not start in the
  // middle of the entry animation.
  std::shared_ptr<FuDaiPackageAlertLayer> open(const char* view = "FuDaiPackageAlertLayer") {
    // Wrapped in a string because comparing two char pointers would compare addresses, not text.
    const bool chest = std::string(view) == "HongFuBaoXiangPackageAlertLayer";
    auto dialog = std::dynamic_pointer_cast<FuDaiPackageAlertLayer>(controller().getAlertRootLayer()->openView(
        view, {std::nullopt, {{"alertInfo", chest ? chestRow() : bagRow()}}, goods_->getGoodsWithId(538)}, true));
    settle();
    return dialog;
  }
  std::shared_ptr<FuDaiPackageAlertLayer> openChest() { return open("HongFuBaoXiangPackageAlertLayer"); }
  // Looks for this very instance in the root layer's list. The pointer held by the test keeps a
  // closed dialog alive, so a non-null pointer says nothing about being open.
  bool isOpen(const AlertLayerBasePtr& dialog) {
    const auto& open = controller().getAlertRootLayer()->getAlertArr();
    return std::find(open.begin(), open.end(), dialog) != open.end();
  }
  // Advances in frames of 0.05 s, rounding up to whole frames. The small tolerance absorbs float
  // error in the sum: run(0.3f) makes exactly six steps, not a seventh because t landed just under
  // 0.3.
  static void run(float seconds) {
    for (float t = 0; t < seconds - 1e-4f; t += 0.05f) step(0.05f);
  }

  std::shared_ptr<CatalogueGoods> goods_;
  std::shared_ptr<SentPackages> packages_;
};

// The gold figure counts in 万: whole values without a point, three characters or more smaller.
TEST_F(FuDaiPackageAlertTest, TheGoldFigureCountsInTenThousands) {
  struct Case {
    long long gold;
    std::vector<std::string> images;
    float scale;
  };
  // Each figure is the gold divided by 10000, one image per character. 15000 gives 1.5, and its
  // point counts as a character with its own image, so it is three long and shrinks to 0.68 just
  // like 100. Zero still draws a single 0.
  const std::vector<Case> cases = {
      {50000, {"#fonts_fd_num_5.png"}, 1},
      {1000000, {"#fonts_fd_num_1.png", "#fonts_fd_num_0.png", "#fonts_fd_num_0.png"}, 0.68f},
      {15000, {"#fonts_fd_num_1.png", "#fonts_fd_num_..png", "#fonts_fd_num_5.png"}, 0.68f},
      {0, {"#fonts_fd_num_0.png"}, 1},
  };
  // One dialog takes all the answers in turn, so the digit counts also prove that each figure
  // replaces the last one instead of being added to it.
  auto dialog = open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gold);
    sendMsg(EVENT_RESPONSE_FU_DAI_PACKAGE_OPEN, answer(200, c.gold, 539, 60));
    EXPECT_EQ(FuDaiPackageAlertLayer::digitImages(static_cast<double>(c.gold) / 10000), c.images);
    EXPECT_EQ(dialog->getDigits().size(), c.images.size());
    // The figure zooms in from a larger scale, so its resting scale can only be read after the
    // zoom has run out.
    run(0.3f);
    EXPECT_FLOAT_EQ(dialog->getNumberNode()->getScale(), c.scale);
  }
}

// An open answer shows the figure, the open-again and buy buttons, titles the open-again button
// with the answer's price and puts the draw into the dialog's own goods; the catalogue's record
// keeps its items. A refused answer changes nothing.
TEST_F(FuDaiPackageAlertTest, AnOpenAnswerDrawsIntoTheDialogsOwnGoods) {
  auto dialog = open();
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->getId(), AlertId::kFuDaiPackageALertLayer);
  // Kept for the last check: goods 539 also cost 3, so the title must read the same after the
  // draw.
  const std::string buyTitle = dialog->getPackageBtn()->getTitleForState(kNormalButtonState).value_or("");
  EXPECT_EQ(buyTitle, "<div fontSize=26>   3元\n立即获得</div>");
  testsupport::tap(*dialog->getOpenBtn());
  EXPECT_EQ(packages_->sent, std::vector<std::string>{"open 2"});
  EXPECT_FALSE(dialog->getOpenBtn()->getEnabled());
  // The refused answer carries a complete draw, so only its code can be what keeps the figure and
  // the buttons from appearing.
  sendMsg(EVENT_RESPONSE_FU_DAI_PACKAGE_OPEN, answer(500, 50000, 539, 60));
  EXPECT_FALSE(dialog->getNumberNode());
  EXPECT_FALSE(dialog->getOpenAgainBtn()->isVisible());
  EXPECT_FALSE(dialog->getOpenBtn()->getEnabled());

  sendMsg(EVENT_RESPONSE_FU_DAI_PACKAGE_OPEN, answer(200, 50000, 539, 60));
  run(1);
  testsupport::screenshot("lucky_bag_opened");
  EXPECT_FALSE(dialog->getOpenBtn()->isVisible());
  EXPECT_TRUE(dialog->getOpenAgainBtn()->isVisible());
  EXPECT_TRUE(dialog->getPackageBtn()->isVisible());
  EXPECT_EQ(dialog->getDiamond(), 60);
  EXPECT_EQ(dialog->getOpenAgainBtn()->getTitleForState(kDisabledButtonState).value_or(""),
            FuDaiPackageAlertLayer::openAgainTitle(60, "再开一个"));
  ASSERT_TRUE(dialog->getGoodsData());
  EXPECT_EQ(dialog->getGoodsData()->getId(), 539);
  EXPECT_EQ(dialog->getGoodsData()->getGainGoldCount(false), 50000);
  EXPECT_EQ(dialog->getGoodsData()->getPackageId(), PackageIdConfig::kXingYunFuDai);
  // Shows that the 50000 went into a separate copy. The index operator would insert a null pointer
  // for an unknown id, so this line relies on the dialog having looked 539 up.
  EXPECT_EQ(goods_->records[539]->getGainGoldCount(false), 1) << "the catalogue record is untouched";
  EXPECT_EQ(dialog->getPackageBtn()->getTitleForState(kNormalButtonState).value_or(""), buyTitle);
}

// Too few diamonds for opening again opens the shortage dialog for the difference and leaves the
// button usable; a failed open-again answer leaves it disabled.
TEST_F(FuDaiPackageAlertTest, OpeningAgainNeedsTheAnswersDiamondPrice) {
  auto dialog = open();
  sendMsg(EVENT_RESPONSE_FU_DAI_PACKAGE_OPEN, answer(200, 50000, 539, 60));
  run(0.3f);
  // The answer set the price to 60, so 20 diamonds fall short by 40 and the 100 set later are
  // enough.
  gMgr().getUserManager()->setDiamond(20);
  testsupport::tap(*dialog->getOpenAgainBtn());
  EXPECT_TRUE(controller().getAlertRootLayer()->getAlertLayerWithId(AlertId::kDiamondNotEnough));
  EXPECT_TRUE(dialog->getOpenAgainBtn()->getEnabled());
  controller().getAlertRootLayer()->getAlertLayerWithId(AlertId::kDiamondNotEnough)->hide(false);
  run(0.2f);
  gMgr().getUserManager()->setDiamond(100);
  dialog->getOpenAgainBtn()->setEnabled(true);
  packages_->sent.clear();
  testsupport::tap(*dialog->getOpenAgainBtn());
  EXPECT_EQ(packages_->sent, std::vector<std::string>{"again 2"});
  EXPECT_FALSE(dialog->getOpenAgainBtn()->getEnabled());
  sendMsg(EVENT_RESPONSE_FU_DAI_PACKAGE_OPEN_AGAIN, answer(500, 1000000, 540, 80));
  EXPECT_FALSE(dialog->getOpenAgainBtn()->getEnabled());
  // A good answer after the failed one enables the button again and moves both the price and the
  // goods on.
  sendMsg(EVENT_RESPONSE_FU_DAI_PACKAGE_OPEN_AGAIN, answer(200, 1000000, 540, 80));
  EXPECT_TRUE(dialog->getOpenAgainBtn()->getEnabled());
  EXPECT_EQ(dialog->getDiamond(), 80);
  EXPECT_EQ(dialog->getGoodsData()->getId(), 540);
}

// An open-again answer during the bag's opening starts the opening over and zooms the new figure
// in anew; once the opening ends the bag stays open.
TEST_F(FuDaiPackageAlertTest, AnOpenAgainAnswerRestartsTheOpening) {
  auto dialog = open();
  // The bag uses a single animation node that goes from "close" through "open" to "opened",
  // whereas the chest switches between two nodes.
  EXPECT_EQ(dialog->getAnim()->getPlaying(), "close");
  sendMsg(EVENT_RESPONSE_FU_DAI_PACKAGE_OPEN, answer(200, 50000, 539, 60));
  // Short enough to stop inside the opening, so the next answer interrupts it.
  run(0.2f);
  EXPECT_EQ(dialog->getAnim()->getPlaying(), "open");
  sendMsg(EVENT_RESPONSE_FU_DAI_PACKAGE_OPEN_AGAIN, answer(200, 20000, 540, 70));
  EXPECT_EQ(dialog->getAnim()->getPlaying(), "open");
  // Read with no frame in between, so 5 is the zoom's starting scale; a zoom carried on from the
  // first answer would already be below it.
  EXPECT_FLOAT_EQ(dialog->getNumberNode()->getScale(), 5);
  EXPECT_EQ(dialog->getDigits().size(), 1u);
  run(1);
  EXPECT_EQ(dialog->getAnim()->getPlaying(), "opened");
  EXPECT_FLOAT_EQ(dialog->getNumberNode()->getScale(), 1);
}

// The frame close leads to the confirmation; its left button drops the lucky-bag offer and closes.
TEST_F(FuDaiPackageAlertTest, TheConfirmationsLeftButtonDropsTheOffer) {
  packages_->setFuDaiPackageAlertInfo(pf::Table{{"id", 2}});
  auto dialog = open();
  testsupport::tap(*dialog->getFrame()->getCloseButton());
  run(0.3f);
  // The frame's close button only asks; the dialog stays in the list until the confirmation is
  // answered.
  EXPECT_TRUE(isOpen(dialog));
  auto confirm = std::dynamic_pointer_cast<NormalAlertLayer>(
      controller().getAlertRootLayer()->getAlertLayerWithId(AlertId::kTirggerPackageSecondConfirm));
  ASSERT_TRUE(confirm);
  testsupport::tap(*confirm->getLeftButton());
  run(0.3f);
  EXPECT_FALSE(isOpen(dialog));
  EXPECT_TRUE(packages_->getFuDaiPackageAlertInfo().is_null());
}

// The chest plays its opening before it shows a draw: from the answer until the lid flies open the
// figure is hidden and the buy button disabled (its goods still hold the previous draw); at the
// opening event the figure, the draw and the next price arrive together. An open-again answer
// starts the opening over without a closing step.
TEST_F(FuDaiPackageAlertTest, TheChestShowsADrawWhenItsLidFliesOpen) {
  auto chest = openChest();
  ASSERT_TRUE(chest);
  // The chest has the same alert id as the bag, so a lookup by id cannot tell the two apart.
  EXPECT_EQ(chest->getId(), AlertId::kFuDaiPackageALertLayer);
  EXPECT_TRUE(chest->getCloseAnim()->isPlaying());
  EXPECT_FALSE(chest->getOpenAnim()->isVisible());
  testsupport::tap(*chest->getOpenBtn());
  EXPECT_EQ(packages_->sent, std::vector<std::string>{"chest open 3"});
  sendMsg(EVENT_RESPONSE_FU_DAI_PACKAGE_OPEN, answer(200, 50000, 539, 60));
  EXPECT_TRUE(chest->getOpenBtn()->isVisible()) << "the bag's answer is not the chest's";

  sendMsg(EVENT_RESPONSE_HONG_FU_BAO_XIANG_PACKAGE_OPEN, answer(200, 50000, 539, 60));
  EXPECT_FALSE(chest->getOpenBtn()->isVisible());
  EXPECT_TRUE(chest->getPackageBtn()->isVisible());
  EXPECT_FALSE(chest->getPackageBtn()->getEnabled());
  EXPECT_FALSE(chest->getCloseAnim()->isVisible());
  EXPECT_EQ(chest->getOpenAnim()->getPlaying(), "animation0");
  EXPECT_TRUE(chest->getCloseTip()->isVisible());
  EXPECT_FALSE(chest->getNumberNode());
  // 538 comes from open() and the 50 below from the row's diamondInit. Both still stand although
  // the answer has already brought 539 and 60.
  EXPECT_EQ(chest->getGoodsData()->getId(), 538);
  EXPECT_EQ(chest->getDiamond(), 50);

  run(0.6f);  // past the opening event
  EXPECT_FALSE(chest->getCloseTip()->isVisible());
  EXPECT_TRUE(chest->getOpenTip()->isVisible());
  ASSERT_TRUE(chest->getNumberNode());
  EXPECT_TRUE(chest->getNumberNode()->isVisible());
  EXPECT_TRUE(chest->getPackageBtn()->getEnabled());
  EXPECT_EQ(chest->getDiamond(), 60);
  EXPECT_EQ(chest->getOpenAgainBtn()->getTitleForState(kNormalButtonState).value_or(""),
            FuDaiPackageAlertLayer::openAgainTitle(60, "再开一个"));
  EXPECT_EQ(chest->getGoodsData()->getId(), 539);
  EXPECT_EQ(chest->getGoodsData()->getGainGoldCount(false), 50000);
  EXPECT_EQ(chest->getGoodsData()->getPackageId(), PackageIdConfig::kHongFuBaoXiang);
  EXPECT_EQ(goods_->records[539]->getGainGoldCount(false), 1) << "the catalogue record is untouched";
  run(1);
  EXPECT_EQ(chest->getOpenAnim()->getPlaying(), "animation1");
  testsupport::screenshot("treasure_chest_revealed");

  gMgr().getUserManager()->setDiamond(100);
  testsupport::tap(*chest->getOpenAgainBtn());
  EXPECT_EQ(packages_->sent.back(), "chest again 3");
  sendMsg(EVENT_RESPONSE_HONG_FU_BAO_XIANG_PACKAGE_OPEN_AGAIN, answer(200, 20000, 540, 70));
  EXPECT_EQ(chest->getOpenAnim()->getPlaying(), "animation0");
  // Unlike in the first opening, a figure node already exists here, so it is hidden instead of
  // being absent.
  EXPECT_FALSE(chest->getNumberNode()->isVisible());
  EXPECT_FALSE(chest->getPackageBtn()->getEnabled());
  EXPECT_FALSE(chest->getOpenAgainBtn()->getEnabled());
  EXPECT_EQ(chest->getGoodsData()->getId(), 539);
  run(0.6f);
  EXPECT_TRUE(chest->getNumberNode()->isVisible());
  EXPECT_EQ(chest->getGoodsData()->getId(), 540);
  EXPECT_EQ(chest->getDiamond(), 70);
  EXPECT_TRUE(chest->getPackageBtn()->getEnabled());
}

// Each kind follows only its own pay result: a paid chest order closes the chest, not the bag, and
// a failed one gives the chest's buy button back.
TEST_F(FuDaiPackageAlertTest, EachKindFollowsItsOwnPayResult) {
  auto bag = open();
  auto chest = openChest();
  // The buy button stays disabled until the lid opens, so the chest needs a draw and 0.6 s before
  // it can be tapped.
  sendMsg(EVENT_RESPONSE_HONG_FU_BAO_XIANG_PACKAGE_OPEN, answer(200, 50000, 539, 60));
  run(0.6f);
  testsupport::tap(*chest->getPackageBtn());
  EXPECT_FALSE(chest->getPackageBtn()->getEnabled());
  // Status 0 is the failed payment and 1 the paid one. The failure goes first because the paid
  // result closes the chest.
  sendMsg(EVENT_HONG_FU_BAO_XIANG_PACKAGE_PAY_RESULT, BusPayload(pf::Table{{"data", {{"status", 0}}}}));
  EXPECT_TRUE(chest->getPackageBtn()->getEnabled());
  sendMsg(EVENT_HONG_FU_BAO_XIANG_PACKAGE_PAY_RESULT, BusPayload(pf::Table{{"data", {{"status", 1}}}}));
  run(0.5f);
  EXPECT_FALSE(isOpen(chest));
  EXPECT_TRUE(isOpen(bag));
}

// The chest's confirmation closes the chest but keeps the lucky-bag offer.
TEST_F(FuDaiPackageAlertTest, TheChestsConfirmationKeepsTheBagOffer) {
  packages_->setFuDaiPackageAlertInfo(pf::Table{{"id", 2}});
  auto chest = openChest();
  testsupport::tap(*chest->getFrame()->getCloseButton());
  run(0.3f);
  EXPECT_TRUE(isOpen(chest));
  auto confirm = std::dynamic_pointer_cast<NormalAlertLayer>(
      controller().getAlertRootLayer()->getAlertLayerWithId(AlertId::kTirggerPackageSecondConfirm));
  ASSERT_TRUE(confirm);
  testsupport::tap(*confirm->getLeftButton());
  run(0.3f);
  EXPECT_FALSE(isOpen(chest));
  // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
  EXPECT_EQ(packages_->getFuDaiPackageAlertInfo(), (pf::Table{{"id", 2}}));
}

}  // namespace
}  // namespace mj
