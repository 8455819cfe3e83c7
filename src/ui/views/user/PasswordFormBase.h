#pragma once
#include <memory>
#include <string>
#include <vector>

#include "ui/uikit/AlertFrameNode.h"
#include "ui/uikit/AlertLayerBase.h"
#include "ui/uikit/VKButton.h"
#include "ui/views/user/AccountAlertTarget.h"
#include "platform/render/Label.h"
#include "platform/ui/EditBox.h"

namespace mj {

// The frame the password and account dialogs share: a titled frame without a close button,
// labelled one-line fields each with a red tip line under it, and "取  消" and "确  定" at the
// bottom. Neither the back key nor a tap outside closes it. Password fields mask what is typed;
// no text typed is ever shown or logged.
class PasswordFormBase : public AlertLayerBase {
 public:
  static constexpr float kWidth = 578;
  static constexpr float kFieldWidth = 300;
  static constexpr float kFieldHeight = 44;
  static constexpr float kTipClearDelay = 5;
  static constexpr const char* kCancelTitle = "取  消";
  static constexpr const char* kConfirmTitle = "确  定";

  struct FieldSpec {
    std::string caption;
    std::string placeholder;
    bool masked = true;
  };
  struct Field {
    pf::EditBoxPtr input;
    pf::LabelPtr tip;
  };

  explicit PasswordFormBase(const pf::Table& params);

  const std::vector<Field>& getFields() const { return fields_; }
  const VKButtonPtr& getConfirmButton() const { return confirmButton_; }
  const VKButtonPtr& getCancelButton() const { return cancelButton_; }
  void setInputsLocked(bool locked);
  bool getInputsLocked() const { return locked_; }

 protected:
  void build(const std::string& title, const std::vector<FieldSpec>& specs);
  std::string textOf(std::size_t field) const { return fields_[field].input->getText(); }
  // Writes the tips of the failing checks ("" is a check that passed; it leaves the tip as it
  // was) and empties every tip 5 s after this press; true when none failed.
  bool showTips(const std::vector<std::string>& tips);
  std::shared_ptr<AccountAlertTarget> accountTarget() const;
  virtual void confirmClicked() = 0;
  virtual void cancelClicked() = 0;
  // Locks the inputs and reports the cancel, or closes when the target takes none.
  void cancelWith(void (AccountAlertTarget::*callback)(AlertLayerBase&));

 private:
  void addField(pf::Node& root, const FieldSpec& spec, float y);
  void clearTipsLater();

  std::vector<Field> fields_;
  VKButtonPtr confirmButton_;
  VKButtonPtr cancelButton_;
  AlertFrameNodePtr frame_;
  bool locked_ = false;
};

}  // namespace mj
