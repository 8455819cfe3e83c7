#pragma once
#include <memory>
#include <vector>

#include "platform/render/Sprite.h"
#include "platform/ui/PageView.h"
#include "ui/uikit/AlertLayerBase.h"
#include "ui/uikit/VKButton.h"

namespace mj {

class TiXianLiuChengAlertLayer;
using TiXianLiuChengAlertLayerPtr = std::shared_ptr<TiXianLiuChengAlertLayer>;

// The withdrawal guide: eight picture pages with dots under them, copy buttons that put the game's
// name on the clipboard, and a swipe hint shown until the player first turns a page on this device.
class TiXianLiuChengAlertLayer : public AlertLayerBase {
 public:
  static constexpr float kWidth = 787;
  static constexpr float kHeight = 431;
  static constexpr int kPages = 8;
  static constexpr const char* kGuidedKey = "isGuidedHongBaoLiuCheng";
  static constexpr const char* kCopiedText = "雀悦麻将";

  static TiXianLiuChengAlertLayerPtr create(const pf::Table& params = pf::Table::object());
  static void registerView();
  explicit TiXianLiuChengAlertLayer(const pf::Table& params);

  const pf::PageViewPtr& getPageView() const { return pages_; }
  const std::vector<VKButtonPtr>& getCopyButtons() const { return copyButtons_; }
  const std::vector<pf::SpritePtr>& getLitDots() const { return litDots_; }
  const pf::NodePtr& getHint() const { return hint_; }
  void pageTurned();

 private:
  void initLayout();
  void addPages(pf::Node& root);
  void addDots(pf::Node& root);
  void addHint(pf::Node& root);
  static void copyName();

  pf::PageViewPtr pages_;
  std::vector<VKButtonPtr> copyButtons_;
  std::vector<pf::SpritePtr> litDots_;
  pf::NodePtr hint_;
};

}  // namespace mj
