// Equipment put on through the table's equipment button, mid-round at an online gold table over the
// loopback server: the cloth and the tile backs change on screen at once, and nothing else does.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "support/hall/HallPictures.h"
#include "platform/render/TextureCache.h"
#include "services/configs/AlertIdConfig.h"
#include "services/configs/EquipPartIdConfig.h"
#include "services/network/BuildConfig.h"
#include "services/network/DownloadManager.h"
#include "services/configs/ItemIdConfig.h"
#include "support/hall/LoopbackGoldHall.h"
#include "support/hall/LoopbackPrivateRoomService.h"
#include "support/hall/LoopbackWallet.h"
#include "support/PollUntil.h"
#include "support/TempDir.h"
#include "table/games/gameOnline/GameOnlineManager.h"
#include "ui/controllers/OwnSeatPlay.h"
#include "ui/views/bag/BagScreenFixture.h"
#include "ui/views/bag/EquipInfoAlertLayer.h"
#include "ui/views/bag/EquipPickerLayer.h"
#include "ui/views/game/GameBackgroundLayer.h"
#include "ui/views/game/TableTipLayer.h"
#include "ui/views/game/TableTipNode.h"
#include "ui/views/game/seat/CardNode.h"
#include "ui/views/game/table/GameManagerPlayerLayer.h"
#include "ui/uikit/MarqueeBox.h"
#include "ui/views/game/table/GameOnlineUiLayer.h"

namespace mj::fixture {
namespace {

constexpr int kRedCloth = 3405;
constexpr int kBlueBack = 3501;

// Boxes on the screen picture: x to the right, y down from the top, as the picture's rows run.
struct PixelBox {
  int left, top, right, bottom;
  bool contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};

// The node's box on the picture through all four corners, so that turned tiles are covered too.
PixelBox pixelBox(const pf::Node& node, int imageHeight) {
  const pf::Size size = node.getContentSize();
  float left = 1e9f, right = -1e9f, low = 1e9f, high = -1e9f;
  for (const pf::Vec2 corner : {pf::Vec2(0, 0), pf::Vec2(size.width, 0), pf::Vec2(0, size.height), pf::Vec2(size.width, size.height)}) {
    const pf::Vec2 p = node.convertToWorldSpace(corner);
    left = std::min(left, p.x), right = std::max(right, p.x), low = std::min(low, p.y), high = std::max(high, p.y);
  }
  return {static_cast<int>(std::floor(left)), imageHeight - static_cast<int>(std::ceil(high)),
          static_cast<int>(std::ceil(right)) + 1, imageHeight - static_cast<int>(std::floor(low)) + 1};
}

PixelBox unite(const PixelBox& a, const PixelBox& b) {
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

// A node's box with every picture drawn in it (a tile's back, a glow, may reach past its size).
PixelBox drawnBox(const pf::Node& node, int imageHeight) {
  PixelBox box = pixelBox(node, imageHeight);
  for (const auto& child : node.getChildren()) {
    if (child->isVisible()) box = unite(box, drawnBox(*child, imageHeight));
  }
  return box;
}

bool shownOnScreen(const pf::Node& node) {
  for (const pf::Node* n = &node; n; n = n->getParent()) {
    if (!n->isVisible()) return false;
  }
  return true;
}

// The tiles a side shows.
void collectTiles(const pf::Node& node, std::vector<const CardNode*>& out) {
  if (!node.isVisible()) return;
  if (auto* tile = dynamic_cast<const CardNode*>(&node); tile && shownOnScreen(*tile) && tile->getCardData()) {
    out.push_back(tile);
  }
  for (const auto& child : node.getChildren()) collectTiles(*child, out);
}

// The pixels where two pictures of one size differ.
std::vector<std::pair<int, int>> changedPixels(const pf::Image& a, const pf::Image& b) {
  std::vector<std::pair<int, int>> changed;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (!(a.pixel(x, y) == b.pixel(x, y))) changed.emplace_back(x, y);
  return changed;
}

bool inAny(const std::vector<PixelBox>& boxes, int x, int y) {
  return std::any_of(boxes.begin(), boxes.end(), [&](const PixelBox& box) { return box.contains(x, y); });
}

// Logged in with a red cloth and a blue tile back in the bag, the own seat at room 2023's gold table
// of the local hall with three other players, its turn to let go of its drawn tile. The cloths come from the icon
// server's pictures, which the loopback server serves.
class TableEquipmentTest : public BagScreenFixture {
 protected:
  void SetUp() override {
    BagScreenFixture::SetUp();
    const HallPictures pictures;
    ASSERT_EQ(pictures.write(pictureDir_.path()), std::vector<std::string>{});
    server->servePictures(pictureDir_.path());
    buildConfig().IconBaseUrl = "http://127.0.0.1:" + std::to_string(server->httpPort()) + "/qymj/res/";
    DownloadManager::reset();
    rooms_ = std::make_unique<testsupport::LoopbackPrivateRoomService>(*server);
    wallet_ = std::make_unique<testsupport::LoopbackWallet>(*server, *script, *rooms_);
    gold_ = std::make_unique<testsupport::LoopbackGoldHall>(*server, *wallet_, [](int) { return std::string("雀友"); });
    script->setCount(kOwn, ItemId::kGold, 50000);
    script->setCount(kOwn, kRedCloth, 1);
    script->setCount(kOwn, kBlueBack, 1);
  }
  void TearDown() override {
    gold_.reset();
    wallet_.reset();
    rooms_.reset();
    BagScreenFixture::TearDown();
  }

  void playUntilTheOwnTurn() {
    ASSERT_NO_FATAL_FAILURE(logInAt(5));
    auto online = gMgr().getGameOnlineManager();
    ASSERT_TRUE(online->enterRoomWithId(202, 2023, false).has_value());
    ASSERT_TRUE(app_->enterScene("GameOnlineScene", std::nullopt, "", 0));
    frames(0.5);
    ASSERT_TRUE(online->startGame());
    ASSERT_TRUE(framesUntil([] { return OwnSeatPlay::round() != nullptr; }));
    ASSERT_TRUE(framesUntil([] { return OwnSeatPlay::mayDiscard(kOwn); }, 3000)) << "the deal is over";
    frames(0.5);
  }
  static GameRootLayerBase& table() { return *OwnSeatPlay::controller()->getTableRootLayer(); }
  static AlertRootLayer& tableAlerts() { return *OwnSeatPlay::controller()->getAlertRootLayer(); }
  template <class Dialog>
  static std::shared_ptr<Dialog> openOnTable(int alertId) {
    return std::dynamic_pointer_cast<Dialog>(tableAlerts().getAlertLayerWithId(alertId));
  }

  // Through the table's equipment button: the slot's picker, the item's cell, the server's answer;
  // the open dialog shows what is worn then.
  void putOn(int partId, int itemId) {
    ASSERT_NO_FATAL_FAILURE(pickInSlot(
        partId, [&](const BagItemCell& c) { return c.getData() && c.getData()->getId() == itemId; }, "responseInstallEquip"));
    const auto& worn = openOnTable<EquipInfoAlertLayer>(AlertId::kEquipInfo)->getEquipNode()->getEquipCellDict().at(partId)->getData();
    ASSERT_NE(worn, nullptr);
    EXPECT_EQ(worn->getItemData()->getId(), itemId);
    closeEquipDialog();
  }
  // The same road to the picker's take-off cell.
  void takeOff(int partId) {
    ASSERT_NO_FATAL_FAILURE(pickInSlot(partId, [](const BagItemCell& c) { return c.getIsUninstall(); }, "responseUninstallEquip"));
    EXPECT_EQ(openOnTable<EquipInfoAlertLayer>(AlertId::kEquipInfo)->getEquipNode()->getEquipCellDict().at(partId)->getData(),
              nullptr);
    closeEquipDialog();
  }
  void pickInSlot(int partId, const std::function<bool(const BagItemCell&)>& wanted, const char* answer) {
    auto& overlay = dynamic_cast<GameOnlineUiLayer&>(*table().getUiLayer());
    ASSERT_NE(overlay.getEquipButton(), nullptr);
    testsupport::tap(*overlay.getEquipButton());
    frames(0.3);
    auto dialog = openOnTable<EquipInfoAlertLayer>(AlertId::kEquipInfo);
    ASSERT_NE(dialog, nullptr);
    testsupport::tap(*dialog->getEquipNode()->getEquipCellDict().at(partId));
    frames(0.3);
    auto picker = openOnTable<EquipPickerLayer>(AlertId::kEquipPicker);
    ASSERT_NE(picker, nullptr);
    const auto& cells = picker->getCellArr();
    const auto cell = std::find_if(cells.begin(), cells.end(), [&](const BagItemCellPtr& c) { return wanted(*c); });
    ASSERT_NE(cell, cells.end()) << "the picker of slot " << partId << " offers the cell";
    testsupport::BusRecorder answered({answer});
    testsupport::tap(**cell);
    ASSERT_TRUE(framesUntil([&] { return !answered.events.empty(); }));
    frames(0.1);
  }
  void closeEquipDialog() {
    openOnTable<EquipInfoAlertLayer>(AlertId::kEquipInfo)->hide(false);
    frames(0.3);
  }
  // Frames until the cloth shows the downloaded picture (true), or the bundled one (false).
  bool clothShows(bool downloaded) {
    auto cloth = std::dynamic_pointer_cast<GameBackgroundLayer>(table().getBackgroundLayer());
    const NetImage& image = *cloth->getDeskImage();
    const auto bundled = image.getDefaultSpriteFrame()->getTexture();
    return testsupport::pollUntil(
        [&] { return image.getSprite() && (image.getSprite()->getTexture() != bundled) == downloaded; },
        [&] {
          server->poll(1);
          pf::TextureCache::getInstance().waitForAsyncLoads();
          frame(1.0f / 64);
        });
  }
  // The tiles each seated side shows, by direction.
  static std::map<int, std::vector<const CardNode*>> tilesBySide() {
    std::map<int, std::vector<const CardNode*>> sides;
    for (const auto& hand : OwnSeatPlay::round()->getPlayerCardsDataArr()) {
      const int direction = hand->getDirection();
      collectTiles(*OwnSeatPlay::seatLayer().getPlayerCardsNode(direction), sides[direction]);
    }
    return sides;
  }
  static std::vector<PixelBox> boxesOf(const std::vector<const CardNode*>& tiles, int imageHeight) {
    std::vector<PixelBox> boxes;
    for (const CardNode* tile : tiles) boxes.push_back(drawnBox(*tile, imageHeight));
    return boxes;
  }
  // The pixels of the boxes that nothing moving may cover.
  std::size_t stillPixels(const std::vector<PixelBox>& boxes) const {
    std::size_t count = 0;
    for (const PixelBox& box : boxes)
      for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x) count += !inAny(moving_, x, y);
    return count;
  }
  // What moves on its own while the table waits for the own discard: the turn timer, the
  // breathing turn mark on the heads, the marquee, a sliding table tip and the clock, which shows
  // the machine's time and turns its minute whenever it comes. Kept for every picture.
  void noteMovingParts(int imageHeight) {
    auto& overlay = *table().getUiLayer();
    if (const auto& clock = overlay.getTimeNode()) moving_.push_back(drawnBox(*clock, imageHeight));
    auto& players = *overlay.getPlayerLayer();
    for (int direction : players.getDirectionList()) {
      if (auto head = players.getHeadNode(direction)) moving_.push_back(drawnBox(*head, imageHeight));
    }
    moving_.push_back(drawnBox(*OwnSeatPlay::seatLayer().getCenterNode(), imageHeight));
    if (const auto& marquee = table().getMarqueeBox()) moving_.push_back(drawnBox(*marquee, imageHeight));
    const auto& tip = OwnSeatPlay::controller()->getTableTipLayer()->getTipNode();
    if (tip && shownOnScreen(*tip)) moving_.push_back(drawnBox(*tip, imageHeight));
  }
  pf::Image shoot(const std::string& name) {
    pf::Image picture = testsupport::screenshot(name);
    noteMovingParts(picture.height());
    return picture;
  }

  testsupport::TempDir pictureDir_;
  std::unique_ptr<testsupport::LoopbackPrivateRoomService> rooms_;
  std::unique_ptr<testsupport::LoopbackWallet> wallet_;
  std::unique_ptr<testsupport::LoopbackGoldHall> gold_;
  std::vector<PixelBox> moving_;
};

TEST_F(TableEquipmentTest, AClothAndATileBackPutOnMidRoundShowAtOnceNothingElseChangesAndTheClothComesOffAgain) {
  ASSERT_NO_FATAL_FAILURE(playUntilTheOwnTurn());
  const pf::Image before = shoot("table_equip_before");
  const int height = before.height();

  ASSERT_NO_FATAL_FAILURE(putOn(kDeskPartId, kRedCloth));
  ASSERT_TRUE(clothShows(true)) << "the red cloth is drawn at once, not at the next table";
  ASSERT_NE(OwnSeatPlay::round(), nullptr);
  ASSERT_EQ(OwnSeatPlay::round()->getStatus(), kSeatPlaying) << "mid-round";
  const pf::Image clothed = shoot("table_equip_cloth");
  std::vector<PixelBox> tileFaces;
  for (const auto& [direction, tiles] : tilesBySide()) {
    // A tile is opaque but for its rounded edge: the cloth under it does not show through.
    for (const PixelBox& tile : boxesOf(tiles, height)) {
      tileFaces.push_back({tile.left + 6, tile.top + 6, tile.right - 6, tile.bottom - 6});
    }
  }
  std::size_t clothChanged = 0;
  for (const auto& [x, y] : changedPixels(before, clothed)) {
    if (inAny(moving_, x, y)) continue;
    ++clothChanged;
    ASSERT_FALSE(inAny(tileFaces, x, y)) << "a tile changed with the cloth at (" << x << ", " << y << ")";
  }
  EXPECT_GT(clothChanged, static_cast<std::size_t>(before.width()) * height / 2) << "the cloth covers the table";

  ASSERT_NO_FATAL_FAILURE(putOn(kCardPartId, kBlueBack));
  const pf::Image backed = shoot("table_equip_back");
  std::map<int, std::vector<PixelBox>> sides;
  for (const auto& [direction, tiles] : tilesBySide()) {
    sides[direction] = boxesOf(tiles, height);
    for (const CardNode* tile : tiles) {
      ASSERT_TRUE(tile->getCardBgData());
      EXPECT_EQ(tile->getCardBgData()->getId(), kBlueBack) << "a tile of the side of direction " << direction;
    }
  }
  std::map<int, std::size_t> changedPerSide;
  for (const auto& [x, y] : changedPixels(clothed, backed)) {
    if (inAny(moving_, x, y)) continue;
    bool onTile = false;
    for (const auto& [direction, boxes] : sides) {
      if (!inAny(boxes, x, y)) continue;
      ++changedPerSide[direction];
      onTile = true;
    }
    ASSERT_TRUE(onTile) << "the tile back changed a pixel off the tiles at (" << x << ", " << y << ")";
  }
  // A side that a sliding tip hides is not asked for pixels.
  for (const auto& [direction, boxes] : sides) {
    if (stillPixels(boxes) < 2000) continue;
    EXPECT_GT(changedPerSide[direction], 200u) << "the side of direction " << direction << " shows the blue back";
  }

  // Taken off, the cloth is the bundled one again, still in the round.
  ASSERT_NO_FATAL_FAILURE(takeOff(kDeskPartId));
  EXPECT_TRUE(clothShows(false));
  EXPECT_EQ(OwnSeatPlay::round()->getStatus(), kSeatPlaying);
}

}  // namespace
}  // namespace mj::fixture
