#pragma once
#include <memory>
#include <optional>

#include "ui/uikit/LayerBase.h"
#include "ui/views/game/TableTipNode.h"
#include "platform/base/Table.h"

namespace mj {

// The hints at the top of the table, one at a time. A hint slides in (0.2 s), stays its row's
// `showTime` and fades out (0.3 s). A less important hint than the one on screen is dropped; one
// as or more important replaces it by shrinking it away (0.4 s) and growing in (0.4 s), once the
// shown hint has finished entering. Of the hints that arrive during an entry, the last one shows
// when the entry ends. The close button frees the layer at once.
class TableTipLayer : public LayerBase, public TableTipNodeTarget {
 public:
  static constexpr float kBelowTop = 32;
  static constexpr float kSlideDistance = 70;
  static constexpr float kSlideTime = 0.2f;
  static constexpr float kResizeTime = 0.4f;
  static constexpr float kFadeTime = 0.3f;
  static constexpr int kTipZ = 100;

  static std::shared_ptr<TableTipLayer> create(const pf::Table& params = pf::Table::object());
  explicit TableTipLayer(const pf::Table& params = pf::Table::object()) : LayerBase(params) {}

  std::optional<pf::Table> getShowingTipInfo() const { return tipInfo_; }
  const std::shared_ptr<TableTipNode>& getTipNode() const { return tipNode_; }
  const pf::NodePtr& getRootNode() const { return rootNode_; }

  void addToast(const std::optional<pf::Table>& row, bool replace = false);
  void onTipNodeClickClose(TableTipNode& node, VKButton& button) override;

 private:
  void initLayout();
  void showRow(const pf::Table& row, bool replace);
  void entryEnded();
  void replaceWith(const pf::Table& row);
  void becomeFree();

  pf::NodePtr rootNode_;
  std::optional<pf::Table> tipInfo_;
  std::shared_ptr<TableTipNode> tipNode_;
  bool isShowing_ = false;
  bool moveFinish_ = false;
  bool hasNewTip_ = false;
  std::optional<pf::Table> newTip_;  // the row waiting for the entry, or for the shrink, to end
};

}  // namespace mj
