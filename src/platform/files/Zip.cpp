/*
 * Packs and unpacks a zlib stream held in memory, with no state kept between calls.
 */
#include "platform/files/Zip.h"

#include <zlib.h>

namespace pf {

std::optional<std::string> Zip::unzip(std::string_view data, std::size_t maxBytes) {
  z_stream stream{};
  if (inflateInit(&stream) != Z_OK) return std::nullopt;
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  stream.avail_in = static_cast<uInt>(data.size());
  std::string out;
  char buffer[64 * 1024];
  int rc = Z_OK;
  while (rc == Z_OK) {
    stream.next_out = reinterpret_cast<Bytef*>(buffer);
    stream.avail_out = sizeof buffer;
    rc = inflate(&stream, Z_NO_FLUSH);
    out.append(buffer, sizeof buffer - stream.avail_out);
    // Checked after each buffer, so the output passes the limit by one buffer at most before the
    // loop stops.
    if (out.size() > maxBytes) rc = Z_MEM_ERROR;
    if (rc == Z_BUF_ERROR && stream.avail_in == 0) break;  // the input ended before the stream did
  }
  // Bytes left over after the end of the stream make the input invalid, as does a stream cut
  // short.
  const bool whole = rc == Z_STREAM_END && stream.avail_in == 0;
  inflateEnd(&stream);
  if (!whole) return std::nullopt;
  return out;
}

std::optional<std::string> Zip::dozip(std::string_view data) {
  // The largest size the result can have; compress2 then puts the real length into `size`, and the
  // string is cut to it.
  uLongf size = compressBound(static_cast<uLong>(data.size()));
  std::string out(size, '\0');
  if (compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(data.data()),
                static_cast<uLong>(data.size()), Z_BEST_COMPRESSION) != Z_OK) {
    return std::nullopt;
  }
  out.resize(size);
  return out;
}

}  // namespace pf
