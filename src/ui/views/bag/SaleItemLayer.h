#pragma once
#include <memory>

#include "ui/uikit/AlertFieldSource.h"
#include "ui/uikit/AlertFrameNode.h"
#include "ui/uikit/AlertLayerBase.h"
#include "ui/uikit/RichLabel.h"
#include "ui/uikit/VKButton.h"
#include "services/models/item/ItemData.h"
#include "platform/render/Label.h"

namespace mj {

class SaleItemLayer;
using SaleItemLayerPtr = std::shared_ptr<SaleItemLayer>;

// The sale of an ordinary item: its icon, name and the count held, the unit price, a count stepper
// (minus, plus, maximum) from 1 to the count held and the gold it brings. The sale and cancel
// buttons and the close (outside tap, back key) go to the target.
class SaleItemLayer : public AlertLayerBase, public AlertFieldSource {
 public:
  static constexpr float kWidth = 578;
  static constexpr float kHeight = 420;

  static SaleItemLayerPtr create(const pf::Table& params);
  static void registerView();
  explicit SaleItemLayer(const pf::Table& params);

  void setSaleCount(long long count);
  long long getSaleCount() const { return saleCount_; }
  long long getMaxCount() const { return maxCount_; }
  long long getPrice() const { return price_; }
  // "<img src='small gold' scale=0.5 />amount".
  static std::string getGoldImgStr(long long amount);

  const ItemDataPtr& getData() const { return data_; }
  const pf::LabelPtr& getSaleCountLabel() const { return saleCountLabel_; }
  const RichLabelPtr& getTotalLabel() const { return totalLabel_; }
  const VKButtonPtr& getJianButton() const { return jianButton_; }
  const VKButtonPtr& getAddButton() const { return addButton_; }
  const VKButtonPtr& getMaxButton() const { return maxButton_; }
  const VKButtonPtr& getSaleButton() const { return saleButton_; }
  const AlertFrameNodePtr& getFrameNode() const { return frameNode_; }

  pf::Table getAlertField(const std::string& name) const override;
  void close(pf::Node* sender = nullptr) override;

 protected:
  virtual void initLayout();
  // The frame, the dimming and the two bottom buttons; `saleAll` picks the timed sale's callback.
  pf::NodePtr addFrame(bool saleAll);
  pf::NodePtr addHead(pf::Node& root, const std::string& detail, float y);
  RichLabelPtr addRow(pf::Node& root, const std::string& caption, float y);
  void saleOnClicked(bool saleAll);

  ItemDataPtr data_;
  ItemDataPtr row_;
  long long saleCount_ = 1;
  long long maxCount_ = 0;
  long long price_ = 0;
  pf::LabelPtr saleCountLabel_;
  RichLabelPtr totalLabel_;
  VKButtonPtr jianButton_, addButton_, maxButton_, saleButton_, cancelButton_;
  AlertFrameNodePtr frameNode_;

 private:
  void addStepper(pf::Node& root, float y);
};

}  // namespace mj
