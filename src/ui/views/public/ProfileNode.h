#pragma once
#include <memory>
#include <optional>
#include <string>

#include "services/models/user/UserData.h"
#include "ui/views/ProfileBarView.h"
#include "ui/views/public/BeanButtonNode.h"
#include "ui/views/public/DiamondButtonNode.h"
#include "ui/views/public/ExpProgressNode.h"
#include "ui/views/public/GoldButtonNode.h"
#include "ui/views/public/HeartButtonNode.h"
#include "ui/views/public/ProfileNodeTarget.h"
#include "ui/views/public/SceneHeadNode.h"
#include "ui/views/public/TitleIconNode.h"
#include "platform/render/Label.h"

namespace mj {

// The bar along the top of the lobby screens: round head with VIP badge, guest mark, nickname,
// level and experience, title icon, the settings button and the row of currency buttons. Screens
// that are not the home build it with the head part hidden; single play's room list builds it in
// single mode, with the bean button alone. Touches go to its target (a ProfileNodeTarget).
//
// Build with create, so that the private bar's construction takes part.
class ProfileNode : public NodeBase, public ProfileBarView, public GoldButtonTarget {
 public:
  static constexpr float kHeight = 155;
  static constexpr float kBottomOffset = 50;
  // The diamond button fits from this width on, unless the head part is hidden.
  static constexpr float kDiamondWidth = 935;

  struct Options {
    std::optional<float> width;  // the screen width less 90 when absent
    bool hideHeadNode = false;
    bool isSingle = false;
  };

  template <class Self = ProfileNode>
  static std::shared_ptr<Self> create() {
    return create<Self>(Options());
  }
  template <class Self = ProfileNode>
  static std::shared_ptr<Self> create(const Options& options) {
    auto bar = std::make_shared<Self>(options);
    static_cast<ProfileNode&>(*bar).build();  // the subclass's own construction
    return bar;
  }

  explicit ProfileNode(const Options& options) : options_(options) {}

  void resetData(const std::shared_ptr<UserData>& data) override;
  float getBottomY() const { return bottomY_; }

  void setHead(const std::optional<std::string>& url, const std::optional<std::string>& defaultImage);
  void setNickname(const std::optional<std::string>& text, const std::string& color, int vipLevel);
  void setVip(std::optional<int> vip);
  void setLevel(std::optional<int> level, long long exp, long long maxExp);
  void setVipInfo(int vipLevel, const std::string& crownFrame);
  void setNewTitle(std::optional<int> titleId);
  void setGold(const pf::Table& text, float delay = 0, bool pulse = false);
  void setDiamond(const pf::Table& text, float delay = 0, bool pulse = false);
  void setBean(const pf::Table& text, float delay = 0, bool pulse = false);
  void setHeart(const pf::Table& text, float delay = 0, bool pulse = false);

  // The currency buttons: a button tells the bar when it widened or was touched.
  void goldDidUpdatePosition(GoldButtonNode& button) override;
  void goldDidClickedAdd(GoldButtonNode& button) override;

  const std::shared_ptr<SceneHeadNode>& getHeadNode() const { return head_; }
  const pf::NodePtr& getGuestMark() const { return guestMark_; }
  const pf::LabelPtr& getNicknameLabel() const { return nicknameLabel_; }
  const pf::LabelPtr& getLevelLabel() const { return levelLabel_; }
  const std::shared_ptr<ExpProgressNode>& getExpNode() const { return expNode_; }
  const std::shared_ptr<TitleIconNode>& getTitleIcon() const { return titleIcon_; }
  const VKButtonPtr& getSettingButton() const { return settingButton_; }
  const pf::NodePtr& getGoldRoot() const { return goldRoot_; }
  const GoldButtonNodePtr& getGoldButton() const { return goldButton_; }
  const GoldButtonNodePtr& getDiamondButton() const { return diamondButton_; }
  const GoldButtonNodePtr& getBeanButton() const { return beanButton_; }
  const std::shared_ptr<HeartButtonNode>& getHeartButton() const { return heartButton_; }
  const std::shared_ptr<UserData>& getUserData() const { return userData_; }

 protected:
  // Row layout: the gap between buttons, what the row's width leaves off, and the row's right end
  // from the bar's right edge.
  struct RowLayout {
    float gap;
    float trim;
    float rightInset;
  };
  virtual void build();
  // After a record was shown: the plain bar follows the guest flag, the private bar the full level.
  virtual void didResetRecord(const UserData& data);
  virtual RowLayout rowLayout() const { return {20, 65, 130}; }
  float barWidth() const;
  // The head part: head (with the picture it shows until its address's picture is had), nickname
  // at the font size, the level caption and its empty text.
  void buildHeadPart(const std::string& headUrl, float nicknameSize, const std::string& levelCaption,
                     const std::string& emptyLevel, float levelSize,
                     const std::optional<std::string>& defaultHeadImage = std::nullopt);
  void buildRow(bool withHeart, bool heartShown, bool withDiamond);
  void updateGoldPosition();
  void callTarget(void (ProfileNodeTarget::*callback)(NodeBase&));
  static std::string defaultHead(bool jpeg);
  bool diamondFits(float width) const { return options_.hideHeadNode || width >= kDiamondWidth; }

  Options options_;

 private:
  void placeNickname();

  float bottomY_ = 0;
  bool isGuest_ = false;
  std::shared_ptr<SceneHeadNode> head_;
  pf::NodePtr guestMark_;
  pf::LabelPtr nicknameLabel_;
  pf::LabelPtr levelLabel_;
  std::shared_ptr<ExpProgressNode> expNode_;
  std::shared_ptr<TitleIconNode> titleIcon_;
  VKButtonPtr settingButton_;
  pf::NodePtr goldRoot_;
  GoldButtonNodePtr goldButton_;
  GoldButtonNodePtr diamondButton_;
  GoldButtonNodePtr beanButton_;
  std::shared_ptr<HeartButtonNode> heartButton_;
  std::shared_ptr<UserData> userData_;
};
using ProfileNodePtr = std::shared_ptr<ProfileNode>;

}  // namespace mj
