/*
 * Measures and renders text with SDL_ttf faces, opened through a cache keyed by path, size and
 * outline. FontCache::get() settles the path and limits first, then looks for an open face, and
 * only then loads the file's bytes and opens a new one. Sizes of one file share those bytes, and
 * each Font holds a reference to them.
 */
#include "platform/render/Font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/base/PlatformLog.h"
#include "platform/render/SdlSupport.h"

namespace pf {

const std::string& Font::defaultFontPath() {
  static const std::string path = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
  return path;
}

Font::~Font() {
  // Once the library has shut down, a face may no longer be closed, so it is left alone.
  if (font_ && TTF_WasInit()) TTF_CloseFont(font_);
}

int Font::lineHeight() const { return TTF_FontLineSkip(font_); }

int Font::measureWidth(const std::string& utf8) const {
  if (utf8.empty()) return 0;
  int w = 0, h = 0;
  if (TTF_SizeUTF8(font_, utf8.c_str(), &w, &h) != 0) return 0;
  return w;
}

int Font::fittingCharacters(const std::string& utf8, int width) const {
  int extent = 0, count = 0;
  // A negative width is measured as 0; empty text or a failed measurement gives 0 characters.
  if (utf8.empty() || TTF_MeasureUTF8(font_, utf8.c_str(), std::max(0, width), &extent, &count) != 0) return 0;
  return count;
}

Image Font::render(const std::string& utf8, Image::Pixel color) const {
  if (utf8.empty()) return {};
  SDL_Surface* s = TTF_RenderUTF8_Blended(font_, utf8.c_str(), SDL_Color{color.r, color.g, color.b, color.a});
  Image image = sdl::imageFromSurface(s);
  SDL_FreeSurface(s);
  return image;
}

namespace {
std::unique_ptr<FontCache>& instance() {
  static std::unique_ptr<FontCache> cache;
  return cache;
}
}  // namespace

FontCache& FontCache::getInstance() {
  if (!instance()) instance() = std::make_unique<FontCache>();
  return *instance();
}

// Drops the cache's own references; a Font still held elsewhere lives on, and the next
// getInstance() starts an empty cache.
void FontCache::reset() { instance().reset(); }

Font::Bytes FontCache::bytesOf(const std::string& path) {
  if (auto it = files_.find(path); it != files_.end()) return it->second;
  std::ifstream in(path, std::ios::binary);
  if (!in) return nullptr;
  auto bytes = std::make_shared<std::vector<char>>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  // An empty file counts as unreadable, and neither case is stored in files_.
  if (bytes->empty()) return nullptr;
  files_[path] = bytes;
  return bytes;
}

FontPtr FontCache::get(const std::string& fontFile, int size, int outline) {
  std::error_code ec;
  const std::string path =
      !fontFile.empty() && std::filesystem::is_regular_file(fontFile, ec) ? fontFile : Font::defaultFontPath();
  // Glyphs are drawn at this size before any picture bound applies, so sizes stay in reach.
  size = std::clamp(size, 1, kMaxSize);
  // The outline is held to 0 to 128, a quarter of the largest size. Clamping before the key is
  // built lets sizes 600 and 512 share one entry.
  outline = std::clamp(outline, 0, kMaxSize / 4);
  const auto key = std::make_tuple(path, size, outline);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  // Failure is remembered by path alone, so one failed open stops further tries at every size and
  // outline.
  if (failed_.count(path) || !sdl::ensureFontLibrary()) return nullptr;
  Font::Bytes bytes = bytesOf(path);
  // SDL reads this memory in place without copying it, so the bytes must outlive the face. The 1
  // makes SDL_ttf free the stream itself.
  TTF_Font* f = bytes ? TTF_OpenFontIndexRW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1, size, 0)
                      : nullptr;
  if (!f) {
    failed_[path] = true;
    platformLog(LogLevel::Error, "font not loaded: " + path + " (" + TTF_GetError() + ")");
    return nullptr;
  }
  if (outline > 0) TTF_SetFontOutline(f, outline);
  FontPtr font(new Font(f, std::move(bytes), size, outline));
  fonts_[key] = font;
  return font;
}

}  // namespace pf
