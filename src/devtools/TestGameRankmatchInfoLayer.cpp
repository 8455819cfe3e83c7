/*
 * Shows sample rank-match records in a one-column grid to check how the panel draws them. The
 * records live in one static list that cases() fills on first use and forgetCases() empties.
 * buildContent sizes the grid from that list, and the grid then asks gridCellAtIndex for each row,
 * which reads the same list again.
 */
#include "devtools/TestGameRankmatchInfoLayer.h"

#include <algorithm>

#include "platform/engine/Director.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Text.h"
#include "services/configs/ImageResConfig.h"
#include "services/utils/VKTime.h"
#include "ui/uikit/ViewRegistry.h"
#include "ui/views/game/table/GameRankmatchInfoNode.h"

namespace mj {

namespace {

// An empty optional means not built yet, which is different from a built list without records. As
// a function-local static it is created on first call and shared by every instance of the layer.
std::optional<std::vector<pf::Table>>& builtCases() {
  static std::optional<std::vector<pf::Table>> list;
  return list;
}

}  // namespace

const std::vector<pf::Table>& TestGameRankmatchInfoLayer::cases() {
  std::optional<std::vector<pf::Table>>& list = builtCases();
  if (!list) {
    const std::int64_t now = VKTime::GetCurrentTime();
    // The match began 10 before the clock reading and ends 100 after it, so it is running when
    // built, as its caption says. Its sign-up halls contain kHallId, the hall each panel is given
    // in gridCellAtIndex. A record added here gets its own row without further changes.
    list = std::vector<pf::Table>{pf::Table{{"matchName", "赢话费"},
                                            {"name", "报名当前玩法，已开始，冠军"},
                                            {"rank", 1},
                                            {"value", 200},
                                            {"previousRank", 1},
                                            {"previousValue", 200},
                                            {"valueFormat", "胜%s局"},
                                            {"signupHallIds", {kHallId}},
                                            {"startTimestamp", now - 10},
                                            {"endTimestamp", now + 100}}};
  }
  return *list;
}

// Destroys the list, so a reference obtained from cases() earlier must not be used afterwards.
void TestGameRankmatchInfoLayer::forgetCases() { builtCases().reset(); }

void TestGameRankmatchInfoLayer::buildContent() {
  const pf::Size screen = pf::Director::getInstance().getWinSize();
  auto background = pf::Sprite::create(ImageResConfig::TABLE_BG_V4_JPG);
  background->setPosition(screen.width / 2, screen.height / 2);
  addChild(background, 1);
  grid_ = std::static_pointer_cast<GridViewLayer>(ViewRegistry::createView(GridViewLayer::kViewName));
  grid_->setColumn(1);
  grid_->setCellSize(pf::Size(screen.width, kCellHeight));
  grid_->setCellPaddingSize(pf::Size(0, 0));
  grid_->setViewPaddingRect(pf::Rect(0, 0, 0, 0));
  grid_->setIsFillTopDown(true);
  grid_->setIsFillLeftRight(true);
  grid_->setAutoEnableScroll(true);
  grid_->setContentSize(screen);
  grid_->setPosition(0, 0);
  grid_->setCellNumber(static_cast<int>(cases().size()));
  addChild(grid_, 2);
  // The target supplies the cells, so it is set before reloadView, as are the cell count and
  // sizes.
  grid_->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  grid_->reloadView(std::nullopt, false);
}

pf::NodePtr TestGameRankmatchInfoLayer::gridCellAtIndex(GridViewLayer&, int index) {
  const pf::Size screen = pf::Director::getInstance().getWinSize();
  // Grid indices start at 1 and the vector's at 0: index 1 reads record 0, and 0 or anything above
  // the count gives no cell.
  if (index < 1 || index > static_cast<int>(cases().size())) return nullptr;
  const pf::Table& record = cases()[static_cast<std::size_t>(index - 1)];
  auto cell = std::make_shared<pf::Node>();
  cell->setContentSize(pf::Size(screen.width, kCellHeight));
  auto panel = std::dynamic_pointer_cast<GameRankmatchInfoNode>(ViewRegistry::createView(GameRankmatchInfoNode::kViewName));
  // Without a panel the row still returns a blank cell of full size.
  if (!panel) return cell;
  panel->setAnchorPoint(pf::Vec2(0, 0));
  panel->setPosition(0, 0);
  panel->setHallId(kHallId);
  panel->resetData(record);
  cell->addChild(panel);
  auto caption = pf::Text::create(record.value("name", std::string()), "", 24);
  caption->setTextColor(pf::Color4B(0, 0, 0, 255));
  caption->setAnchorPoint(pf::Vec2(0, 0.5f));
  // The panel is wider than the caption's place at 170 points: the caption keeps clear of it.
  caption->setPosition(std::max(kCaptionLeft, GameRankmatchInfoNode::kWidth + kCaptionGap), kCellHeight / 2);
  cell->addChild(caption);
  return cell;
}

}  // namespace mj
