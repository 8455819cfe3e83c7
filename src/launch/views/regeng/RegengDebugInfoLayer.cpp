/*
 * Shows the update manager's state as text and rewrites it each frame. create builds the label
 * over its backing, fills them once and schedules refresh; refresh takes the text from describe
 * and lays both out again from the text's new size.
 */
#include "launch/views/regeng/RegengDebugInfoLayer.h"

#include <iterator>

#include "launch/LaunchMgr.h"
#include "launch/models/regeng/RegengLaunchManager.h"
#include "launch/configs/LaunchStrings.h"
#include "platform/engine/Director.h"

namespace mj::launch {
namespace {

// The index is the status number, so the order must follow those numbers; describe prints a number
// outside the table bare, such as 9.
constexpr const char* kStatusNames[] = {"0无状态", "1下载中",   "2已完成",     "3后台下载中",   "4后台完成",
                                        "5失败",   "6暂停",     "7下载flist", "8下载flist完成"};
constexpr const char* kFormat = "是否有热更新: %s\n是否是强更: %s\n是否是小量热更新: %s\n热更新后资源号: %s\n"
                                "待更新文件数量: %s\n状态: %s";

const char* yesNo(bool value) { return value ? "true" : "false"; }

}  // namespace

std::shared_ptr<RegengDebugInfoLayer> RegengDebugInfoLayer::create() {
  auto layer = std::make_shared<RegengDebugInfoLayer>();
  layer->backing_ = pf::LayerColor::create(pf::Color4B{0, 0, 0, kBackingOpacity});
  layer->label_ = pf::Label::createWithSystemFont("", "", kFontSize, pf::Size(), pf::TextHAlignment::Left);
  layer->label_->setWidth(kWidth);  // lines wrap at the width; the text is as wide as its widest line
  layer->label_->setTextColor(pf::Color4B{255, 255, 255, 255});
  layer->addChild(layer->backing_);
  layer->addChild(layer->label_);
  layer->refresh();
  // The schedule belongs to the layer itself, so a shared pointer in its callback could keep the
  // layer alive for good.
  std::weak_ptr<RegengDebugInfoLayer> weak = layer;
  layer->schedule([weak](float) {
    if (auto self = weak.lock()) self->refresh();
  }, 0);
  return layer;
}

std::string RegengDebugInfoLayer::describe() {
  RegengLaunchManager& regeng = gLaunchMgr().getRegengManager();
  const int status = regeng.getStatus();
  const bool named = status >= 0 && status < static_cast<int>(std::size(kStatusNames));
  return LaunchStrings::fill(kFormat, {yesNo(regeng.hasRegeng()), yesNo(regeng.getNewResForce()),
                                             yesNo(regeng.isSmallResDownload()), std::to_string(regeng.getNewResVer()),
                                             std::to_string(regeng.getRemainFileCount()),
                                             named ? kStatusNames[status] : std::to_string(status)});
}

// The size is read after the new text is set, since it follows from it. On a 1000 by 600 screen a
// 400 by 150 text puts the label at (500, 525) and the backing at (300, 450): the centre and the
// lower left corner of the same area.
void RegengDebugInfoLayer::refresh() {
  label_->setString(describe());
  const pf::Size text = label_->getContentSize();
  const pf::Size screen = pf::Director::getInstance().getVisibleSize();
  label_->setPosition(pf::Vec2(screen.width / 2, screen.height - text.height / 2));
  backing_->setContentSize(text);
  backing_->setPosition(pf::Vec2(screen.width / 2 - text.width / 2, screen.height - text.height));
}

}  // namespace mj::launch
