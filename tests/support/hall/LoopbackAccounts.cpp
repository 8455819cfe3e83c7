#include "support/hall/LoopbackAccounts.h"

#include "platform/base/TableReader.h"
#include "services/network/NetCode.h"
#include "services/network/ProtoConfig.h"

namespace testsupport {

namespace {

constexpr int kOk = 200;
constexpr int kNoDevice = 400;

}  // namespace

LoopbackAccounts::LoopbackAccounts(LoopbackGameServer& server, pf::Table answer, std::int64_t firstUid)
    : template_(std::move(answer)), nextUid_(firstUid) {
  server.setAnswerer(mj::REQUEST_USER_REGISER, [this](const LoopbackGameServer::Received& r) { return answerRegister(r); });
  server.setAnswerer(mj::REQUEST_USER_LOGIN, [this](const LoopbackGameServer::Received& r) { return answerLogin(r); });
}

std::vector<std::int64_t> LoopbackAccounts::uids() const {
  std::vector<std::int64_t> out;
  for (const auto& [uid, account] : accounts_) out.push_back(uid);
  return out;
}

const LoopbackAccounts::Account* LoopbackAccounts::accountOf(std::int64_t uid) const {
  const auto found = accounts_.find(uid);
  return found == accounts_.end() ? nullptr : &found->second;
}

const LoopbackAccounts::Account* LoopbackAccounts::accountOfDevice(const std::string& device) const {
  const auto found = devices_.find(device);
  return found == devices_.end() ? nullptr : accountOf(found->second);
}

const LoopbackAccounts::Account& LoopbackAccounts::playerOf(const std::string& device) {
  if (const Account* known = accountOfDevice(device)) return *known;
  const std::int64_t uid = nextUid_++;
  Account& account = accounts_[uid];
  account = {uid, device, "pw-" + std::to_string(uid), "tok-" + std::to_string(uid)};
  devices_[device] = uid;
  if (welcome_) welcome_(account);
  return account;
}

pf::Table LoopbackAccounts::answerRegister(const LoopbackGameServer::Received& request) {
  std::string device = pf::TableReader::fieldOr(request.record, "uuid", "");
  if (device.empty()) device = pf::TableReader::fieldOr(request.record, "udid", "");
  if (device.empty()) return {{"code", kNoDevice}, {"errorMsg", "没有设备号"}};
  const bool known = accountOfDevice(device) != nullptr;
  return answerFor(playerOf(device), known ? mj::NetCode::USR::ALREADY_REGISTER : kOk);
}

pf::Table LoopbackAccounts::answerLogin(const LoopbackGameServer::Received& request) {
  const Account* account = accountOf(pf::TableReader::fieldOr(request.record, "uid", std::int64_t{0}));
  if (!account || account->password != pf::TableReader::fieldOr(request.record, "password", "")) {
    return {{"code", mj::NetCode::USR::LOGIN_PASSWORD_ERROR}};
  }
  return answerFor(*account, kOk);
}

pf::Table LoopbackAccounts::answerFor(const Account& account, int code) const {
  pf::Table answer = template_;
  answer.update(pf::Table{{"code", code}, {"uid", account.uid}, {"password", account.password}, {"token", account.token}});
  return answer;
}

}  // namespace testsupport
