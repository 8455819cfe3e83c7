/*
 * Declares a layer that clears folders and opens a link. The widget builders and the folder paths
 * are static and need no layer, while the clearing methods report through the toasts of an
 * existing one.
 */
#pragma once
#include <memory>
#include <string>

#include "platform/ui/Text.h"
#include "devtools/TestLayerBase.h"

namespace mj {

// Clears the device's user-data folder (and ends the app) or the hot-update folder, and opens a
// typed link.
class TestClearDataLayer : public TestLayerBase {
 public:
  static constexpr const char* kClearAllTitle = "清理隐藏文件夹并退出";
  static constexpr const char* kClearRegengTitle = "清理热更新文件夹";
  static constexpr const char* kOpenTitle = "打开";
  static constexpr const char* kDefaultLink = "oppomarket://details?packagename=com.mjclient.nearme.gamecenter";

  static std::shared_ptr<TestClearDataLayer> create();
  TestClearDataLayer();

  // The label is anchored at the middle of its left edge; callers that want it centred must set
  // the anchor again.
  static pf::TextPtr newLabel(const std::string& text, float fontSize = 26,
                              const pf::Color4B& color = pf::Color4B(51, 133, 200, 255));
  static VKButtonPtr newButton(const std::string& title, float fontSize,
                               const pf::Color4B& color = pf::Color4B(51, 133, 200, 255));

  const VKButtonPtr& getClearAllButton() const { return clearAll_; }
  const VKButtonPtr& getClearRegengButton() const { return clearRegeng_; }
  const TestInputRow& getLinkRow() const { return link_; }
  static std::string userDataFolder();
  static std::string regengFolder();

  // Ends the app after a successful removal, so code after a call must not count on going on.
  void clearAll();
  void clearRegeng();

 protected:
  void buildContent() override;

 private:
  // Filled by buildContent; the getters have no buttons or link row to give before it has run.
  VKButtonPtr clearAll_;
  VKButtonPtr clearRegeng_;
  TestInputRow link_;
};

}  // namespace mj
