/*
 * Builds an icon file name from the title id and lets one NetImage child load it; setTitle changes
 * the id and the picture together.
 */
#include "ui/views/public/TitleIconNode.h"

#include "services/utils/ImageUrlFunctions.h"

namespace mj {

TitleIconNode::TitleIconNode(const pf::Table& params) : NodeBase(params) {
  // An id that is missing or no integer leaves 101.
  if (params.is_object() && params.contains("id") && params["id"].is_number_integer()) titleId_ = params["id"].get<int>();
  image_ = std::make_shared<NetImage>(titleIconUrl(titleId_), kDefaultIcon);
  image_->setScale(kIconScale);
  addChild(image_);
}

std::string TitleIconNode::titleIconUrl(int titleId) {
  return NetImageUrl("icon_chenhao_" + std::to_string(titleId) + ".png", kDefaultIcon);
}

void TitleIconNode::setTitle(int titleId) {
  titleId_ = titleId;
  image_->setUrl(titleIconUrl(titleId));
}

}  // namespace mj
