#pragma once
#include <memory>

#include "services/models/bag/MergeData.h"
#include "ui/uikit/AlertFieldSource.h"
#include "ui/uikit/AlertFrameNode.h"
#include "ui/uikit/AlertLayerBase.h"
#include "ui/uikit/ItemNode.h"
#include "ui/uikit/VKButton.h"
#include "platform/render/Label.h"

namespace mj {

class MergeFragmentLayer;
using MergeFragmentLayerPtr = std::shared_ptr<MergeFragmentLayer>;

// The merge of a fragment: the fragment with how many are held of how many one merge needs
// (green when enough, red when not), a blue particle stream, and the product with its count and
// name. The merge and cancel buttons and the close (outside tap, back key) go to the target.
// A fragment without a merge rule shows its held count alone and a disabled merge button; a
// product the catalogue lacks shows the default icon with its count and no name.
class MergeFragmentLayer : public AlertLayerBase, public AlertFieldSource {
 public:
  static constexpr float kWidth = 578;
  static constexpr float kHeight = 400;

  static MergeFragmentLayerPtr create(const pf::Table& params);
  static void registerView();
  explicit MergeFragmentLayer(const pf::Table& params);

  const ItemDataPtr& getData() const { return data_; }
  const MergeDataPtr& getMergeData() const { return rule_; }
  const AlertFrameNodePtr& getFrameNode() const { return frameNode_; }
  const VKButtonPtr& getMergeBtn() const { return mergeBtn_; }
  const VKButtonPtr& getCancelBtn() const { return cancelBtn_; }
  const pf::LabelPtr& getCountLabel() const { return countLabel_; }
  const pf::LabelPtr& getNeedLabel() const { return needLabel_; }
  const std::shared_ptr<ItemNode>& getProductNode() const { return productNode_; }
  const pf::LabelPtr& getProductName() const { return productName_; }

  pf::Table getAlertField(const std::string& name) const override;
  void close(pf::Node* sender = nullptr) override;

 private:
  void initLayout();
  void addFragment(pf::Node& root);
  void addStream(pf::Node& root);
  void addProduct(pf::Node& root, const ItemDataPtr& product);
  void addButtons(pf::Node& root);

  ItemDataPtr data_;
  MergeDataPtr rule_;
  AlertFrameNodePtr frameNode_;
  VKButtonPtr mergeBtn_, cancelBtn_;
  pf::LabelPtr countLabel_, needLabel_;
  std::shared_ptr<ItemNode> productNode_;
  pf::LabelPtr productName_;
};

}  // namespace mj
