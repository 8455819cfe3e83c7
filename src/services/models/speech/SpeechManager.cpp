#include "services/models/speech/SpeechManager.h"

#include <algorithm>

#include "platform/base/TableReader.h"
#include "platform/files/FileUtils.h"
#include "services/configs/EventConfig.h"
#include "services/network/PublishBase.h"
#include "services/network/publish/speech/SpeechPublishes.h"
#include "services/network/request/private/PrivateRequests.h"
#include "services/utils/AppMiddleManager.h"
#include "services/utils/HeadImageFunctions.h"
#include "services/utils/Log.h"
#include "services/utils/MsgManager.h"

namespace mj {

// The recorder's reports are listened to with the manager's other bus listeners, so that a reset of
// those keeps them.
void SpeechManager::initEventListener() {
  ManagerBase::initEventListener();
  regMsg(this, [this](const std::string&, const BusPayload& msg) { handleRecordStart(msg.data); },
         "e_middle_speech_record_start");
  regMsg(this, [this](const std::string&, const BusPayload& msg) { handleRecordFinish(msg.data); },
         "e_middle_speech_record_finish");
}

void SpeechManager::clear() {
  ManagerBase::clear();
  // Saved clips that were never played go with the manager.
  for (const std::string& path : std::set<std::string>(clipFiles_)) removeClipFile(path);
  recording_ = false;
}

void SpeechManager::initPublishListener() {
  clearPublishListener();
  publisherArr_.push_back(std::make_shared<PublishPrivateSpeech>(
      [this](PublishBase& push) { onPublishPrivateSpeech(push.getResponseTable()); }));
}

bool SpeechManager::startRecord() {
  pf::FileUtils::getInstance().createDirectory(pf::FileUtils::getInstance().getWritablePath() + kRecordFolder);
  recording_ = true;
  return gAppMiddleMgr().speech_startRecord();
}

// The recording lasts until the recorder reports its end, so every stop before that reaches it.
bool SpeechManager::stopRecord(bool cancel) {
  if (!recording_) return false;
  return gAppMiddleMgr().speech_stopRecord(cancel);
}

void SpeechManager::handleRecordStart(const pf::Table& payload) { sendMsg("DidSpeechRecordStart", payload); }

// The recorder's own path is not passed on: the recording is always the manager's own file.
void SpeechManager::handleRecordFinish(const pf::Table& payload) {
  recording_ = false;
  pf::Table info = pf::TableReader::field(payload, "info");
  if (!info.is_object()) info = pf::Table::object();
  info["recordPath"] = getRecordPath();
  sendMsg("DidSpeechRecordFinish", pf::Table{{"info", info}});
}

std::string SpeechManager::getRecordPath() const {
  return pf::FileUtils::getInstance().getWritablePath() + kRecordFolder + kRecordFile;
}

std::optional<std::string> SpeechManager::getRecordData() const {
  const std::string path = getRecordPath();
  if (!pf::FileUtils::getInstance().isFileExist(path)) return std::nullopt;
  return pf::FileUtils::getInstance().readFile(path, kMaxClipBytes);
}

SendResult SpeechManager::requestPrivateSpeech(int seconds, const std::string& bytes) {
  if (bytes.empty() || bytes.size() > kMaxClipBytes) return {false, "语音无效"};
  auto request = std::make_shared<RequestPrivateSpeech>(
      pf::Table{{"uid", getOwnUid().value_or(0)}, {"time", seconds}, {"content", bytes}}, [](RequestBase& answer) {
        sendMsg(EVENT_RESPONSE_PRIVATE_SPEECH, pf::Table{{"code", answer.getCode()}, {"data", answer.getResponseTable()}});
      });
  return gSocketClient().sendGameServer(request);
}

std::string SpeechManager::nextClipPath() {
  return pf::FileUtils::getInstance().getWritablePath() + "voice_" + std::to_string(++clipNumber_) + ".amr";
}

bool SpeechManager::isClipFile(const std::string& path) const {
  return path == getRecordPath() || clipFiles_.count(path) != 0;
}

bool SpeechManager::removeClipFile(const std::string& path) {
  if (!isClipFile(path)) return false;
  clipFiles_.erase(path);
  clipOrder_.erase(std::remove(clipOrder_.begin(), clipOrder_.end(), path), clipOrder_.end());
  return pf::FileUtils::getInstance().removeFile(path);
}

// A clip is saved under the next number of this run; whatever the push carries besides uid, time
// and content is ignored, a path above all.
void SpeechManager::onPublishPrivateSpeech(const pf::Table& data) {
  if (!data.is_object() || data.empty()) return sendMsg("onPublishPrivateSpeech", pf::Table{{"data", pf::Table()}});
  if (!speechStatus_) return;
  const auto uid = pf::TableReader::fieldAs<int>(data, "uid");
  if (!uid || *uid == getOwnUid().value_or(0)) return;
  const auto content = pf::TableReader::fieldAs<std::string>(data, "content");
  if (!content || content->empty() || content->size() > kMaxClipBytes) return;
  const std::string path = nextClipPath();
  if (!pf::FileUtils::getInstance().writeDataToFile(*content, path)) {
    print_manager("SpeechManager: the clip could not be saved to %s", path);
    return;
  }
  clipFiles_.insert(path);
  clipOrder_.push_back(path);
  if (clipOrder_.size() > kMaxClips) {
    const std::string oldest = clipOrder_.front();  // a copy: removing it moves the list's elements
    removeClipFile(oldest);
  }
  sendMsg("onPublishPrivateSpeech",
          pf::Table{{"data",
                     {{"uid", *uid},
                      {"time", pf::TableReader::fieldOr(data, "time", 0)},
                      {"content", *content},
                      {"recordPath", path}}}});
}

}  // namespace mj
