#pragma once
#include <fstream>
#include <sstream>
#include <string>

#include "platform/render/Image.h"

namespace testsupport {

// Encodes a picture as PNG bytes (through a temporary file of the caller's folder).
inline std::string pngBytes(const pf::Image& img, const std::string& scratchPath) {
  img.savePng(scratchPath);
  std::ifstream in(scratchPath, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// A property-list atlas with the given frame records (each "<key>name</key><dict>...</dict>").
inline std::string atlasPlist(const std::string& frames, int format, const std::string& textureFile) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>frames</key><dict>" +
         frames + "</dict><key>metadata</key><dict><key>format</key><integer>" + std::to_string(format) +
         "</integer><key>textureFileName</key><string>" + textureFile + "</string></dict></dict></plist>";
}

}  // namespace testsupport
