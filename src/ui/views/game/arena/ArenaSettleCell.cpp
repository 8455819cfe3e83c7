#include "ui/views/game/arena/ArenaSettleCell.h"

#include "services/ManagerRegistry.h"
#include "services/models/arena/ArenaManager.h"
#include "ui/uikit/KitAtlas.h"
#include "platform/render/Sprite.h"

namespace mj {

void ArenaSettleCell::registerClass() {
  registerCell(kClassName, [](SeatLocalSettlePlayerDataPtr data, int index) -> SettleCellPtr {
    return create<ArenaSettleCell>(std::move(data), index);
  });
}

void ArenaSettleCell::newModeUi() {
  if (!getData()) return;
  addTitle();
  addGoldLabel();
  if (getData()->getBeClear()) addClearFlag();
}

void ArenaSettleCell::addTitle() {
  const auto& spot = getAchievementNode();
  if (!spot) return;
  // An unknown level falls back to the first one.
  const ArenaLevelDataPtr level = gMgr().getArenaManager()->getArenaDataByLevel(getData()->getArenaLv());
  if (!level || level->getTitleFrame().empty()) return;
  KitAtlas::addPlist(kTitleAtlas);
  auto title = pf::Sprite::create("#" + level->getTitleFrame());
  title->setScale(kTitleScale);
  const pf::Size size = spot->getContentSize();
  title->setPosition(size.width / 2, size.height / 2);
  spot->addChild(title);
  titleImage_ = title;
}

}  // namespace mj
