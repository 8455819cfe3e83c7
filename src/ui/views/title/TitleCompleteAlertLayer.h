#pragma once
#include <memory>
#include <vector>

#include "ui/uikit/AlertLayerBase.h"
#include "ui/uikit/AlertViewRegistry.h"
#include "ui/uikit/VKButton.h"
#include "platform/engine/Node.h"

namespace mj {

// The title-earned celebration: a ribbon with a crown, the word picture falling onto it, sparks
// and screen shakes, then the pictures of the new titles flying one by one into a grid of at most
// five a row, and at 1 s "我收下了" (and "炫耀一下" while sharing to WeChat is on). Until then the
// back key does nothing. It opens with its own effects, not with the dialog base's.
class TitleCompleteAlertLayer : public AlertLayerBase {
 public:
  static constexpr const char* kViewName = "TitleCompleteAlertLayer";
  static constexpr const char* kAtlas = "anims/complete_title.plist";
  static constexpr const char* kConfirmTitle = "我收下了";
  static constexpr const char* kShareTitle = "炫耀一下";
  static constexpr float kCellWidth = 240;
  static constexpr float kCellHeight = 164;
  static constexpr float kColumnGap = 35;
  static constexpr float kRowGap = 30;
  static constexpr float kPictureWidth = 345;
  static constexpr float kButtonsTime = 1;
  static constexpr float kCellsTime = 0.75f;
  static constexpr float kFlightInterval = 0.25f;
  // The glow's sparks fly fast; the later ones on the banner line slower.
  static constexpr float kGlowSparkSpeed = 1000;
  static constexpr float kBannerSparkSpeed = 650;

  struct Layout {
    int rows = 0;
    int columns = 0;
    std::vector<pf::Vec2> cells;  // cell centres, by rows from the top left
    float gridTop = 0;
    float gridBottom = 0;
    float bannerY = 0;
    float buttonTop = 0;
  };
  static Layout layoutFor(int count, const pf::Size& screen);

  // Nothing when the dialog's atlas cannot be found.
  static std::shared_ptr<TitleCompleteAlertLayer> create(const AlertViewArgs& args);
  static void registerView();

  explicit TitleCompleteAlertLayer(const pf::Table& params);

  const std::vector<int>& getTitleIds() const { return titleIds_; }
  const Layout& getLayout() const { return layout_; }
  const std::vector<pf::NodePtr>& getPictures() const { return pictures_; }
  const VKButtonPtr& getConfirmButton() const { return confirmButton_; }
  const VKButtonPtr& getShareButton() const { return shareButton_; }

  void show(bool holdInput = false, float delay = 0) override;
  void close(pf::Node* sender = nullptr) override;

 private:
  void build();
  void at(float time, std::function<void()> step);
  void addBanner();
  void addLines();
  void addPictures();
  void addButtons();
  void addSparks(pf::Vec2 at, float speed);
  void confirmClicked();
  void shareClicked();

  std::vector<int> titleIds_;
  Layout layout_;
  pf::NodePtr root_;
  std::vector<pf::NodePtr> pictures_;
  std::vector<pf::NodePtr> lines_;
  VKButtonPtr confirmButton_;
  VKButtonPtr shareButton_;
};

}  // namespace mj
