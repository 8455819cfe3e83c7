#pragma once
#include <string>
#include <utility>

#include "ui/controllers/ControllerBase.h"
#include "platform/render/Label.h"
#include "platform/render/LayerColor.h"

namespace mj {

// The controller of a screen that shows no more than its name (the gain and title screens, which no
// screen of the client enters): it runs like any controller and shows the name centred on a
// coloured background, so the window shows which screen is up.
class ScreenNameController : public ControllerBase {
 public:
  static constexpr pf::Color4B kBackgroundColor{24, 92, 70, 255};
  static constexpr float kTitleFontSize = 56;

  ScreenNameController(std::string className, std::string title) : ControllerBase(std::move(className)),
                                                                title_(std::move(title)) {}

  const std::string& getTitle() const { return title_; }
  const pf::LayerColorPtr& getBackground() const { return background_; }
  const pf::LabelPtr& getTitleLabel() const { return titleLabel_; }

  // Covers the parent with the background and puts the title in its middle.
  static std::pair<pf::LayerColorPtr, pf::LabelPtr> addTitle(pf::Node& parent, const std::string& title);

 protected:
  void initSceneRootLayer(const pf::Table& params) override;

 private:
  std::string title_;
  pf::LayerColorPtr background_;
  pf::LabelPtr titleLabel_;
};

}  // namespace mj
