/*
 * Builds small UI hierarchies, paints them into an off-screen picture and reads pixels back to
 * check what was drawn. Most tests go the same way: a fixture with a black picture, rectangles
 * placed under a canvas, one Paint, then single pixels read by screen position or a scan for the
 * box that text covers. Screen y runs upwards and picture rows run downwards, so positions are
 * converted on each read. Clearing is separate from painting, so a test that changes the scene and
 * paints again clears in between. Tables of cases make a new fixture per case, which keeps one
 * case's pixels and log out of the next.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>

#include "platform/ui/Mask.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiTestSupport.h"
#include "platform/window/Picture.h"
#include "platform/window/UiPainter.h"

namespace platform::window {
namespace {

// The fixture's 1000 × 2000 screen painted at half size, so a screen point (x, y) is the pixel
// (x / 2, (2000 - y) / 2).
struct UiPaintFixture : testing::UiFixture {
  // Kept for the whole life of the fixture, so a second Paint meets whatever the painter remembers
  // from the first; the warns-once test depends on that.
  UiPainter painter;
  Picture picture{500, 1000};

  UiPaintFixture() { Clear(Color::Black()); }

  // The casts cut off the fraction, so 0.5 becomes 127 rather than 128; the tolerance in
  // ExpectNear is wide enough for such a step.
  void Clear(Color color) {
    SDL_Renderer* renderer = picture.Target().renderer;
    SDL_SetRenderDrawColor(renderer, static_cast<Uint8>(color.r * 255), static_cast<Uint8>(color.g * 255),
                           static_cast<Uint8>(color.b * 255), 255);
    SDL_RenderClear(renderer);
  }
  void Paint() { painter.Paint(picture.Target()); }
  // Screen (200, 200) is read from pixel (100, 900). Row 1000 is one past the end, so y has to
  // stay above 0, just as x has to stay below 1000.
  Color At(float screenX, float screenY) const {
    return picture.PixelAt(static_cast<int>(screenX / 2), static_cast<int>((2000 - screenY) / 2));
  }
  // MakeRect called without its last argument must already have put an Image on the object,
  // because this only looks it up.
  Ref<ui::Image> ImageAt(const std::string& name, const Ref<SceneObject>& parent, float x, float y, float width,
                         float height, Color color) {
    auto image = MakeRect(name, parent, x, y, width, height)->GetComponent<ui::Image>();
    image->color = color;
    return image;
  }
  // The component is returned so that a caller can still change its size or colour before
  // painting; 40 is just the starting size.
  Ref<ui::Text> TextAt(const Ref<SceneObject>& parent, float x, float y, float width, float height,
                       const std::string& markup, ui::TextAlignment alignment = ui::TextAlignment::Center) {
    auto text = MakeRect("Text", parent, x, y, width, height, false)->AddComponent<ui::Text>();
    text->SetText(markup);
    text->alignment = alignment;
    text->fontSize = 40;
    return text;
  }

  // The box, in picture pixels, of every pixel brighter than the background, and how many there are.
  struct Ink {
    // The extremes are set the wrong way round so that the first inked pixel replaces all four
    // through min and max. With no ink the box stays inverted, so check count before trusting the
    // edges.
    int left = 1 << 30, right = -1, top = 1 << 30, bottom = -1, count = 0;
  };
  // The test is a plain function pointer, so a lambda passed here cannot capture anything. Right
  // and bottom are the last inked pixels themselves, not one past them.
  Ink InkOf(bool (*inked)(Color)) const {
    Ink ink;
    for (int y = 0; y < picture.Height(); ++y)
      for (int x = 0; x < picture.Width(); ++x) {
        if (!inked(picture.PixelAt(x, y))) continue;
        ink.left = std::min(ink.left, x);
        ink.right = std::max(ink.right, x);
        ink.top = std::min(ink.top, y);
        ink.bottom = std::max(ink.bottom, y);
        ++ink.count;
      }
    return ink;
  }
};

// White adds up to 3 and passes, while a pure primary colour adds up to 1 and fails. On black, the
// soft edge of a white glyph counts once it is more than half white.
bool Bright(Color c) {
  return c.r + c.g + c.b > 1.5f;
}
bool Greenish(Color c) {
  return c.g > 0.5f && c.r < 0.3f && c.b < 0.3f;
}

// Alpha is not compared. The default tolerance of 0.02 is about five steps of an 8-bit channel,
// which absorbs rounding in blending.
void ExpectNear(Color actual, Color expected, float tolerance = 0.02f) {
  EXPECT_NEAR(actual.r, expected.r, tolerance);
  EXPECT_NEAR(actual.g, expected.g, tolerance);
  EXPECT_NEAR(actual.b, expected.b, tolerance);
}

// Two groups at 0.5 must give 0.5 * 0.5 = 0.25; a painter that used just the nearest group would
// show 0.5. A zero at either level hides the content whatever the other one says.
TEST(UiPainterTest, CanvasGroupAlphaMultipliesDownTheHierarchy) {
  struct Case {
    float outer, inner;
    float red;  // red over black
  } cases[] = {{0, 1, 0}, {1, 0, 0}, {0.5f, 0.5f, 0.25f}, {1, 1, 1}};
  for (const auto& c : cases) {
    UiPaintFixture fixture;
    auto canvas = fixture.MakeCanvas("Canvas");
    auto outer = fixture.MakeRect("Outer", canvas, 0, 0, 1000, 2000, false);
    outer->AddComponent<ui::CanvasGroup>()->SetAlpha(c.outer);
    auto inner = fixture.MakeRect("Inner", outer, 0, 0, 1000, 2000, false);
    inner->AddComponent<ui::CanvasGroup>()->SetAlpha(c.inner);
    fixture.ImageAt("Red", inner, 100, 100, 200, 200, Color::Red());
    fixture.TextAt(inner, 400, 400, 400, 200, "FADED");
    fixture.Paint();
    ExpectNear(fixture.At(200, 200), {c.red, 0, 0});
    // The sampled pixel lies in the red square and says nothing about the text, so the invisible
    // cases scan the whole picture. The limit of 0.01 lets through two 8-bit steps in total and no
    // more.
    if (c.red == 0) EXPECT_EQ(fixture.InkOf([](Color p) { return p.r + p.g + p.b > 0.01f; }).count, 0) << c.outer;
  }
}

// Mask A covers x 0..400; mask B inside it covers x 300..800; the image under B spans the whole screen.
TEST(UiPainterTest, MasksClipTheirChildrenToTheIntersectionOfTheirRectangles) {
  UiPaintFixture fixture;
  auto canvas = fixture.MakeCanvas("Canvas");
  auto a = fixture.ImageAt("A", canvas, 0, 0, 400, 1000, Color::Blue());
  a->GetSceneObject().AddComponent<ui::Mask>();
  // Positions are relative to the parent, and A starts at 0, so 300 is also the screen position. B
  // is made without an image, so the test also needs a mask with no picture of its own to clip.
  auto b = fixture.MakeRect("B", a->GetSceneObjectRef(), 300, 0, 500, 1000, false);
  b->AddComponent<ui::Mask>();
  // Offset by -300 from B, the image starts at screen x 0 and runs to 1000, so the red edges seen
  // below come from the masks and not from the image.
  auto wide = fixture.ImageAt("Wide", b, -300, -100, 1000, 2000, Color::Red());
  fixture.Paint();
  ExpectNear(fixture.At(290, 500), Color::Blue());  // A's own image, outside B
  ExpectNear(fixture.At(310, 500), Color::Red());
  // A ends at x 400, which is pixel 200. The samples at 396 and 404 fall on pixels 198 and 202,
  // leaving a little room for rounding on both sides.
  ExpectNear(fixture.At(396, 500), Color::Red());  // at A's right edge
  ExpectNear(fixture.At(404, 500), Color::Black());
  ExpectNear(fixture.At(350, 1004), Color::Black());  // above both masks

  // Nothing is drawn where the masks do not meet.
  b->GetComponent<ui::RectTransform>()->anchoredPosition = {500, 0};
  fixture.Clear(Color::Black());
  fixture.Paint();
  ExpectNear(fixture.At(600, 500), Color::Black());
  ExpectNear(fixture.At(200, 500), Color::Blue());
}

// The canvas with the higher sorting order is made first, so creation order alone would put green
// over red at (250, 250). Within one canvas the order is 0 for both images, and the later sibling
// wins.
TEST(UiPainterTest, CanvasesDrawBySortingOrderThenHierarchyOrder) {
  UiPaintFixture fixture;
  auto top = fixture.MakeCanvas("Top", 1);
  fixture.ImageAt("Red", top, 0, 0, 500, 500, Color::Red());
  auto below = fixture.MakeCanvas("Below", 0);
  fixture.ImageAt("Green", below, 0, 0, 1000, 1000, Color::Green());
  fixture.ImageAt("Blue", below, 500, 0, 500, 1000, Color::Blue());
  fixture.Paint();
  ExpectNear(fixture.At(250, 250), Color::Red());
  ExpectNear(fixture.At(250, 750), Color::Green());
  ExpectNear(fixture.At(750, 250), Color::Blue());  // the later sibling on top
}

TEST(UiPainterTest, MapsTheScreenOntoTheViewportWithOneScaleAndStaysInside) {
  testing::UiFixture fixture;
  UiPainter painter;
  Picture picture(400, 600);
  auto canvas = fixture.MakeCanvas("Canvas");
  // Reaches far past the screen on each side, so blue outside the viewport would show that the
  // painter failed to cut it off.
  fixture.MakeRect("Everything", canvas, -500, -500, 3000, 3000)->GetComponent<ui::Image>()->color = Color::Blue();
  fixture.MakeRect("Box", canvas, 200, 400, 400, 800)->GetComponent<ui::Image>()->color = Color::Red();
  SDL_Renderer* renderer = picture.Target().renderer;
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  const SDL_Rect full{0, 0, 400, 600};
  // Set before painting for two reasons: the painter must hand it back unchanged, and it must not
  // limit the painting. Row 449, expected red below, lies outside this clip, which ends at row
  // 309.
  const SDL_Rect clip{10, 10, 300, 300};
  SDL_RenderSetClipRect(renderer, &clip);

  // Scale 250 / 1000 = 0.25, so the box is x 50..150 and y (2000 - 1200) / 4 = 200..400, shifted by (100, 50).
  painter.Paint({renderer, {100, 50, 250, 500}});
  // In the picture the box covers x 150..250 and y 250..450. The samples sit one pixel inside or
  // outside its edges, so an offset of two pixels would be caught.
  EXPECT_EQ(picture.PixelAt(151, 251), Color::Red());
  EXPECT_EQ(picture.PixelAt(249, 449), Color::Red());
  EXPECT_EQ(picture.PixelAt(149, 251), Color::Blue());
  EXPECT_EQ(picture.PixelAt(251, 300), Color::Blue());
  EXPECT_EQ(picture.PixelAt(200, 451), Color::Blue());
  EXPECT_EQ(picture.PixelAt(99, 300), Color::Black());  // left of the viewport
  EXPECT_EQ(picture.PixelAt(351, 300), Color::Black());
  EXPECT_EQ(picture.PixelAt(200, 551), Color::Black());  // below it

  // The renderer belongs to the picture and other drawing may follow, so both settings have to
  // come back as they were before Paint.
  SDL_Rect viewport, kept;
  SDL_RenderGetViewport(renderer, &viewport);
  SDL_RenderGetClipRect(renderer, &kept);
  EXPECT_TRUE(SDL_RectEquals(&viewport, &full));
  EXPECT_TRUE(SDL_RectEquals(&kept, &clip));
}

struct AlignCase {
  ui::TextAlignment alignment;
  int column, row;  // 0 start, 1 middle, 2 end
};

class UiPainterTextTest : public ::testing::TestWithParam<AlignCase> {};

// The text's rectangle is x 200..800, y 1000..1400: picture pixels x 100..400, y 300..500.
TEST_P(UiPainterTextTest, TextSitsInsideItsRectangleWhereItsAlignmentSays) {
  UiPaintFixture fixture;
  auto canvas = fixture.MakeCanvas("Canvas");
  fixture.TextAt(canvas, 200, 1000, 600, 400, "HELLO", GetParam().alignment);
  fixture.Paint();
  auto ink = fixture.InkOf(Bright);
  // Stops here when nothing was drawn, since the starting values of an empty box would make the
  // checks below meaningless.
  ASSERT_GT(ink.count, 0);
  EXPECT_GE(ink.left, 100);
  EXPECT_LE(ink.right, 400);
  EXPECT_GE(ink.top, 300);
  EXPECT_LE(ink.bottom, 500);
  // Letters do not fill the whole line box, so their ink may begin a few pixels away from the edge
  // the text is aligned to.
  const int tolerance = 6;
  // Checks one axis, and on it just the side the alignment fixes. For Right, column 2 asks for the
  // right edge near 400, and row 1 asks for the vertical middle near (300 + 500) / 2 = 400.
  auto near = [&](int start, int end, int low, int high, int where) {
    if (where == 0) EXPECT_NEAR(start, low, tolerance);
    if (where == 1) EXPECT_NEAR((start + end) / 2, (low + high) / 2, tolerance);
    if (where == 2) EXPECT_NEAR(end, high, tolerance);
  };
  near(ink.left, ink.right, 100, 400, GetParam().column);
  near(ink.top, ink.bottom, 300, 500, GetParam().row);
}

// Four alignments are enough to use start, middle and end at least once on both axes.
INSTANTIATE_TEST_SUITE_P(Alignments, UiPainterTextTest,
                         ::testing::Values(AlignCase{ui::TextAlignment::TopLeft, 0, 0},
                                           AlignCase{ui::TextAlignment::Center, 1, 1},
                                           AlignCase{ui::TextAlignment::Right, 2, 1},
                                           AlignCase{ui::TextAlignment::Bottom, 1, 2}));

TEST(UiPainterTest, TextKeepsItsSizeWrapsAtItsWidthAndShowsRichTextBoldAndColour) {
  // Paints one text in a fixture of its own and returns its ink, so two results differ just by the
  // arguments passed.
  auto inkOf = [](const std::string& markup, float fontSize, float width, bool (*inked)(Color)) {
    UiPaintFixture fixture;
    auto canvas = fixture.MakeCanvas("Canvas");
    fixture.TextAt(canvas, 0, 1000, width, 400, markup)->fontSize = fontSize;
    fixture.Paint();
    return fixture.InkOf(inked);
  };
  auto small = inkOf("WORD", 40, 1000, Bright);
  auto big = inkOf("WORD", 80, 1000, Bright);
  EXPECT_NEAR(big.bottom - big.top, 2 * (small.bottom - small.top), 3);
  // Bold must ink over a fifth more pixels than regular: with 1000 regular pixels, more than 1200.
  // The sum stays in integers.
  EXPECT_GT(inkOf("<b>WORD</b>", 40, 1000, Bright).count, small.count * 6 / 5);

  auto coloured = inkOf("<color=#00FF00>GO</color> STOP", 40, 1000, Greenish);
  // The fill of the green letters adds up to 1, below the 1.5 that Bright asks for, so this
  // measures the white STOP.
  auto plain = inkOf("<color=#00FF00>GO</color> STOP", 40, 1000, Bright);
  ASSERT_GT(coloured.count, 0);
  EXPECT_LT(coloured.right, plain.right);  // green first, white after

  auto oneLine = inkOf("ONE TWO THREE", 40, 1000, Bright);
  // A width of 200 is 100 pixels in the picture, too narrow for the three words on one line, so
  // the ink has to grow taller and become narrower.
  auto wrapped = inkOf("ONE TWO THREE", 40, 200, Bright);
  EXPECT_GT(wrapped.bottom - wrapped.top, 2 * (oneLine.bottom - oneLine.top));
  EXPECT_LT(wrapped.right - wrapped.left, oneLine.right - oneLine.left);
}

// In the first two cases text and background are the same colour, so the edge is the one thing
// that makes the label readable. On grey, both edge and glyph must be found.
TEST(UiPainterTest, ATextIsEdgedInAContrastingShadeAndItsGlyphsKeepTheirColour) {
  const Color grey(0.5f, 0.5f, 0.5f, 1);
  struct Case {
    Color text, background, edge;
  } cases[] = {{Color::White(), Color::White(), Color::Black()},
               {Color::Black(), Color::Black(), Color::White()},
               {Color::White(), grey, Color::Black()},
               {Color::Black(), grey, Color::White()}};
  for (const auto& c : cases) {
    UiPaintFixture fixture;
    auto canvas = fixture.MakeCanvas("Canvas");
    fixture.ImageAt("Button", canvas, 0, 1000, 1000, 400, c.background);
    fixture.TextAt(canvas, 0, 1000, 1000, 400, "PLAY")->color = c.text;
    fixture.Paint();
    auto near = [](Color a, Color b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 0.1f; };
    int edged = 0, own = 0;
    // Rows 300..499 over the full width are the button's own area (screen y 1000..1400). Scanning
    // further would count the black of the cleared picture as a black edge.
    for (int y = 300; y < 500; ++y)
      for (int x = 0; x < 500; ++x) {
        edged += near(fixture.picture.PixelAt(x, y), c.edge) ? 1 : 0;
        own += near(fixture.picture.PixelAt(x, y), c.text) ? 1 : 0;
      }
    EXPECT_GT(edged, 50);  // a white label on a white button still reads
    // When text and background match, the background itself would pass as glyph pixels, so the
    // count would prove nothing and is skipped.
    if (!near(c.background, c.text)) EXPECT_GT(own, 50);
  }
}

// Either the widget's own flag or the group above it is enough to dim it. The two factors multiply
// to about 0.394, the white left over black, and Button and Toggle must agree.
TEST(UiPainterTest, ASelectableThatIsNotInteractableIsDimmed) {
  struct Case {
    bool toggle, own, group;
    float white;  // the widget's white over black
  } cases[] = {{false, true, true, 1},
               {false, false, true, 0.784f * 0.502f},
               {false, true, false, 0.784f * 0.502f},
               {true, true, true, 1},
               {true, false, true, 0.784f * 0.502f}};
  for (const auto& c : cases) {
    UiPaintFixture fixture;
    auto canvas = fixture.MakeCanvas("Canvas");
    canvas->AddComponent<ui::CanvasGroup>()->interactable = c.group;
    auto widget = fixture.MakeRect("Widget", canvas, 100, 100, 400, 200);
    if (c.toggle)
      widget->AddComponent<ui::Toggle>()->SetInteractable(c.own);
    else
      widget->AddComponent<ui::Button>()->SetInteractable(c.own);
    fixture.Paint();
    ExpectNear(fixture.At(300, 200), {c.white, c.white, c.white});
  }
}

TEST(UiPainterTest, ASpriteIsARectangleOfTheColourItsNameSpellsTintedAndNamed) {
  struct Case {
    const char* sprite;
    Color tint;
    Color expected;
  } cases[] = {{"Badge_Pink", Color::White(), {1, 0.41f, 0.71f}},
               {"LobbyBackground_Blue", {0.5f, 0.5f, 0.5f, 1}, {0, 0, 0.5f}},
               {"Star", Color::White(), UiPainter::NEUTRAL_SPRITE}};
  for (const auto& c : cases) {
    UiPaintFixture fixture;
    auto canvas = fixture.MakeCanvas("Canvas");
    auto image = fixture.ImageAt("Image", canvas, 0, 0, 600, 200, c.tint);
    image->SetSprite(std::make_shared<render::Sprite>(render::Sprite{c.sprite}));
    fixture.Paint();
    ExpectNear(fixture.At(10, 10), c.expected);
    // Framed darker, the name written in its top-left corner (picture rows 900..999), inside the rectangle.
    const Color fill = fixture.At(10, 10);
    ExpectNear(fixture.picture.PixelAt(0, 950), fill * 0.6f);
    int written = 0;
    for (int x = 0; x < 300; ++x) written += fixture.picture.PixelAt(x, 907) == fill ? 0 : 1;
    EXPECT_GT(written, 0) << c.sprite;
    // Well below the name the rectangle must be plain fill. The first and last columns are left
    // out because the frame runs there.
    for (int x = 1; x < 299; ++x) EXPECT_EQ(fixture.picture.PixelAt(x, 980), fill) << c.sprite << " at " << x;
    ExpectNear(fixture.At(700, 100), Color::Black());
  }
}

// A quarter of 800 is 200, which is pixel 100. The samples at 190 and 210 fall on pixels 95 and
// 105, either side of the cut.
TEST(UiPainterTest, AFilledImageShowsOnlyItsFillAmountFromTheLeft) {
  UiPaintFixture fixture;
  auto canvas = fixture.MakeCanvas("Canvas");
  auto bar = fixture.ImageAt("Bar", canvas, 0, 0, 800, 100, Color::Green());
  bar->type = ui::ImageType::Filled;
  bar->SetFillAmount(0.25f);
  fixture.Paint();
  ExpectNear(fixture.At(190, 50), Color::Green());
  ExpectNear(fixture.At(210, 50), Color::Black());
}

TEST(UiPainterTest, AColourThatIsNotANumberDrawsMagentaAndWarnsOnce) {
  UiPaintFixture fixture;
  auto canvas = fixture.MakeCanvas("Canvas");
  fixture.ImageAt("Broken", canvas, 0, 0, 400, 400, {std::numeric_limits<float>::quiet_NaN(), 0, 0, 1});
  fixture.Paint();
  // Painted twice on purpose: the second frame must not log again. The count covers warnings of
  // any kind, so an unrelated one would fail the test too.
  fixture.Paint();
  ExpectNear(fixture.At(200, 200), {1, 0, 1});
  EXPECT_EQ(fixture.device.GetLog().Count(LogType::Warning), 1);
  EXPECT_TRUE(fixture.device.GetLog().Contains(LogType::Warning, "'Canvas/Broken'"));
}

TEST(UiPainterTest, AFontThatCannotBeLoadedIsOneErrorNamingTheFile) {
  const auto notAFont = std::filesystem::temp_directory_path() / "vantrel-not-a-font.ttf";
  // The temporary stream closes at the end of this statement, so the text is on disk before a
  // painter opens the file. It covers a file that exists but holds no font.
  std::ofstream(notAFont) << "plain words";
  // Supplies the working path for the other slot, so each case has exactly one bad file and the
  // message can be blamed on it.
  const FontFiles good;
  struct Case {
    FontFiles files;
    std::string named;
  } cases[] = {{{"/nonexistent/Regular.ttf", good.bold}, "/nonexistent/Regular.ttf"},
               {{good.regular, "/nonexistent/Bold.ttf"}, "/nonexistent/Bold.ttf"},
               {{notAFont, good.bold}, notAFont.string()}};
  for (const auto& c : cases) {
    try {
      UiPainter painter(c.files);
      // Reached just when the constructor did not throw. An exception of another type is not
      // caught below and fails the test as well.
      ADD_FAILURE() << c.named << " loaded";
    } catch (const std::runtime_error& error) {
      EXPECT_NE(std::string(error.what()).find(c.named), std::string::npos) << error.what();
    }
  }
  std::filesystem::remove(notAFont);
}

}  // namespace
}  // namespace platform::window
