#pragma once
#include <functional>
#include <memory>
#include <string>

#include "ui/uikit/AlertLayerBase.h"
#include "ui/uikit/FrameCloseTarget.h"
#include "ui/uikit/VKSwitchButton.h"

namespace mj {

class GameSettingLayer;

// What the settings dialog's target may offer: it closes the dialog itself.
struct GameSettingLayerTarget : public virtual ViewTarget {
  virtual void tableSettingClickedClose(GameSettingLayer& dialog) = 0;
};

// The table's settings dialog: four switches (background music, game sound, table chat,
// single-tap discard), each written into the local data at once and saved shortly after.
class GameSettingLayer : public AlertLayerBase, public FrameCloseTarget {
 public:
  static constexpr float kWidth = 720;
  static constexpr float kHeight = 400;
  static constexpr const char* kTitle = "设   置";

  template <class Self = GameSettingLayer>
  static std::shared_ptr<Self> create(const pf::Table& params = pf::Table::object()) {
    auto dialog = LayerBase::create<Self>(params);
    dialog->initLayout();
    return dialog;
  }
  explicit GameSettingLayer(const pf::Table& params = pf::Table::object());

  const VKSwitchButtonPtr& getMusicSwitch() const { return musicSwitch_; }
  const VKSwitchButtonPtr& getSoundSwitch() const { return soundSwitch_; }
  const VKSwitchButtonPtr& getChatSwitch() const { return chatSwitch_; }
  const VKSwitchButtonPtr& getDiscardSwitch() const { return discardSwitch_; }

  void backgroundMusicDidChangedValue(VKSwitchButton& button);
  void soundDidChangedValue(VKSwitchButton& button);
  void chatDidChangedValue(VKSwitchButton& button);
  void discardModelDidChangedValue(VKSwitchButton& button);
  void close(pf::Node* sender = nullptr) override;
  void frameNodeDidClickedClose(NodeBase& frame) override;

 protected:
  virtual void initLayout();
  // One switch item of 300 × 60: the label right-aligned and the switch left-aligned at x 130.
  pf::NodePtr newItemNode(const std::string& label, bool value, std::function<void(VKSwitchButton&)> listener,
                          VKSwitchButtonPtr& button);

 private:
  VKSwitchButtonPtr musicSwitch_, soundSwitch_, chatSwitch_, discardSwitch_;
};

}  // namespace mj
