#include "ui/views/game/arena/ArenaSettleCell.h"

#include "services/ManagerRegistry.h"
#include "services/models/arena/ArenaManager.h"
#include "table/games/gameArena/GameArenaManager.h"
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
  // The settle push carries no arena level: as the seat heads do, the title frame comes from the
  // player's record in the match, which finds his level by his points. A player the match does
  // not hold shows the row's level (the first one when it has none).
  std::string frame;
  if (const auto member = gMgr().getGameArenaManager()->getGroupPlayerInfoByUid(getData()->getUid())) {
    frame = member->getArenaLevelTitleFrame();
  } else if (const ArenaLevelDataPtr level = gMgr().getArenaManager()->getArenaDataByLevel(getData()->getArenaLv())) {
    frame = level->getTitleFrame();
  }
  if (frame.empty()) return;
  KitAtlas::addPlist(kTitleAtlas);
  auto title = pf::Sprite::create("#" + frame);
  title->setScale(kTitleScale);
  const pf::Size size = spot->getContentSize();
  title->setPosition(size.width / 2, size.height / 2);
  spot->addChild(title);
  titleImage_ = title;
}

}  // namespace mj
