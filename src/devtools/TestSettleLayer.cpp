/*
 * Lays out nine buttons in a three by three grid: six open settlement previews and three play end
 * banners. A preview tap builds a fixed record for the chosen result, waits for the show delay,
 * then creates the matching screen with that record and this window as its target. Banners are
 * attached at once and log a line when they call back. Delayed work and taps reach the window
 * through weak pointers, so closing it cancels what is still pending.
 */
#include "devtools/TestSettleLayer.h"

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Director.h"
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"
#include "rules/mjSiChuan/SiChuanPointDataBase.h"
#include "services/configs/ButtonIdConfig.h"
#include "services/configs/IdConfig.h"
#include "services/configs/ImageResConfig.h"
#include "services/utils/Log.h"
#include "services/utils/NodeHelpers.h"
#include "table/seat/mjGuoBiao/GuoBiaoSeatLocalSettleData.h"
#include "table/seat/mjGuoBiao/GuoBiaoSeatLocalSettlePlayerData.h"
#include "table/seat/mjSiChuan/SiChuanSeatLocalSettleData.h"
#include "table/seat/mjSiChuan/SiChuanSeatLocalSettlePlayerData.h"
#include "ui/uikit/ViewRegistry.h"
#include "ui/uikit/ButtonHelper.h"
#include "ui/views/game/mjGuoBiao/DaZhongSettleLayer.h"
#include "ui/views/game/mjSiChuan/XueLiuChengHeSettleLayer.h"
#include "ui/views/game/table/SeatEndAnimateNode.h"
#include "devtools/TestDeskBackground.h"

namespace mj {

namespace {

constexpr int kSampleTile = 3;
constexpr long long kSampleGold = 12345;

int statusOf(TestSettleLayer::Result result) {
  switch (result) {
    case TestSettleLayer::Result::Win: return kWinStatus;
    case TestSettleLayer::Result::Lose: return kLoseStatus;
    default: return kTieStatus;
  }
}

// Repeats one tile value: sampleTiles(8) is eight tiles of value 3. The hands are there to be
// displayed, not to be legal ones.
CardDataArr sampleTiles(int count) { return CardData::createArr(std::vector<int>(static_cast<std::size_t>(count), kSampleTile)); }

// The chow 1-2-3 claimed on tile 3 and the pung of tile 2.
PairDataArr sampleMelds() { return {PairData::createChow(2, kSampleTile), PairData::createPeng(2)}; }

// The offset is measured from the screen centre, and the action receives the window at the tap
// instead of capturing it.
struct ButtonSpec {
  const char* title;
  int style;
  pf::Vec2 offset;
  std::function<void(TestSettleLayer&)> action;
};

}  // namespace

std::shared_ptr<TestSettleLayer> TestSettleLayer::create() { return TestLayerBase::make<TestSettleLayer>(); }

// One line of the winner (uid 1) paid by uid 2, and the payer's line; the own uid picks the side:
// 1 wins, 2 loses, 3 watches a draw.
SeatLocalSettleDataPtr TestSettleLayer::newGuoBiaoSample(Result result) {
  const int status = statusOf(result);
  SeatLocalSettleData::RowArr rows;
  // Indexed by uid - 1: uid 1 gets +12345 and uid 2 gets -12345, for a tie as well.
  const std::vector<long long> gold = {kSampleGold, -kSampleGold};
  for (int uid = 1; uid <= 2; ++uid) {
    auto row = std::make_shared<GuoBiaoSeatLocalSettlePlayerData>();
    row->setUid(uid);
    row->setNickname("玩家" + std::to_string(uid));
    row->setDeltaGold(gold[static_cast<std::size_t>(uid - 1)]);
    // Win and Lose give the same statuses here, uid 1 winning and uid 2 losing. What separates
    // them is the own uid chosen below: for Lose it is 2, whose line carries -12345.
    row->setWinStatus(status == kTieStatus ? kTieStatus : (uid == 1 ? kWinStatus : kLoseStatus));
    row->setHandCardDataArr(sampleTiles(8));
    row->setPairDataArr(sampleMelds());
    // Only the winner's line carries points, multiplier, task count and patterns. In a tie uid 1
    // still gets them, with a multiplier of 1 as for Lose.
    if (uid == 1) {
      row->setAllPoint(22);
      row->setDoubleCount(result == Result::Win ? 4 : 1);
      row->setTaskTimes(1);
      // Held as the common base type, because the win takes its pattern from one rule set and the
      // other results from another.
      std::shared_ptr<PointDataBase> pattern;
      if (result == Result::Win) pattern = GuoBiaoPointDataBase::create(1);
      else pattern = SiChuanPointDataBase::create(1001);
      SeatLocalSettlePlayerData::PointDataArr patterns;
      // A pattern that could not be created leaves the list empty rather than holding a null
      // entry.
      if (pattern) patterns.push_back(pattern);
      row->setPointDataArr(patterns);
    }
    rows.push_back(row);
  }
  // For a tie the own uid is 3, which matches neither line.
  const int selfUid = result == Result::Win ? 1 : (result == Result::Lose ? 2 : 3);
  return std::make_shared<GuoBiaoSeatLocalSettleData>(selfUid, nullptr, 0, rows);
}

// The win seats four players (the own row with 18 won tiles); the other two only the own line.
SeatLocalSettleDataPtr TestSettleLayer::newSiChuanSample(Result result) {
  struct Player {
    const char* nickname;
    int sex;
  };
  std::vector<Player> players = {{"xxx1", 1}};
  // The list's length decides the number of lines: four for Win, otherwise the single own line.
  if (result == Result::Win) players = {{"xxx1", 1}, {"xxx1", 1}, {"xxx1xxx1xxx1xxx1", 0}, {"xxx1", 0}};
  SeatLocalSettleData::RowArr rows;
  for (std::size_t i = 0; i < players.size(); ++i) {
    auto row = std::make_shared<SiChuanSeatLocalSettlePlayerData>();
    // Uids run from 1 in list order, so the first entry is always the own uid 1 passed to the
    // record below.
    row->setUid(static_cast<int>(i) + 1);
    row->setNickname(players[i].nickname);
    row->setSex(players[i].sex);
    if (i == 0) {
      row->setWinStatus(statusOf(result));
      row->setHandCardDataArr(sampleTiles(7));
      row->setPairDataArr(sampleMelds());
      if (result == Result::Win) row->setWinCardDataArr(sampleTiles(18));
    } else {
      // The other three players lose, and they get no hand, melds or won tiles.
      row->setWinStatus(kLoseStatus);
    }
    rows.push_back(row);
  }
  return std::make_shared<SiChuanSeatLocalSettleData>(1, nullptr, 0, rows);
}

void TestSettleLayer::buildContent() {
  TestDeskBackground::addTo(*this);
  const pf::Size screen = pf::Director::getInstance().getWinSize();
  // The lambdas are written inside a member function, which lets them call the private openPreview
  // and playBanner. Their parameter is auto, so the template keyword is needed before openPreview.
  // The sample is built anew at each tap, not when the list is made.
  const std::vector<ButtonSpec> buttons = {
      {"胜利（四川）", kNewYellowButton, {-300, 100},
       [](auto& w) { w.template openPreview<XueLiuChengHeSettleLayer>(newSiChuanSample(Result::Win)); }},
      {"失败（四川）", kNewOrangeButton, {0, 100},
       [](auto& w) { w.template openPreview<XueLiuChengHeSettleLayer>(newSiChuanSample(Result::Lose)); }},
      {"平局（四川）", kNewOrangeButton, {300, 100},
       [](auto& w) { w.template openPreview<XueLiuChengHeSettleLayer>(newSiChuanSample(Result::Tie)); }},
      {"胜   利", kNewYellowButton, {-300, 0},
       [](auto& w) { w.template openPreview<DaZhongSettleLayer>(newGuoBiaoSample(Result::Win)); }},
      {"失   败", kNewOrangeButton, {0, 0},
       [](auto& w) { w.template openPreview<DaZhongSettleLayer>(newGuoBiaoSample(Result::Lose)); }},
      {"平    局", kNewOrangeButton, {300, 0},
       [](auto& w) { w.template openPreview<DaZhongSettleLayer>(newGuoBiaoSample(Result::Tie)); }},
      {"清   空", kNewOrangeButton, {-300, -100},
       [](auto& w) { w.playBanner(ImageResConfig::TABLE_FONTS_QINGKONG_PNG, "did clear animate"); }},
      {"流   局", kNewOrangeButton, {0, -100},
       [](auto& w) { w.playBanner(ImageResConfig::TABLE_FONTS_LIUJU_PNG, "did flow animate"); }},
      {"牌局结束", kNewOrangeButton, {300, -100},
       [](auto& w) { w.playBanner(ImageResConfig::TABLE_FONTS_PAIJUJIESHU_PNG, "did seat end animate"); }},
  };
  std::weak_ptr<TestSettleLayer> weak = std::static_pointer_cast<TestSettleLayer>(shared_from_this());
  for (const ButtonSpec& spec : buttons) {
    auto button = ButtonHelper::createButtonWithType(spec.style, spec.title);
    // A style that yields no button is skipped, and the rest of the grid keeps its places.
    if (!button) continue;
    button->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    button->setPosition(screen.width / 2 + spec.offset.x, screen.height / 2 + spec.offset.y);
    // The list is destroyed when this method returns, so the listener must own a copy of the
    // action; a reference to spec would dangle.
    auto action = spec.action;
    button->setClickedListener([weak, action](VKButton&, bool) {
      if (auto self = weak.lock()) action(*self);
    });
    // Order 2 keeps the buttons beneath previews and banners, which are added at kPreviewZ, 10.
    addChild(button, 2);
  }
}

void TestSettleLayer::playBanner(const char* image, const char* finishLine) {
  // The cast is unchecked: the view registered under kViewName must really be a
  // SeatEndAnimateNode.
  auto banner = std::static_pointer_cast<SeatEndAnimateNode>(
      ViewRegistry::createView(SeatEndAnimateNode::kViewName, {pf::Table{{"image", image}}}));
  const std::string line = finishLine;
  // The callback runs after this method has returned, so it owns its copy of the text. Passing
  // that through "%s" keeps a percent sign in it from being read as a format.
  banner->setCallBack([line](SeatEndAnimateNode&) { print_app("%s", line.c_str()); });
  addChild(banner, kPreviewZ);
}

// The body can stay in this file because the button actions above are its only users; a use from
// another source file would need it in the header.
template <class Screen>
void TestSettleLayer::openPreview(const SeatLocalSettleDataPtr& record) {
  // The screen flies its cards in as it is built, so it is built when it is due.
  std::weak_ptr<TestSettleLayer> weak = std::static_pointer_cast<TestSettleLayer>(shared_from_this());
  NodeHelpers::performWithDelay(*this, [weak, record] {
    // The window may be closed during the 0.5 s wait; the lock then fails and no screen is built.
    auto self = weak.lock();
    if (!self) return;
    auto screen = SettleLayer::create<Screen>(pf::Table::object(), record);
    // Target and parent are both set before show, so the screen is attached and has this window to
    // answer its continue and back taps.
    screen->setTarget(std::dynamic_pointer_cast<ViewTarget>(self));
    self->addChild(screen, kPreviewZ);
    screen->show();
  }, kShowDelay);
}

}  // namespace mj
