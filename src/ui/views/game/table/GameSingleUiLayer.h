#pragma once
#include <memory>

#include "ui/views/game/table/GameUiLayerBase.h"
#include "ui/views/package/BeanPackageNode.h"

namespace mj {

// The overlay of the single-play table: the base overlay with the winnable-tiles button, the
// bean-package entry (only while bean packages are on offer) and the single-play start menu
// (start alone).
class GameSingleUiLayer : public GameUiLayerBase, public BeanPackageNodeTarget {
 public:
  static constexpr float kBeanPackageFromLeft = 50;
  static constexpr float kBeanPackageBelowTop = 40;
  static constexpr int kBeanPackageZ = 2;

  using GameUiLayerBase::GameUiLayerBase;

  // The base's reload; the winnable-tiles button is decided at once, even when that reload waits.
  void reloadData(bool needDeal) override;
  void kehupaiOnClicked() override;
  void beanPackageNodeDidClicked(BeanPackageNode& node) override;

  const VKButtonPtr& getKehupaiButton() const { return kehupaiBtn_; }
  const BeanPackageNodePtr& getBeanPackageNode() const { return beanPackageNode_; }

  // The base layout, then the winnable-tiles button and the bean-package entry.
  void initLayout() override;

 protected:
  std::shared_ptr<GameStartMenuNode> newStartMenuNode() override;
  virtual BeanPackageNodePtr newBeanPackageNode();

 private:
  VKButtonPtr kehupaiBtn_;
  BeanPackageNodePtr beanPackageNode_;
};

}  // namespace mj
