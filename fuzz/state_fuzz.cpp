// Feeds arbitrary bytes to the state-file loader as the file on disk. The first byte picks the
// form: the plain file, a signed envelope around the bytes (so that the inner values are read), or
// the enciphered file the client keeps. Nothing may crash, hang or read outside the input.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzScratch.h"
#include "services/utils/GameState.h"
#include "services/utils/Md5.h"
#include "platform/base/Json.h"
#include "platform/base/PlatformLog.h"
#include "platform/files/FileUtils.h"

namespace {

constexpr const char* kSecret = "fuzz-secret";
constexpr const char* kSign = "vk_sign";

std::optional<std::string> passThrough(const mj::GameState::Event& event) { return event.values; }

// A correctly signed file whose values are the given text.
std::string signedFile(std::string_view text) {
  // The text as a JSON string value; bytes that are not UTF-8 become replacement characters.
  const std::string quoted = pf::Table(std::string(text)).dump(-1, ' ', false, pf::Table::error_handler_t::replace);
  const std::string s = pf::readJson(quoted).value().get<std::string>();
  const pf::Table envelope = {{"h", mj::md5(s + kSecret)}, {"s", s}};
  return kSign + envelope.dump(-1, ' ', false, pf::Table::error_handler_t::replace);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  pf::setPlatformLogSink([](pf::LogLevel, const std::string&) {});
  pf::FileUtils::getInstance().setWritablePath(fuzzing::FuzzScratch::get().root());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
  const fuzzing::FuzzScratch& scratch = fuzzing::FuzzScratch::get();
  scratch.clear();
  const std::string path = scratch.root() + "state.dat";
  switch (data[0] % 3) {
    case 0: {
      scratch.write("state.dat", input);
      mj::GameState state(passThrough, path, std::nullopt, kSign);
      state.load();
      break;
    }
    case 1: {
      scratch.write("state.dat", signedFile(input));
      mj::GameState state(passThrough, path, kSecret, kSign);
      state.load();
      break;
    }
    case 2: {
      scratch.write("state.dat", input);
      mj::GameState::create("fuzz-cipher-key", path, kSecret)->load();
      break;
    }
  }
  return 0;
}
