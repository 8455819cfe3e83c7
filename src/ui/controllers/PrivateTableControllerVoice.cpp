/*
 * Runs voice chat at the private table, from the press on the talk button to the deletion of the
 * played clip. Button phases start and stop the recorder; its finish message then leads to the
 * upload, and an accepted clip is played locally through the same path as clips received from
 * others. Both kinds of playback end in a timer that hides the speaker's tip and removes the file.
 * The listeners must be registered first, since the recorder's results arrive only as bus
 * messages, and leaving the table cleans up what the timers have not.
 */
#include "ui/controllers/PrivateTableController.h"

#include <algorithm>

#include "platform/base/TableReader.h"
#include "platform/engine/Director.h"
#include "services/ManagerRegistry.h"
#include "services/configs/EventConfig.h"
#include "services/configs/IdConfig.h"
#include "services/models/speech/SpeechManager.h"
#include "services/models/st/STManager.h"
#include "services/utils/AppMiddleManager.h"
#include "services/utils/AudioManager.h"
#include "services/utils/NodeHelpers.h"
#include "services/utils/Utils.h"
#include "table/games/gamePrivate/PrivateManager.h"
#include "table/seat/SeatData.h"
#include "table/seat/SeatManager.h"
#include "ui/views/game/chat/SpeechNode.h"
#include "ui/views/private/table/PrivateSpeechAnimNode.h"
#include "ui/views/private/table/PrivateTableMoreMenu.h"
#include "ui/views/private/table/PrivateTableRootLayer.h"
#include "ui/views/private/table/PrivateTableUiLayer.h"

namespace mj {
namespace {

pf::Scheduler& globalScheduler() { return pf::Director::getInstance().getScheduler(); }

// The recorder reports its values as texts; a number is taken as it is.
double numberOf(const pf::Table& value) {
  if (value.is_number()) return value.get<double>();
  // Text that is no number counts as 0, like a missing value. The finish handler then takes such a
  // result as a failure and such a time as too short.
  if (value.is_string()) return Utils::toNumber(value.get<std::string>()).value_or(0);
  return 0;
}

}  // namespace

void PrivateTableController::initVoiceAndHandViewListeners() {
  // The local switch and the speech manager's status start out equal: the first gates playback of
  // received clips, the second gates recording.
  voiceOn_ = true;
  mayRecord_ = true;
  gMgr().getSpeechManager()->setSpeechStatus(true);
  using Handler = void (PrivateTableController::*)(const BusPayload&);
  // The last two entries belong to the hand view requests, which share this registration with the
  // voice messages.
  const std::pair<const char*, Handler> hooks[] = {
      {"DidSpeechRecordStart", &PrivateTableController::handleDidSpeechRecordStart},
      {"DidSpeechRecordFinish", &PrivateTableController::handleDidSpeechRecordFinish},
      {EVENT_RESPONSE_PRIVATE_SPEECH, &PrivateTableController::handleResponsePrivateSpeech},
      {"onPublishPrivateSpeech", &PrivateTableController::handleOnPublishPrivateSpeech},
      {"onPublishApplyHandCard", &PrivateTableController::handlePublishApplyHandCard},
      {"onPublishDealApplyHandCard", &PrivateTableController::handlePublishDealApplyHandCard},
  };
  for (const auto& [name, handler] : hooks) {
    // The init-capture copies the member pointer into the closure, so it stays valid after the
    // loop and the local array are gone.
    regMsg(this, [this, handler = handler](const std::string&, const BusPayload& msg) { (this->*handler)(msg); }, name);
  }
}

// ---- the push-to-talk button ----

void PrivateTableController::onSpeechOnClicked(pf::Node& button, const std::string& phase) {
  auto* speechButton = dynamic_cast<SpeechNode*>(&button);
  if (!speechButton) return;
  // Several refusals below speak only on the first phase, so that one press does not repeat its
  // toast on release.
  const bool began = phase == SpeechNode::kTouchBegan;
  if (ownClipPlaying_) {
    toast("您的语音正在播放中，无法录音");
    return;
  }
  // False for kRecordPause after a normally ended recording. A new press in that time also
  // disables the button, which stays so until a later canceled or ended phase gets past this
  // check.
  if (!mayRecord_) {
    if (began) {
      toast("您操作太频繁了");
      speechButton->setEnabled(false);
    }
    return;
  }
  const auto speech = gMgr().getSpeechManager();
  if (!speech->getSpeechStatus()) {
    if (began) toast("您未开启语音聊天功能");
    return;
  }
  if (speechButton->getSilence()) {
    if (began) toast("您已被房主禁言");
    return;
  }
  // A canceled press discards the recording and, unlike a finished one, starts no pause.
  if (phase == SpeechNode::kTouchCanceled) {
    stopRecording(true);
    if (!speechButton->getEnabled()) speechButton->setEnabled(true);
    toast("您已取消语音发送");
  } else if (phase == SpeechNode::kTouchEnded) {
    stopRecording(false);
    // A press refused as too frequent disabled the button; this recording ends that, unpaused.
    if (!speechButton->getEnabled()) {
      speechButton->setEnabled(true);
      return;
    }
    mayRecord_ = false;
    NodeHelpers::performWithDelay(*this, [this] { mayRecord_ = true; }, kRecordPause);
  } else if (began) {
    // A timer still armed at a new press means the last recording never saw its release. This
    // press ends and keeps that recording rather than starting a second one over it.
    if (recordTimer_) {
      stopRecording(false);
      return;
    }
    startRecording();
  }
}

// The limit is a global timer: it holds only a weak handle, and leaving cancels it.
void PrivateTableController::startRecording() {
  gMgr().getSpeechManager()->startRecord();
  const auto ui = getPrivateUiLayer();
  if (ui && ui->getSpeechAnimNode()) ui->getSpeechAnimNode()->startAnim();
  std::weak_ptr<pf::Node> weak = weak_from_this();
  recordTimer_ = globalScheduler().scheduleOnce([weak] {
    const auto node = weak.lock();
    auto* controller = dynamic_cast<PrivateTableController*>(node.get());
    if (!controller) return;
    // Emptied before stopping, because the timer has already fired and stopRecording would
    // otherwise unschedule it.
    controller->recordTimer_.reset();
    controller->stopRecording(false);
  }, kRecordLimit);
}

// Every way of ending a recording meets here: release, cancel, time limit, a second press and
// leaving. Nothing is uploaded at this point; a kept clip is sent once DidSpeechRecordFinish
// arrives.
void PrivateTableController::stopRecording(bool discard) {
  const auto ui = getPrivateUiLayer();
  if (ui && ui->getSpeechAnimNode()) ui->getSpeechAnimNode()->stopAnim();
  cancelRecordTimer();
  gMgr().getSpeechManager()->stopRecord(discard);
}

// Does nothing harmful without a timer, so stopRecording may call it in any state. The reset
// matters because onSpeechOnClicked and onExit read a set timer as a recording in progress.
void PrivateTableController::cancelRecordTimer() {
  if (recordTimer_) globalScheduler().unschedule(*recordTimer_);
  recordTimer_.reset();
}

// ---- the recorder's reports and the upload ----

pf::Table PrivateTableController::speechRoomId() const {
  const auto seats = gMgr().getSeatManager();
  const auto& round = seats ? seats->getSeatData() : nullptr;
  // Without a round the id is a null table, and the statistics calls receive that instead of a
  // room.
  if (!round) return nullptr;
  // The round's room record is {hall, room, base}: its "room" is the id.
  return pf::TableReader::field(round->getRoom(), "room");
}

void PrivateTableController::handleDidSpeechRecordStart(const BusPayload&) {
  if (STManager* statistics = gVKSTMgr()) statistics->stLESpeechStart(speechRoomId());
}

void PrivateTableController::handleDidSpeechRecordFinish(const BusPayload& msg) {
  const pf::Table info = pf::TableReader::field(msg.data, "info");
  const pf::Table time = pf::TableReader::field(info, "time");
  // The fraction is cut off, not rounded: 0.8 becomes 0 and is refused below as too short, while
  // 3.9 is sent as 3.
  const int seconds = static_cast<int>(numberOf(time));
  const auto speech = gMgr().getSpeechManager();
  const std::optional<std::string> clip = speech->getRecordData();
  const pf::Table result = pf::TableReader::field(info, "result");
  if (STManager* statistics = gVKSTMgr()) {
    // Reported before any check, so failed and too short recordings are counted too, with size 0
    // when there is no clip.
    statistics->stLESpeechFinish(speechRoomId(), time, clip ? static_cast<std::int64_t>(clip->size()) : 0, result);
  }
  // Any result but 1 ends here without a toast.
  if (numberOf(result) != 1) return;
  if (seconds <= 0 || !clip || clip->empty()) {
    toast("语音太短了");
    return;
  }
  // True is taken as sent; the server's answer comes later to handleResponsePrivateSpeech, which
  // only feeds the statistics. The sender hears his own clip without waiting for it.
  if (!speech->requestPrivateSpeech(seconds, *clip)) {
    toast("发送语音失败");
    return;
  }
  toast("发送语音成功");
  playSpeechAuido(selfUid(), seconds, pf::TableReader::fieldOr(info, "recordPath", ""));
}

void PrivateTableController::handleResponsePrivateSpeech(const BusPayload& msg) {
  // An answer without a code reads as 0 and is reported as failed.
  const bool ok = pf::TableReader::fieldOr(msg.data, "code", 0) == 200;
  if (STManager* statistics = gVKSTMgr()) statistics->stLESpeechUpload(speechRoomId(), ok ? "成功" : "失败");
}

void PrivateTableController::handleOnPublishPrivateSpeech(const BusPayload& msg) {
  const pf::Table data = pf::TableReader::field(msg.data, "data");
  const std::string path = pf::TableReader::fieldOr(data, "recordPath", "");
  if (!voiceOn_) {
    // The clip is not played; its file goes at once.
    gMgr().getSpeechManager()->removeClipFile(path);
    return;
  }
  playSpeechAuido(pf::TableReader::fieldOr(data, "uid", 0), pf::TableReader::fieldOr(data, "time", 0), path);
}

// ---- playback ----

void PrivateTableController::playSpeechAuido(int uid, int seconds, const std::string& path) {
  if (!path.empty()) gAppMiddleMgr().speech_play(path);
  const auto speaker = getPrivateManager()->getPlayerData(uid);
  std::optional<int> direction;
  if (speaker) {
    // Onlookers have no seat of their own to point at, so they all share the tip at kWatchIndex.
    direction = speaker->isAtWatch() ? kWatchIndex : speaker->getDirection();
    if (const auto root = getPrivateTableRootLayer()) root->updateSpeechTipNode(*direction, true, seconds);
    if (uid == selfUid()) ownClipPlaying_ = true;
  }
  // A speaker no longer in the room shows no tip, but his clip's file still goes when it ends.
  if (!path.empty()) playingClips_.insert(path);
  std::weak_ptr<pf::Node> weak = weak_from_this();
  // The direction is captured by value: the tip that was shown is the one hidden, even if the
  // speaker changes seats meanwhile. A negative length counts as 0.
  globalScheduler().scheduleOnce([weak, direction, path] {
    const auto node = weak.lock();
    auto* controller = dynamic_cast<PrivateTableController*>(node.get());
    // Without a root layer the path stays in playingClips_, where onExit still finds it.
    if (!controller || !controller->getPrivateTableRootLayer()) return;
    // Directions are 0 or more when a tip was shown; -1 tells clipEnded there is none to hide.
    controller->clipEnded(direction.value_or(-1), path);
  }, static_cast<float>(std::max(seconds, 0)));
}

void PrivateTableController::clipEnded(int direction, const std::string& path) {
  if (direction >= 0) {
    if (const auto root = getPrivateTableRootLayer()) root->updateSpeechTipNode(direction, false, 0);
  }
  ownClipPlaying_ = false;
  // A clip without a file had only its tip and the flag to clear.
  if (path.empty()) return;
  playingClips_.erase(path);
  gMgr().getSpeechManager()->removeClipFile(path);
  gAudioMgr().unloadEffect(path);
}

// ---- the voice switch ----

void PrivateTableController::tableMoreMenuDidClickedAudio(PrivateTableMoreMenu& menu) {
  // Switching off blocks both ways: received clips are dropped unplayed, and onSpeechOnClicked
  // refuses to record. A clip already playing is not stopped here.
  voiceOn_ = menu.getAudioOpen();
  gMgr().getSpeechManager()->setSpeechStatus(voiceOn_);
  toast(voiceOn_ ? "语音聊天已开启" : "语音聊天已关闭");
  if (STManager* statistics = gVKSTMgr()) statistics->stLESpeechSettingClicked(voiceOn_);
}

// Leaving stops and discards a recording; the clips whose timers will not run are deleted now.
void PrivateTableController::onExit() {
  // Either sign is enough, since the limit timer may already be gone while the recorder still
  // runs.
  if (recordTimer_ || gMgr().getSpeechManager()->getIsRecording()) stopRecording(true);
  const auto speech = gMgr().getSpeechManager();
  for (const std::string& path : playingClips_) speech->removeClipFile(path);
  playingClips_.clear();
  ownClipPlaying_ = false;
  GameControllerBase::onExit();
}

}  // namespace mj
