/*
 * Makes up end-of-round records and shows them on the game's own settle screens, next to three
 * result banners. A button builds a fresh record and passes it to openSettle(), or calls
 * openBanner(); both push the layer on the running screen's alert stack and then make this window
 * its target. The layer's clicks and the end of a banner's animation therefore come back to the
 * handlers at the end, which close the layer or, for sharing, only log. The records have no round
 * behind them.
 */
#include "devtools/TestNewSettleLayer.h"

#include <functional>
#include <string>
#include <vector>

#include "platform/base/Random.h"
#include "platform/engine/Director.h"
#include "rules/mahjongLogic/MjAction.h"
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"
#include "services/configs/ButtonIdConfig.h"
#include "services/utils/Log.h"
#include "table/seat/mjGuoBiao/GuoBiaoSeatLocalSettleData.h"
#include "table/seat/mjGuoBiao/GuoBiaoSeatLocalSettlePlayerData.h"
#include "table/seat/mjSiChuan/SiChuanSeatLocalSettleData.h"
#include "table/seat/mjSiChuan/SiChuanSeatLocalSettlePlayerData.h"
#include "ui/uikit/AppContext.h"
#include "ui/uikit/ScreenContext.h"
#include "ui/uikit/AlertRootLayer.h"
#include "ui/uikit/ButtonHelper.h"
#include "ui/views/game/mjGuiYangZhuoJi/GuiYangZhuoJiSettleLayer.h"
#include "ui/views/game/mjGuoBiao/DaZhongSettleLayer.h"
#include "ui/views/game/mjGuoBiao/ErRenSettleLayer.h"
#include "ui/views/game/mjSiChuan/FengKuangXueZhanSettleLayer.h"
#include "ui/views/game/mjSiChuan/XueLiuChengHeSettleLayer.h"
#include "ui/views/game/settle/SeatEndLoseAlertLayer.h"
#include "ui/views/game/settle/SeatEndTieAlertLayer.h"
#include "ui/views/game/settle/SeatEndWinAlertLayer.h"
#include "devtools/TestDeskBackground.h"

namespace mj {

namespace {

// Every sample hand and meld is made of this one tile, since the samples exercise the layout and
// not the rules.
constexpr int kTile = 1;
constexpr const char* kNickname = "名字五个字";
constexpr const char* kFromName = "您";

// Both ends are included, which coin() needs: a draw from 0 to 1 yields 0 or 1.
int drawWhole(int lo, int hi) { return pf::random().next(lo, hi); }
bool coin() { return drawWhole(0, 1) == 1; }
// 1 or -1 with even odds: negative uids make single-play rows.
int drawSign() { return coin() ? 1 : -1; }

// hand(3) gives the tiles 1, 1, 1.
CardDataArr hand(int count) { return CardData::createArr(std::vector<int>(static_cast<std::size_t>(count), kTile)); }
// One pung, plus a kong on request. The own row gets the pung alone and the others get both, so
// both meld widths appear on the screen.
PairDataArr melds(bool withKong) {
  PairDataArr pairs = {PairData::createPeng(kTile)};
  if (withKong) pairs.push_back(PairData::createChowGang(kTile));
  return pairs;
}
// An id the pattern database does not know is skipped, so the list can be shorter than three.
SeatLocalSettlePlayerData::PointDataArr guoBiaoPatterns() {
  SeatLocalSettlePlayerData::PointDataArr patterns;
  for (int id : {1, 2, 3})
    if (auto pattern = GuoBiaoPointDataBase::create(id)) patterns.push_back(pattern);
  return patterns;
}

// The fields every sample row shares.
void fillCommon(SeatLocalSettlePlayerData& row, int uid) {
  row.setUid(uid);
  row.setNickname(kNickname);
  row.setFromName(kFromName);
  row.setIcon("");
}

// One fixed row of the four-player samples; the win state is drawn for each row.
struct FixedRow {
  // The rows are filled by position, so the field order matters: {0, 101, 100000, 1000, 10, false,
  // 13} reads as sex, title, gold change, added gold, win streak, cleared flag and hand size. A
  // new field in the middle shifts every table below.
  int sex, newtitle;
  long long deltaGold, addGold;
  int currentWins;
  bool beClear;
  int handCount;
};

void fillFixed(SeatLocalSettlePlayerData& row, const FixedRow& f) {
  // Drawn apart from the gold, so a row that gains 100000 can still come out as -1, 0 or 1.
  row.setWinStatus(drawWhole(-1, 1));
  row.setSex(f.sex);
  row.setNewtitle(f.newtitle);
  row.setDeltaGold(f.deltaGold);
  row.setAddGold(f.addGold);
  row.setDeltaExp(100);
  row.setAddExp(123);
  row.setCurrentWins(f.currentWins);
  row.setBeClear(f.beClear);
  row.setHandCardDataArr(hand(f.handCount));
  row.setAllPoint(10000);
}

// The four national-standard rows: the own row with one pung, the others with patterns 1 to 3.
SeatLocalSettleData::RowArr daZhongRows(int sign, int zhuoJiCardId, bool guiYang) {
  SeatLocalSettleData::RowArr rows;
  for (int i = 1; i <= 4; ++i) {
    auto row = std::make_shared<GuoBiaoSeatLocalSettlePlayerData>();
    // With sign -1 the uids run -1, -2, -3, -4. The first one equals the sign itself, which the
    // callers also pass to the record as its first argument, so the two must stay in step.
    fillCommon(*row, i * sign);
    const bool own = i == 1;
    // The hand sizes fit the melds: counting each meld as three tiles, 10 plus one pung makes 13,
    // and 8 plus a pung and a kong makes 14.
    fillFixed(*row, own ? FixedRow{0, 101, 100000, 1000, 10, false, 10} : FixedRow{1, 102, -100000, 0, 0, true, 8});
    row->setPairDataArr(melds(!own));
    // The Guiyang score lines need a round for the base and the payers' names; without one they
    // come out empty.
    if (!own) row->setPointDataArr(guiYang ? SeatLocalSettlePlayerData::PointDataArr{} : guoBiaoPatterns());
    row->setDoubleCount(0);
    row->setTaskTimes(0);
    row->setZhuoJiCardId(zhuoJiCardId);
    rows.push_back(row);
  }
  return rows;
}

// Does nothing without a running screen.
void loadTableAtlases() {
  auto screen = app() ? app()->getScreen() : nullptr;
  if (!screen) return;
  screen->addPlist("res/texture/majiang_num.plist");
  screen->addPlist("res/texture/majiang_bg.plist");
}

struct ButtonSpec {
  const char* title;
  int style;
  pf::Vec2 offset;
  std::function<void(TestNewSettleLayer&)> action;
};

}  // namespace

std::shared_ptr<TestNewSettleLayer> TestNewSettleLayer::create() { return TestLayerBase::make<TestNewSettleLayer>(); }

// A two-player record with nearly all figures drawn anew for each press, unlike the four-player
// samples with their fixed rows.
SeatLocalSettleDataPtr TestNewSettleLayer::newErRenSettleData() {
  const int sign = drawSign();
  const int r = drawWhole(-1, 1);
  SeatLocalSettleData::RowArr rows;
  for (int i = 1; i <= 2; ++i) {
    auto row = std::make_shared<GuoBiaoSeatLocalSettlePlayerData>();
    const bool own = i == 1;
    fillCommon(*row, i * sign);
    // The two results mirror each other: 1 for the own row gives -1 for the other, and 0 gives a
    // draw for both.
    row->setWinStatus(own ? r : -r);
    row->setSex(drawWhole(0, 1));
    row->setNewtitle(drawWhole(101, 104));
    row->setDeltaGold(drawWhole(200, 1000));
    row->setAddGold(drawWhole(20, 100));
    row->setDeltaExp(drawWhole(200, 1000));
    row->setAddExp(drawWhole(20, 100));
    row->setCurrentWins(drawWhole(0, 10));
    row->setBeClear(coin());
    row->setHandCardDataArr(hand(own ? 10 : 8));
    row->setPairDataArr(melds(!own));
    if (!own) row->setPointDataArr(guoBiaoPatterns());
    row->setAllPoint(drawWhole(20, 100));
    row->setDoubleCount(drawWhole(1, 5));
    row->setTaskTimes(drawWhole(0, 5));
    rows.push_back(row);
  }
  return std::make_shared<GuoBiaoSeatLocalSettleData>(sign, nullptr, 0, rows);
}

SeatLocalSettleDataPtr TestNewSettleLayer::newDaZhongSettleData() {
  const int sign = drawSign();
  return std::make_shared<GuoBiaoSeatLocalSettleData>(sign, nullptr, 0, daZhongRows(sign, 0, false));
}

SeatLocalSettleDataPtr TestNewSettleLayer::newGuiYangZhuoJiSettleData() {
  // As the record is an argument of openSettle(), this runs before the settle screen is built, so
  // the atlases are already there.
  loadTableAtlases();
  const int sign = drawSign();
  return std::make_shared<GuoBiaoSeatLocalSettleData>(sign, nullptr, 0, daZhongRows(sign, kTile, true));
}

SeatLocalSettleDataPtr TestNewSettleLayer::newXueLiuChengHeSettleData() {
  const int sign = drawSign();
  const std::vector<FixedRow> fixed = {{0, 101, 100000, 1000, 10, false, 13},
                                       {1, 102, -100000, 0, 0, true, 13},
                                       {0, 104, 100000, 1000, 10, false, 14},
                                       {1, 201, -100000, 0, 0, true, 13}};
  // The number of settle lines for each row, in row order. The second row has none and the fourth
  // has six, so an empty list and a longer one are both shown. The lines themselves keep their
  // default values.
  const std::vector<int> emptyLines = {3, 0, 3, 6};
  SeatLocalSettleData::RowArr rows;
  for (int i = 1; i <= 4; ++i) {
    auto row = std::make_shared<SiChuanSeatLocalSettlePlayerData>();
    fillCommon(*row, i * sign);
    fillFixed(*row, fixed[static_cast<std::size_t>(i - 1)]);
    std::vector<SiChuanRealTimeSettlePlayerDataPtr> lines;
    for (int k = 0; k < emptyLines[static_cast<std::size_t>(i - 1)]; ++k)
      lines.push_back(std::make_shared<SiChuanRealTimeSettlePlayerData>());
    row->setRealTimeSettleArr(lines);
    row->setDoubleCount(1);
    row->setTaskTimes(1);
    rows.push_back(row);
  }
  return std::make_shared<SiChuanSeatLocalSettleData>(sign, nullptr, 0, rows);
}

// Both Sichuan screens take the same kind of record, and each call builds a new one with its own
// sign and win states.
SeatLocalSettleDataPtr TestNewSettleLayer::newFengKuangXueZhanSettleData() { return newXueLiuChengHeSettleData(); }

void TestNewSettleLayer::buildContent() {
  TestDeskBackground::addTo(*this);
  const pf::Size screen = pf::Director::getInstance().getWinSize();
  // The offsets count from the middle of the screen. The record is built inside each action, so it
  // is drawn at the click and pressing a button again gives new values. The word template is
  // needed because the type of w is deduced.
  const std::vector<ButtonSpec> buttons = {
      {"胜利动画", kNewYellowButton, {-300, 200}, [](auto& w) { w.template openBanner<SeatEndWinAlertLayer>(); }},
      {"失败动画", kNewOrangeButton, {0, 200}, [](auto& w) { w.template openBanner<SeatEndLoseAlertLayer>(); }},
      {"平局动画", kNewOrangeButton, {300, 200}, [](auto& w) { w.template openBanner<SeatEndTieAlertLayer>(); }},
      {"二人麻将", kNewYellowButton, {-150, 100},
       [](auto& w) { w.template openSettle<ErRenSettleLayer>(newErRenSettleData()); }},
      {"大众麻将", kNewYellowButton, {150, 100},
       [](auto& w) { w.template openSettle<DaZhongSettleLayer>(newDaZhongSettleData()); }},
      {"血流成河", kNewYellowButton, {-150, 0},
       [](auto& w) { w.template openSettle<XueLiuChengHeSettleLayer>(newXueLiuChengHeSettleData()); }},
      {"疯狂血战", kNewYellowButton, {150, 0},
       [](auto& w) { w.template openSettle<FengKuangXueZhanSettleLayer>(newFengKuangXueZhanSettleData()); }},
      {"贵阳捉鸡", kNewYellowButton, {-150, -100},
       [](auto& w) { w.template openSettle<GuiYangZhuoJiSettleLayer>(newGuiYangZhuoJiSettleData()); }},
  };
  std::weak_ptr<TestNewSettleLayer> weak = std::static_pointer_cast<TestNewSettleLayer>(shared_from_this());
  for (const ButtonSpec& spec : buttons) {
    auto button = ButtonHelper::createButtonWithType(spec.style, spec.title);
    if (!button) continue;
    button->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    button->setPosition(screen.width / 2 + spec.offset.x, screen.height / 2 + spec.offset.y);
    // The list of specs ends with this method, so the handler keeps its own copy of the action.
    auto action = spec.action;
    button->setClickedListener([weak, action](VKButton&, bool) {
      if (auto self = weak.lock()) action(*self);
    });
    addChild(button, 2);
  }
}

// Builds a settle screen of the given type for the record. Without a running screen it is still
// built and given its target, but not pushed.
template <class Screen>
void TestNewSettleLayer::openSettle(const SeatLocalSettleDataPtr& record) {
  // The record travels as an object: no card class and no caught-chicken tile in the parameters.
  auto screen = SettleLayer::create<Screen>(pf::Table::object(), record);
  auto running = app() ? app()->getScreen() : nullptr;
  if (auto alerts = running ? running->getAlertRootLayer() : nullptr) alerts->pushAlertLayer(screen);
  // The push made the controller the target; the window takes its place afterwards.
  screen->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
}

template <class Banner>
void TestNewSettleLayer::openBanner() {
  auto banner = SeatEndAlertLayerBase::create<Banner>();
  auto screen = app() ? app()->getScreen() : nullptr;
  if (auto alerts = screen ? screen->getAlertRootLayer() : nullptr) alerts->pushAlertLayer(banner);
  banner->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  // Played last, once the target is in place, because the end of the animation is reported to
  // settleEndAnimateDidFinished().
  banner->play();
}

void TestNewSettleLayer::settleLayerDidClickedShare(SettleLayer&) {
  print_app("TestNewSettleLayer:settleLayerDidClickedShare");
}

void TestNewSettleLayer::settleLayerDidClickedContinue(SettleLayer& screen) {
  print_app("TestNewSettleLayer:settleLayerDidClickedContinue");
  screen.hide(true);
}

// Back closes the screen just as continue does, so the log shows the continue line for both.
void TestNewSettleLayer::settleLayerDidClickedBack(SettleLayer& screen) {
  settleLayerDidClickedContinue(screen);
}

// A banner needs no click to go away: it is hidden as soon as its animation ends.
void TestNewSettleLayer::settleEndAnimateDidFinished(SeatEndAlertLayerBase& banner) {
  print_app("TestNewSettleLayer:settleEndAnimateDidFinished");
  banner.hide(false);
}

}  // namespace mj
