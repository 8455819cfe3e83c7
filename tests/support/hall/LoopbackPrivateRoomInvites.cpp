// Invitations and card-friend applications of the loopback private-room service: what waits for an
// answer, and the scripted hosts' answers.
#include <algorithm>

#include "platform/base/TableReader.h"
#include "support/hall/LoopbackPrivateRoomService.h"

namespace testsupport {

// Hands out a copy, so a caller can keep reading it while an answer changes the stored list.
std::vector<pf::Table> LoopbackPrivateRoomService::applicationsTo(int host) const {
  const auto found = applications_.find(host);
  return found == applications_.end() ? std::vector<pf::Table>{} : found->second;
}

// Answers for a scripted host through the handler a client's answer would reach, and returns its
// code.
int LoopbackPrivateRoomService::answerApplication(int host, int applicant, bool agree) {
  const std::vector<pf::Table> waiting = applicationsTo(host);
  const auto application = std::find_if(waiting.begin(), waiting.end(), [applicant](const pf::Table& a) {
    return pf::TableReader::fieldOr(a, "fromuid", 0) == applicant;
  });
  if (application == waiting.end()) return kNothingToAnswer;
  // Entering the room is offered only on a yes to an application whose type is not 0: a yes to
  // type 1 gives true, a yes to type 0 false.
  const bool enterRoom = agree && pf::TableReader::fieldOr(*application, "type", 0) != 0;
  const pf::Table answer = dealApplyCardFriend(host, {{"touid", applicant}, {"applyFriend", agree}, {"enterRoom", enterRoom}});
  return pf::TableReader::fieldOr(answer, "code", 0);
}

// A refused application also returns 200 here, because applyCardFriend reports the refusal in its
// status field.
int LoopbackPrivateRoomService::apply(int applicant, int host, const std::string& content, int type) {
  const pf::Table answer = applyCardFriend(applicant, {{"touid", host}, {"content", content}, {"type", type}});
  return pf::TableReader::fieldOr(answer, "code", 0);
}

// A later application of the same player replaces his earlier one.
void LoopbackPrivateRoomService::keepApplication(int applicant, int host, const pf::Table& request) {
  // Taking the old one out first keeps one entry per applicant and moves a repeated application to
  // the end of the list.
  takeApplication(applicant, host);
  applications_[host].push_back({{"fromuid", applicant},
                                 {"type", pf::TableReader::fieldOr(request, "type", 0)},
                                 {"content", pf::TableReader::fieldOr(request, "content", "")}});
}

// The result tells whether one was waiting, which lets dealApplyCardFriend turn down a second
// answer.
bool LoopbackPrivateRoomService::takeApplication(int applicant, int host) {
  auto& waiting = applications_[host];
  const auto before = waiting.size();
  waiting.erase(std::remove_if(waiting.begin(), waiting.end(),
                               [applicant](const pf::Table& a) { return pf::TableReader::fieldOr(a, "fromuid", 0) == applicant; }),
                waiting.end());
  return waiting.size() != before;
}

// Kept as a set per guest, so inviting twice still leaves one invitation to answer.
void LoopbackPrivateRoomService::keepInvitation(int host, int guest) { invitations_[guest].insert(host); }

bool LoopbackPrivateRoomService::takeInvitation(int host, int guest) { return invitations_[guest].erase(host) != 0; }

}  // namespace testsupport
