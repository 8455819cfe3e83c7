#pragma once
#include <string>
#include <vector>

namespace testsupport {

// The parts of a multipart/form-data body as a server reads them: each part's header lines as one
// text and its bytes. Empty when the content type names no boundary.
struct MultipartPart {
  std::string headers;
  std::string body;
};

inline std::vector<MultipartPart> multipartParts(const std::string& contentType, const std::string& body) {
  std::vector<MultipartPart> parts;
  const std::size_t at = contentType.find("boundary=");
  if (at == std::string::npos) return parts;
  const std::string delimiter = "--" + contentType.substr(at + 9);
  std::size_t start = body.find(delimiter);
  while (start != std::string::npos) {
    start += delimiter.size();
    if (body.compare(start, 2, "--") == 0) break;  // the closing delimiter
    const std::size_t headersEnd = body.find("\r\n\r\n", start);
    const std::size_t next = body.find("\r\n" + delimiter, start);
    if (headersEnd == std::string::npos || next == std::string::npos) break;
    parts.push_back({body.substr(start + 2, headersEnd - start - 2), body.substr(headersEnd + 4, next - headersEnd - 4)});
    start = next + 2;
  }
  return parts;
}

}  // namespace testsupport
