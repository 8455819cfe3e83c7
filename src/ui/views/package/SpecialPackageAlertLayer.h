#pragma once
#include <memory>
#include <optional>

#include "services/models/package/SpecialPackageData.h"
#include "ui/uikit/AlertFieldSource.h"
#include "ui/uikit/NetImage.h"
#include "ui/uikit/AlertViewArgs.h"
#include "ui/views/package/GiftPackageAlertBase.h"

namespace mj {

class SpecialPackageAlertTarget;

// A gift package offered two ways side by side: its goods at full price, and a flash-sale goods
// paid with a pay type picked for it at creation and shown by that type's icon. When the package's
// recommended pay type is not SMS only the flash sale is offered, with that type; with SMS the
// flash sale takes the first other pay type the device can use. Created with {specialPackageData}.
class SpecialPackageAlertLayer : public GiftPackageAlertBase, public AlertFieldSource {
 public:
  static std::shared_ptr<SpecialPackageAlertLayer> create(const AlertViewArgs& args);
  static void registerView();
  explicit SpecialPackageAlertLayer(const AlertViewArgs& args);

  const SpecialPackageDataPtr& getSpecialPackageData() const { return data_; }
  const std::optional<int>& getPayType() const { return payType_; }
  // Fields for the controller: specialPackageData and payType.
  pf::Table getAlertField(const std::string& name) const override;

  const std::shared_ptr<NetImage>& getDescImage() const { return descImage_; }
  // None when no pay type was picked.
  const std::shared_ptr<NetImage>& getPayTypeIcon() const { return payTypeIcon_; }
  // None when the full price is not offered.
  const VKButtonPtr& getLeftButton() const { return leftButton_; }
  const VKButtonPtr& getRightButton() const { return rightButton_; }
  const VKButtonPtr& getCloseButton() const { return closeButton_; }

  void leftOnClicked();
  void rightOnClicked();
  void close(pf::Node* sender = nullptr) override;

 private:
  void pickPayType();
  void initLayout();
  SpecialPackageAlertTarget* specialComponent() const;

  SpecialPackageDataPtr data_;
  pf::Table record_;
  std::optional<int> payType_;
  bool offersFullPrice_ = true;
  std::shared_ptr<NetImage> descImage_, payTypeIcon_;
  VKButtonPtr leftButton_, rightButton_, closeButton_;
};

}  // namespace mj
