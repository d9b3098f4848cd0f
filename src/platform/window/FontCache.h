#pragma once

#include <SDL2/SDL_ttf.h>

#include <filesystem>
#include <map>
#include <memory>
#include <vector>

namespace platform::window {

// The two faces the interface is drawn with.
struct FontFiles {
  std::filesystem::path regular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  std::filesystem::path bold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
};

// Fonts by face and pixel size: each file is read once, each size opened on first use and kept. Not copyable.
class FontCache {
 public:
  // std::runtime_error naming the file when one cannot be read or is not a font.
  explicit FontCache(const FontFiles& files = {});
  FontCache(const FontCache&) = delete;
  FontCache& operator=(const FontCache&) = delete;

  // The face at a pixel size clamped to 1..MAX_PIXEL_SIZE; never null. std::runtime_error when the size
  // cannot be opened.
  TTF_Font* Get(bool bold, int pixelSize);

  static constexpr int MAX_PIXEL_SIZE = 512;

 private:
  // Holds the font library open for as long as any face is.
  struct Library {
    Library();
    ~Library();
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
  };
  struct CloseFont {
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
  };
  struct Face {
    std::filesystem::path file;
    std::vector<unsigned char> bytes;  // fonts opened from memory read it for as long as they live
    std::map<int, std::unique_ptr<TTF_Font, CloseFont>> sizes;
  };
  static void Load(Face& face, const std::filesystem::path& file);
  static TTF_Font* Open(Face& face, int pixelSize);

  Library library_;
  Face regular_;
  Face bold_;
};

}  // namespace platform::window
