/*
 * Shares a gained title and reacts to the push that announces new ones. The push first starts the
 * title check of the RewardComponent, then may put a title on the player, which is saved locally,
 * shown in the profile and sent to the server.
 */
#include "ui/controllers/components/TitleCompleteProtocal.h"

#include "services/ManagerRegistry.h"
#include "services/models/user/UserData.h"
#include "services/models/user/UserManager.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/VKData.h"
#include "ui/controllers/ControllerBase.h"
#include "ui/controllers/components/RewardComponent.h"
#include "ui/controllers/components/ShareComponent.h"
#include "platform/base/TableReader.h"

namespace mj {

void TitleCompleteProtocal::titleCompleteAlertDidClickedShare(AlertLayerBase&) {
  if (auto* share = getController().findComponent<ShareComponent>()) share->shareToWeChat();
}

void TitleCompleteProtocal::initEventListener() { regHandler("onPublishTitle", &TitleCompleteProtocal::handleOnTitle); }

void TitleCompleteProtocal::handleOnTitle(const BusPayload& msg) {
  ControllerBase& controller = getController();
  if (auto* rewards = controller.findComponent<RewardComponent>()) rewards->showNewTitle(kNewTitleDelay);
  const auto& user = gMgr().getUserManager()->getUserData();
  // A newtitle of 0 means that none is worn; a title already worn is never replaced here.
  if (!user || user->getNewtitle() != 0) return;
  const pf::Table& titles = pf::TableReader::field(pf::TableReader::field(msg.data, "data"), "title");
  // Titles 205 and 206 give 205. The fallback also covers a first entry that is not an integer.
  const int id = titles.is_array() && !titles.empty() && titles[0].is_number_integer() ? titles[0].get<int>() : 101;
  VKData()[kTitleId] = id;
  saveVKDataLater();
  // Set before the reload so that the profile shows the new title without waiting for the server.
  user->setNewtitle(id);
  controller.reloadProfile();
  // The locally stored uid is preferred; the user record's own is used when that is not an
  // integer.
  const pf::Table& uid = VKData().value(kUid, pf::Table());
  gMgr().getUserManager()->requestSetUserInfo(uid.is_number_integer() ? uid.get<std::int64_t>() : user->getUid(),
                                              {{"newtitle", id}});
}

}  // namespace mj
