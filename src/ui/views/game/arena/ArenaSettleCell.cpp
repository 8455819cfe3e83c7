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
  // The settle push carries the players' points but no level: the title is the one of the level
  // the points fall in. A row with neither shows the first level's.
  const SeatLocalSettlePlayerData& row = *getData();
  auto arena = gMgr().getArenaManager();
  const auto known = row.getArenaLv() > 0 ? std::optional<int>(row.getArenaLv()) : std::nullopt;
  ArenaLevelDataPtr level = arena->getArenaDataOf(known, row.getArenaPoint());
  if (!level) level = arena->getArenaDataByLevel(row.getArenaLv());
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
