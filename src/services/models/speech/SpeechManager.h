#pragma once
#include <cstddef>
#include <deque>
#include <optional>
#include <set>
#include <string>

#include "platform/base/Table.h"
#include "services/models/base/ManagerBase.h"
#include "services/network/SocketClient.h"

namespace mj {

// The voice clips of the private table. It starts and stops the native recording, passes the
// recorder's reports on ("DidSpeechRecordStart", "DidSpeechRecordFinish"), uploads a finished clip
// and saves the clips other players send as numbered files, which it announces
// ("onPublishPrivateSpeech"). Clip files are only ever files it named itself: the own recording
// and "voice_%d.amr" in the writable folder; a push cannot name a path, and removeClipFile deletes
// nothing else. While the voice switch is off incoming clips are dropped unsaved.
class SpeechManager : public ManagerBase {
 public:
  // A clip larger than this is neither sent nor saved (a 14 s recording is far smaller).
  static constexpr std::size_t kMaxClipBytes = 256 * 1024;
  // The most clips held at once; a new one beyond removes the oldest clip's file.
  static constexpr std::size_t kMaxClips = 32;
  static constexpr const char* kRecordFolder = "record/";
  static constexpr const char* kRecordFile = "temp.amr";

  void initEventListener() override;
  void clear() override;
  void initPublishListener() override;

  bool getSpeechStatus() const { return speechStatus_; }
  void setSpeechStatus(bool on) { speechStatus_ = on; }

  // True when the native layer took the call.
  bool startRecord();
  // Stops a started recording, discarding it when `cancel`; nothing without one.
  bool stopRecord(bool cancel);
  bool getIsRecording() const { return recording_; }

  // The own recording's file and its bytes; none when there is no file (or it is too large).
  std::string getRecordPath() const;
  std::optional<std::string> getRecordData() const;
  // Sends the clip with the own uid; false when it could not go out (no connection, no clip, too
  // large). The answer is announced as "responsePrivateSpeech" with its code and data.
  SendResult requestPrivateSpeech(int seconds, const std::string& bytes);

  // Whether the path names a clip file this manager made (and has not deleted yet).
  bool isClipFile(const std::string& path) const;
  // Deletes the clip file; a path it did not make is left alone (false).
  bool removeClipFile(const std::string& path);
  // The saved incoming clips not deleted yet.
  const std::set<std::string>& getClipFiles() const { return clipFiles_; }

  void onPublishPrivateSpeech(const pf::Table& data);

 private:
  void handleRecordStart(const pf::Table& payload);
  void handleRecordFinish(const pf::Table& payload);
  std::string nextClipPath();

  bool speechStatus_ = false;  // off until a private table sets it
  bool recording_ = false;
  int clipNumber_ = 0;
  std::set<std::string> clipFiles_;
  std::deque<std::string> clipOrder_;  // the clips held, oldest first
};

}  // namespace mj
