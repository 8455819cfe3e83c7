/*
 * Builds a row of pay-type buttons for one goods, or a contact button when the goods offers no pay
 * type. The choice is made once, in the constructor, which also fixes the content size. A press is
 * first reported to the statistics manager, if there is one, with the pay types on show; then a
 * cell press goes to the target, and a contact press opens the service dialog on the running
 * screen.
 */
#include "ui/views/pay/PayTypePicker.h"

#include <algorithm>

#include "services/ManagerRegistry.h"
#include "services/models/pay/PayManager.h"
#include "services/models/st/STManager.h"
#include "ui/uikit/AppContext.h"
#include "ui/views/pay/PayDialogParts.h"
#include "ui/views/pay/PayTypePickerCell.h"
#include "ui/views/pay/PayTypePickerTargets.h"
#include "ui/views/system/SystemAlertOpeners.h"

namespace mj {
namespace {

constexpr std::size_t kMostCells = 3;
constexpr float kCellSpace = 30;  // the room of the texts under a cell

}  // namespace

PayTypePicker::PayTypePicker(std::shared_ptr<const GoodsData> goods, const std::string& reason, float width)
    : goods_(std::move(goods)), reason_(reason), width_(width) {
  // Returning here creates no buttons, which is why the click handlers can use goods_ unchecked.
  if (!goods_) return;
  std::vector<int> best = goods_->getBestPayTayList();
  // Keeps the front of the list, so the order given by the goods decides which types are dropped:
  // of five, the last two go.
  if (best.size() > kMostCells) best.resize(kMostCells);
  if (best.empty()) {
    buildContact();
  } else {
    buildCells(best);
  }
}

// One cell in the middle, two side by side, three with 55 points between them.
void PayTypePicker::buildCells(const std::vector<int>& payTypes) {
  const float height = PayTypePickerCell::kHeight + kCellSpace;
  setContentSize(pf::Size(width_, height));
  const int count = static_cast<int>(payTypes.size());
  const float gap = kThreeCellGap;  // two cells keep the same gap
  const std::vector<float> xs = PayDialogParts::centredXs(count, PayTypePickerCell::kWidth, gap);
  auto pay = gMgr().getPayManager();
  for (int i = 0; i < count; ++i) {
    PayTypeDataPtr record = pay->getPayTypeDataWithId(payTypes[i]);
    // A type without a record is skipped and not listed as shown. The others keep their places, as
    // the positions were computed for the full count.
    if (!record) continue;
    auto button = PayDialogParts::cellButton(record, *goods_, [this, record] { cellOnClicked(record); });
    // Raises the cell's centre by the text room, because a cell draws its name and price below its
    // own bottom edge.
    button->setPosition(width_ / 2 + xs[i], kCellSpace + PayTypePickerCell::kHeight / 2);
    addChild(button);
    cellButtons_.push_back(button);
    shownPayTypes_.push_back(payTypes[i]);
  }
}

void PayTypePicker::buildContact() {
  contactButton_ = PayDialogParts::contactButton(18, [this] { contactOnClicked(); });
  const pf::Size size = contactButton_->getContentSize();
  setContentSize(pf::Size(width_, size.height + 20));
  contactButton_->setPosition(width_ / 2, (size.height + 20) / 2);
  addChild(contactButton_);
}

void PayTypePicker::cellOnClicked(const PayTypeDataPtr& payType) {
  // Holds the picker until the end of the press, since the target may close the dialog that owns
  // it.
  const auto keepAlive = shared_from_this();
  if (auto* st = gVKSTMgr()) {
    st->stLEPayAlertButtonClicked(reason_, goods_->getId(), payType->getId(), payType->getId(),
                                  PayDialogParts::idList(shownPayTypes_), PayDialogParts::firstGift(goods_.get()), nullptr);
  }
  if (auto target = target_.as<PayTypePickerCellTarget>()) target->payTypePickerCellDidClicked(*this, *payType);
}

void PayTypePicker::contactOnClicked() {
  if (auto* st = gVKSTMgr()) {
    st->stLEPayAlertButtonClicked(reason_, goods_->getId(), nullptr, "联系客服", PayDialogParts::idList(shownPayTypes_),
                                  PayDialogParts::firstGift(goods_.get()), nullptr);
  }
  auto screen = app() ? app()->getScreen() : nullptr;
  // Without a running screen or its alert layer the press ends after the report.
  if (auto alerts = screen ? screen->getAlertRootLayer() : nullptr) SystemAlertOpeners(*alerts).showCallService();
}

}  // namespace mj
