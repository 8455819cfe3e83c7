#pragma once
#include <memory>
#include <string>

#include "platform/render/Label.h"
#include "ui/views/public/HeadButtonNode.h"

namespace mj {

// A head of the battlefield banner: the picture clipped to a circle, a ring image over it and a
// name plate below it. It takes no touches and lets them through.
class ZhanbaoHeadNode : public HeadButtonNode {
 public:
  static constexpr float kPictureSide = 84;
  static constexpr float kNameSize = 16;
  static constexpr const char* kPlateFrame = "#zhanbao_zk_bg.png";

  // The ring is a "#frame" of the banner atlas.
  static std::shared_ptr<ZhanbaoHeadNode> create(const std::string& frame);
  explicit ZhanbaoHeadNode(const pf::Table& params = pf::Table::object());

  void setText(const std::string& text, const pf::Color3B& colour);

  const pf::LabelPtr& getNameLabel() const { return nameLabel_; }
  const pf::NodePtr& getPlate() const { return plate_; }
  const std::string& getFrameName() const { return frameName_; }

 protected:
  pf::Size getSize() const override { return pf::Size(kPictureSide, kPictureSide); }
  pf::NodePtr getMarkSprite() override;
  pf::NodePtr getFrameSprite() override;

 private:
  void initLayout();

  std::string frameName_;
  pf::NodePtr plate_;
  pf::LabelPtr nameLabel_;
};

using ZhanbaoHeadNodePtr = std::shared_ptr<ZhanbaoHeadNode>;

}  // namespace mj
