#pragma once
#include <memory>
#include <string>

#include "ui/uikit/NodeBase.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"

namespace mj {

// A 90 × 90 player head of the search screen: the avatar under the head frame, a name bar and the
// player's area below ("广东" until an area is set).
class SearchHead : public NodeBase {
 public:
  static constexpr float kSize = 90;
  static constexpr float kNameWidth = 76;
  static constexpr const char* kDefaultArea = "广东";

  SearchHead();

  // The avatar's default picture stands in until a download exists; the address is kept.
  void setIconUrl(const std::string& url, const std::string& defaultImage);
  void setArea(const std::string& text);
  void setNickname(const std::string& text);
  const std::string& getIconUrl() const { return iconUrl_; }
  const pf::LabelPtr& getNameLabel() const { return nameLabel_; }
  const pf::LabelPtr& getAreaLabel() const { return areaLabel_; }

 private:
  std::string iconUrl_;
  pf::SpritePtr avatar_;
  pf::LabelPtr nameLabel_;
  pf::LabelPtr areaLabel_;
};
using SearchHeadPtr = std::shared_ptr<SearchHead>;

}  // namespace mj
