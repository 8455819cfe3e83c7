#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Label.h"
#include "devtools/TestListeningLayer.h"

namespace mj {

// The server switcher: four login rows (production, acceptance and test flavours that differ by
// port), the two account buttons, and the resource and head-image download rows. Every choice goes
// into the local data, which replaces the build's defaults at the next start.
class TestChangeIPLayer : public TestListeningLayer {
 public:
  enum class Flavour { Production, Acceptance, Test };
  struct Row {
    std::string label;
    pf::EditBoxPtr input;
    std::vector<VKButtonPtr> buttons;
  };
  static constexpr int kProductionPort = 8001;
  static constexpr int kAcceptancePort = 18001;
  static constexpr int kTestPort = 8101;
  static constexpr int kResourcePort = 8003;
  static constexpr const char* kResourceDone = "修改资源服成功";
  static constexpr const char* kDownloadDone = "修改下载服务器成功";

  static std::shared_ptr<TestChangeIPLayer> create();
  TestChangeIPLayer() = default;

  // Rows 1 to 6 from the top; the last two are the resource and download rows.
  const Row& getRow(int row) const { return rows_.at(row - 1); }
  const VKButtonPtr& getNewUserButton() const { return newUserButton_; }
  const VKButtonPtr& getRestoreUserButton() const { return restoreUserButton_; }
  std::string getTitleText() const { return titleLabel_->getString(); }
  std::string getResourceText() const { return resourceLabel_->getString(); }

  // What the buttons do.
  void switchLogin(int row, Flavour flavour);
  void registerNewUser();
  void restoreDeviceUser();
  void changeResource();
  void changeDownload();

  // The three lines of the title and the two of the resource block, from the current values.
  static std::string titleText();
  static std::string resourceText();

 protected:
  void buildContent() override;

 private:
  void addRow(int index, const std::string& label, const std::string& text, const std::vector<std::string>& titles);
  void reRegister(bool newDevice);

  std::vector<Row> rows_;
  VKButtonPtr newUserButton_;
  VKButtonPtr restoreUserButton_;
  pf::LabelPtr titleLabel_;
  pf::LabelPtr resourceLabel_;
};

}  // namespace mj
