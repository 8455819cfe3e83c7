#pragma once
#include <memory>
#include <optional>
#include <string>

#include "services/models/item/ItemData.h"
#include "ui/uikit/NetImage.h"
#include "ui/uikit/NodeBase.h"
#include "ui/uikit/RichLabel.h"
#include "platform/render/ClippingNode.h"

namespace mj {

// What the item icons share: the record shown, the picture, the catalogue row of a record and the
// octagon their pictures are clipped to. Icons are anchored at their centre and take no touches.
class ItemIconBase : public NodeBase {
 public:
  explicit ItemIconBase(const pf::Size& size, const std::optional<std::string>& defaultImage = std::nullopt);

  const ItemDataPtr& getData() const { return data_; }
  void setData(const ItemDataPtr& data) { data_ = data; }
  const std::shared_ptr<NetImage>& getIconImage() const { return iconImage_; }
  void setIconImage(const std::shared_ptr<NetImage>& image) { iconImage_ = image; }

  // The catalogue row of the record's id; none without a record or without a row.
  static ItemDataPtr configOf(const ItemDataPtr& item);
  // The quality colour of a row; none when the quality row is missing or its colour malformed.
  static std::optional<pf::Color3B> qualityColorOf(const ItemDataPtr& row);
  // A clip to a rectangle of the size with every corner cut by `cut` along each side, centred on
  // the clip's origin.
  static pf::ClippingNodePtr newOctagonClip(const pf::Size& size, float cut);
  // The packaged picture of gold and diamonds, shown while their downloaded icon is not at hand;
  // none for other items.
  static std::optional<std::string> packagedPictureOf(int itemId);
  // Shows the amount markup in the colour, rebuilding the label when only the colour changed.
  static void showCountText(RichLabel& label, const std::string& text, const pf::Color3B& colour);

 protected:
  // The picture while the icon loads and when there is no address; shows at once when it is showing.
  void applyDefaultImage(const std::string& name);
  // Shows the record's picture from the address. Until it is at hand gold and diamonds show their
  // packaged picture, unless a default was chosen for this icon.
  void showIcon(const std::optional<std::string>& url);

  ItemDataPtr data_;
  std::shared_ptr<NetImage> iconImage_;

 private:
  std::optional<std::string> builtDefault_;
  bool chosenDefault_ = false;
};

}  // namespace mj
