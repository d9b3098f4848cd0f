/*
 * Draws into an off-screen picture with SDL, reads single pixels back, and saves the result as a
 * PNG that is loaded again to check its size. Bad sizes, coordinates and paths must throw.
 */
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "platform/window/Picture.h"

namespace platform::window {
namespace {

TEST(PictureTest, ReadsBackWhatItsRendererDrewAndSavesItAsPng) {
  Picture picture(8, 4);
  SDL_Renderer* renderer = picture.Target().renderer;
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  SDL_SetRenderDrawColor(renderer, 255, 0, 0, 255);
  // Covers columns 4 to 7, so (6, 2) is red while (1, 1) keeps the black from the clear.
  const SDL_Rect right{4, 0, 4, 4};
  SDL_RenderFillRect(renderer, &right);
  SDL_RenderPresent(renderer);

  EXPECT_EQ(picture.PixelAt(1, 1), Color::Black());
  EXPECT_EQ(picture.PixelAt(6, 2), Color::Red());
  // Valid columns are 0 to 7, so 8 is the first one outside.
  EXPECT_THROW(picture.PixelAt(8, 0), std::out_of_range);
  EXPECT_THROW(picture.PixelAt(0, -1), std::out_of_range);

  const auto path = std::filesystem::temp_directory_path() / "vantrel-picture-test.png";
  picture.SavePng(path.string());
  SDL_Surface* loaded = IMG_Load(path.string().c_str());
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->w, 8);
  EXPECT_EQ(loaded->h, 4);
  // IMG_Load hands the surface to the caller, who must free it.
  SDL_FreeSurface(loaded);
  std::filesystem::remove(path);
}

TEST(PictureTest, RefusesAnEmptySizeAndAnUnwritablePath) {
  EXPECT_THROW(Picture(0, 4), std::invalid_argument);
  Picture picture(2, 2);
  EXPECT_THROW(picture.SavePng("/nonexistent-folder/picture.png"), std::runtime_error);
}

}  // namespace
}  // namespace platform::window
