#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/base/Table.h"
#include "platform/render/LayerColor.h"
#include "platform/ui/EditBox.h"
#include "ui/uikit/AlertLayerBase.h"
#include "ui/uikit/VKButton.h"
#include "ui/uikit/VKSwitchButton.h"

namespace mj {

class TestLayerBase;
using TestLayerBasePtr = std::shared_ptr<TestLayerBase>;

// An input row: a white title, a grey box and the edit box inside it.
struct TestInputRow {
  pf::NodePtr node;
  pf::EditBoxPtr input;
};
// A switch row: a title and the settings switch right of it.
struct TestSwitchRow {
  pf::NodePtr node;
  VKSwitchButtonPtr switchButton;
};

// The base of every developer tool window: a full-screen dialog with the dialog shade and a "关闭"
// button in the top-right corner. The back key closes it, a tap on the shade does not. Its four
// builders make the tools' controls and need no window.
class TestLayerBase : public AlertLayerBase {
 public:
  using InputChanged = std::function<void(pf::EditBox& box, const std::string& text)>;
  static constexpr const char* kCloseTitle = "关闭";
  static constexpr float kCloseFontSize = 50;
  static constexpr float kCloseWidth = 120;
  static constexpr float kCloseHeight = 60;
  static constexpr float kRowHeight = 38;

  // Builds the window once the object is finished (the shade needs it), then its content.
  template <class Self, class... Args>
  static std::shared_ptr<Self> make(Args&&... args) {
    auto layer = LayerBase::create<Self>(std::forward<Args>(args)...);
    layer->buildWindow();
    return layer;
  }

  explicit TestLayerBase(const pf::Table& params = {});

  const VKButtonPtr& getCloseButton() const { return closeButton_; }

  static pf::EditBoxPtr getEditbox(const pf::Size& size);
  static VKButtonPtr getButton(const std::string& title, float fontSize, float width = 240, float height = 60,
                               const pf::Color4B& color = pf::Color4B(51, 133, 200, 255));
  static TestInputRow newInput(const std::string& title, float width, const std::string& text = "",
                               InputChanged onChanged = nullptr);
  static TestSwitchRow newSwitchButton(const std::string& title, bool on,
                                       const pf::Color4B& color = pf::Color4B(255, 255, 255, 255));

  // A toast on the current controller's toast layer, the way tools report refusals.
  static void toast(const std::string& text, std::optional<float> duration = std::nullopt);

 protected:
  // The tool's own controls, after the shade and the close button.
  virtual void buildContent() {}

 private:
  void buildWindow();

  VKButtonPtr closeButton_;
};

}  // namespace mj
