/*
 * Reads both font files into memory at construction and opens sizes from those bytes on demand.
 * Get looks in the face's map first and falls back to Open, which stores what it opens for the
 * next request.
 */
#include "platform/window/FontCache.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace platform::window {

FontCache::Library::Library() {
  if (TTF_Init() != 0) throw std::runtime_error(std::string("cannot start the font library: ") + TTF_GetError());
}

FontCache::Library::~Library() {
  // Runs after the faces have closed their fonts, because library_ is declared before them.
  TTF_Quit();
}

FontCache::FontCache(const FontFiles& files) {
  Load(regular_, files.regular);
  Load(bold_, files.bold);
}

void FontCache::Load(Face& face, const std::filesystem::path& file) {
  face.file = file;
  std::ifstream in(file, std::ios::binary);
  if (in) face.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  // A file that cannot be opened leaves the bytes empty, so missing and empty files both end here.
  if (face.bytes.empty()) throw std::runtime_error("cannot read font " + file.string());
  // Opening one size now tells a broken file at start rather than at the first text.
  Open(face, 16);
}

TTF_Font* FontCache::Open(Face& face, int pixelSize) {
  SDL_RWops* source = SDL_RWFromConstMem(face.bytes.data(), static_cast<int>(face.bytes.size()));
  // The 1 hands the stream to SDL_ttf, which closes it even on failure; the bytes stay the face's.
  TTF_Font* font = source ? TTF_OpenFontRW(source, 1, pixelSize) : nullptr;
  if (!font) throw std::runtime_error("cannot load font " + face.file.string() + ": " + TTF_GetError());
  // The size must not be in the map yet, or the map would not keep the font returned below.
  face.sizes.emplace(pixelSize, font);
  return font;
}

TTF_Font* FontCache::Get(bool bold, int pixelSize) {
  Face& face = bold ? bold_ : regular_;
  // Clamped before the lookup, so sizes 0 and -5 share the entry of size 1.
  pixelSize = std::clamp(pixelSize, 1, MAX_PIXEL_SIZE);
  auto found = face.sizes.find(pixelSize);
  return found != face.sizes.end() ? found->second.get() : Open(face, pixelSize);
}

}  // namespace platform::window
