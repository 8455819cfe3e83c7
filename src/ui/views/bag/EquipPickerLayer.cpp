/*
 * Lays out a three by three box of item cells and a copy of the tapped slot, fills them from the
 * bag and places them around the slot's screen rectangle. The constructor reads the parameters,
 * initLayout builds the nodes, and reloadData can then run again whenever the bag changes, since
 * it reuses the same cells. A tap on a cell is passed to the target and changes nothing here by
 * itself.
 */
#include "ui/views/bag/EquipPickerLayer.h"

#include <algorithm>

#include "services/ManagerRegistry.h"
#include "services/configs/AlertIdConfig.h"
#include "services/configs/ColorConfig.h"
#include "services/models/bag/BagManager.h"
#include "services/models/item/ItemManager.h"
#include "ui/uikit/AlertViewRegistry.h"
#include "ui/views/bag/BagViewTargets.h"
#include "platform/base/TableReader.h"
#include "platform/engine/Director.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/EventListener.h"
#include "platform/render/Scale9Sprite.h"

namespace mj {
namespace {

constexpr float kCellScale = 0.8f;

// Higher quality first, then the lower id; candidates of one slot share one item type.
void sortCandidates(ItemDataArr& items) {
  auto catalogue = gMgr().getItemManager();
  // Quality comes from the catalogue record, not from the bag item; an item without a record
  // counts as quality 0.
  auto quality = [&catalogue](const ItemDataPtr& item) {
    const ItemDataPtr row = catalogue->getItemConfigDataWithId(item->getId());
    return row ? row->getQuality() : 0;
  };
  std::stable_sort(items.begin(), items.end(), [&quality](const ItemDataPtr& a, const ItemDataPtr& b) {
    return quality(a) != quality(b) ? quality(a) > quality(b) : a->getId() < b->getId();
  });
}

}  // namespace

EquipPickerLayerPtr EquipPickerLayer::create(const pf::Table& params) {
  auto layer = LayerBase::create<EquipPickerLayer>(params);
  layer->initLayout();
  return layer;
}

void EquipPickerLayer::registerView() {
  AlertViewRegistry::registerView("EquipPickerLayer", [](const AlertViewArgs& args) -> AlertLayerBasePtr { return create(args.params); });
}

EquipPickerLayer::EquipPickerLayer(const pf::Table& params) : AlertLayerBase(params) {
  const pf::Table& part = pf::TableReader::field(params, "partId");
  // A missing or non-integer partId leaves the optional empty, and initLayout then stops after the
  // block layer.
  if (part.is_number_integer()) partId_ = part.get<int>();
  rect_ = pf::TableReader::field(params, "itemCellRect");
  setEnableBackKeyToClose(true);
  setEnableOutside(true);
}

void EquipPickerLayer::initLayout() {
  addBlockLayer(ConfigColor{0, 0, 0, 0});
  if (!partId_) return;
  auto root = addCentredRootNode();
  const float cell = BagItemCell::kSize * kCellScale;
  // Three cells, two gaps of 8 and two paddings of 16 make the side three scaled cells plus 48.
  const float side = kBoxPadding * 2 + cell * kColumns + kCellGap * (kColumns - 1);
  auto box = pf::Scale9Sprite::create(kBoxImage, pf::Rect(20, 20, 20, 20));
  box->setPreferredSize(pf::Size(side, side));
  box->setAnchorPoint(pf::Vec2(0, 0));
  box_ = box;
  root->addChild(box_, 1);
  // The box takes its own taps, so only taps outside it reach the dimming and close the picker.
  auto listener = pf::EventListenerTouchOneByOne::create();
  listener->setSwallowTouches(true);
  listener->onTouchBegan = [node = box_.get()](const pf::Touch& touch) {
    // The touch is tested in the box's own space, so the test still holds after setItemCellRect
    // moves the box.
    const pf::Vec2 at = node->convertToNodeSpace(touch.getLocation());
    return pf::Rect(0, 0, node->getContentSize().width, node->getContentSize().height).containsPoint(at);
  };
  pf::Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, box_.get());
  for (int i = 0; i < kCellCount; ++i) {
    auto item = BagItemCell::create();
    item->setScale(kCellScale);
    // Cells run left to right and then down: index 5 is row 1, column 2. The y axis points up, so
    // rows are subtracted from the top.
    const int row = i / kColumns, column = i % kColumns;
    item->setPosition(kBoxPadding + cell / 2 + (cell + kCellGap) * static_cast<float>(column),
                      side - kBoxPadding - cell / 2 - (cell + kCellGap) * static_cast<float>(row));
    item->setClickedListener([this](VKButton& button, bool) { cellOnClicked(static_cast<BagItemCell&>(button)); });
    box_->addChild(item, 1);
    cellArr_.push_back(std::move(item));
  }
  // The copy has no caption but keeps the fill mark.
  equipCell_ = EquipCell::create({*partId_, false, true});
  equipCell_->setScale(kCellScale);
  root->addChild(equipCell_, 2);
  equipCell_->resetData(nullptr);
  // Must follow the creation of equipCell_, which reloadData dereferences once partId_ is set.
  reloadData();
  if (rect_.is_object()) {
    setItemCellRect({pf::TableReader::fieldOr(rect_, "x", 0.f), pf::TableReader::fieldOr(rect_, "y", 0.f),
                     pf::TableReader::fieldOr(rect_, "width", 0.f), pf::TableReader::fieldOr(rect_, "height", 0.f)});
  }
  setId(AlertId::kEquipPicker);
}

void EquipPickerLayer::reloadData() {
  if (!partId_) return;
  auto bag = gMgr().getBagManager();
  const EquipDataPtr worn = bag->getEquipWithPartId(*partId_);
  // Zero stands for an empty slot, so the loop below skips no candidate then.
  const int wornId = worn && worn->getItemData() ? worn->getItemData()->getId() : 0;
  ItemDataArr candidates = bag->getItemDataArrWithPartId(*partId_).value_or(ItemDataArr{});
  sortCandidates(candidates);
  bool skipped = false;
  std::size_t next = 0;
  bool takeOffPlaced = false;
  for (const auto& cell : cellArr_) {
    // The worn item is passed over before the cell takes its item, so it leaves no hole. With
    // candidates 7, 5 and 3 and 5 worn, the cells get 7, 3, the take-off mark and then six
    // empties.
    while (next < candidates.size() && candidates[next]->getId() == wornId && wornId != 0) {
      skipped = true;
      ++next;
    }
    const ItemDataPtr item = next < candidates.size() ? candidates[next++] : nullptr;
    cell->resetData(item);
    // The take-off mark goes on the first cell left without an item, once the worn item has been
    // passed over; takeOffPlaced keeps it to a single cell.
    const bool takeOff = !item && skipped && !takeOffPlaced;
    cell->setIsUninstall(takeOff);
    takeOffPlaced = takeOffPlaced || takeOff;
  }
  equipCell_->resetData(worn);
}

// Does nothing when the dialog was opened without a partId, as neither the slot copy nor the box
// exists.
void EquipPickerLayer::setItemCellRect(const pf::Rect& rect) {
  if (!equipCell_ || !box_) return;
  const pf::Size screen = pf::Director::getInstance().getVisibleSize();
  const pf::Vec2 centre(rect.origin.x + rect.size.width / 2, rect.origin.y + rect.size.height / 2);
  // The root spans the screen, so its node space is screen space.
  getRootNode()->setContentSize(screen);
  getRootNode()->setPosition(screen.width / 2, screen.height / 2);
  equipCell_->setPosition(centre);
  const float half = EquipCell::kSize * kCellScale / 2;
  const pf::Size box = box_->getContentSize();
  // The box goes to the side with more room; its anchor is the lower left corner, so its own width
  // is subtracted on the left. With a half slot of 40, a centre at 900 right of the middle and a
  // box 300 wide, x is 900 - 40 - 20 - 300 = 540.
  const float x = centre.x > screen.width / 2 ? centre.x - half - kBoxGap - box.width : centre.x + half + kBoxGap;
  const float above = screen.height - (centre.y + half), below = centre.y - half;
  // With more room above, the box's bottom lines up with the slot's bottom and it extends upwards;
  // otherwise the tops line up and it extends downwards. On a screen 720 high with the centre at
  // 200, above is 480 and below 160, so y is 160.
  const float y = above > below ? centre.y - half : centre.y + half - box.height;
  box_->setPosition(x, y);
}

void EquipPickerLayer::cellOnClicked(BagItemCell& cell) {
  // The target may close the picker during the call; this pointer keeps the object alive until the
  // method returns.
  const auto keepAlive = shared_from_this();
  if (auto target = target_.as<EquipPickerTarget>()) target->equipPickerDidClickedCell(*this, cell);
}

pf::Table EquipPickerLayer::getAlertField(const std::string& name) const {
  if (name == "partId") return partId_ ? pf::Table(*partId_) : pf::Table();
  if (name == "itemCellRect") return rect_;
  return pf::Table();
}

}  // namespace mj
