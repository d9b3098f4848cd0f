/*
 * Wraps, aligns and draws rich text in a box. Split cuts the spans into words, runs of spaces and
 * breaks; Draw measures each piece once and gathers the pieces into lines. Line heights and the
 * total must be known before the first piece is drawn, because vertical alignment depends on them.
 * Widths kept from the wrapping step then place the pieces.
 */
#include "platform/window/TextPainter.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace platform::window {
namespace {

// Text of one face and colour; a word, a run of spaces or a line break.
struct Piece {
  std::string text;
  bool bold = false;
  int pixels = 0;
  Color color;
  bool space = false;
  bool lineBreak = false;
};

// pieces and widths run in parallel and width is their sum, so both methods change all three
// together. Trimming removes only spaces, which leaves hasWord true to the line.
struct Line {
  std::vector<Piece> pieces;
  std::vector<float> widths;
  float width = 0;
  bool hasWord = false;

  void Add(Piece piece, float pieceWidth) {
    hasWord = hasWord || !piece.space;
    pieces.push_back(std::move(piece));
    widths.push_back(pieceWidth);
    width += pieceWidth;
  }
  // Left in, trailing spaces would push centred and right-aligned lines to the left.
  void TrimTrailingSpaces() {
    while (!pieces.empty() && pieces.back().space) {
      width -= widths.back();
      pieces.pop_back();
      widths.pop_back();
    }
  }
};

// Cuts where the kind, face, size or colour changes: "go  now" in one style gives "go", two spaces
// and "now". Neighbouring spans that look the same are joined, so a word running across them stays
// one piece.
std::vector<Piece> Split(const std::vector<ui::RichTextSpan>& spans, const TextPainter::Look& look) {
  std::vector<Piece> pieces;
  for (const auto& span : spans) {
    Color color = look.color;
    // A span's alpha is multiplied by the label's, so coloured words fade with it: 0.5 on a label
    // at 0.5 gives 0.25.
    if (span.color) color = Color(span.color->r, span.color->g, span.color->b, span.color->a * look.color.a);
    color = color * look.tint;
    // The floor of 1 keeps a tiny scale from asking for a font of size zero.
    const int pixels = std::max(1, static_cast<int>(std::lround(static_cast<float>(look.pixelSize) * span.scale)));
    // Going byte by byte is fine in UTF-8, where a space or newline byte never occurs inside a
    // longer character.
    for (char c : span.text) {
      if (c == '\n') {
        pieces.push_back({{}, span.bold, pixels, color, false, true});
        continue;
      }
      bool space = c == ' ';
      if (pieces.empty() || pieces.back().lineBreak || pieces.back().space != space ||
          pieces.back().bold != span.bold || pieces.back().pixels != pixels ||
          !pieces.back().color.ExactlyEquals(color))
        pieces.push_back({{}, span.bold, pixels, color, space, false});
      pieces.back().text += c;
    }
  }
  return pieces;
}

// Text that cannot be measured counts as zero wide and so takes no room on the line.
int Measure(TTF_Font* font, const std::string& text) {
  int width = 0;
  return TTF_SizeUTF8(font, text.c_str(), &width, nullptr) == 0 ? width : 0;
}

Uint8 Channel(float value) {
  return static_cast<Uint8>(std::lround(math::Clamp01(value) * 255.0f));
}

// Light texts get a dark edge and dark ones a light edge, so that a label reads on any background, a white
// label on a white button included, while its own pixels keep its colour.
Color EdgeOf(const Color& color) {
  // Pure blue weighs 0.114 and gets a white edge; pure red weighs 0.299 and gets a black one. The
  // edge keeps the text's alpha, so the two fade together.
  const float luminance = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
  return luminance < 0.2f ? Color(1, 1, 1, color.a) : Color(0, 0, 0, color.a);
}

void Copy(SDL_Renderer* renderer, SDL_Texture* texture, const Color& color, const SDL_FRect& place) {
  SDL_SetTextureColorMod(texture, Channel(color.r), Channel(color.g), Channel(color.b));
  SDL_SetTextureAlphaMod(texture, Channel(color.a));
  SDL_RenderCopyF(renderer, texture, nullptr, &place);
}

void DrawPiece(SDL_Renderer* renderer, TTF_Font* font, const Piece& piece, float x, float y, float edge) {
  // Rendered in white so that the colour modulation in Copy can give the same texture both the
  // edge's colour and the text's.
  SDL_Surface* surface = TTF_RenderUTF8_Blended(font, piece.text.c_str(), SDL_Color{255, 255, 255, 255});
  if (!surface) return;
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
  if (texture) {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // Whole pixels keep the glyphs sharp, as a fractional position could blur them.
    const SDL_FRect place{std::round(x), std::round(y), static_cast<float>(surface->w), static_cast<float>(surface->h)};
    const Color edgeColor = EdgeOf(piece.color);
    // The eight shifted copies go down first, and the text itself is drawn over them.
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy) {
        if (dx == 0 && dy == 0) continue;
        Copy(renderer, texture, edgeColor,
             {place.x + static_cast<float>(dx) * edge, place.y + static_cast<float>(dy) * edge, place.w, place.h});
      }
    Copy(renderer, texture, piece.color, place);
    SDL_DestroyTexture(texture);
  }
  SDL_FreeSurface(surface);
}

}  // namespace

void TextPainter::Draw(SDL_Renderer* renderer, const SDL_FRect& box, const std::vector<ui::RichTextSpan>& spans,
                       const Look& look) {
  std::vector<Piece> pieces = Split(spans, look);
  if (pieces.empty()) return;

  // Greedy wrapping: a word that does not fit starts a new line, unless it is the first on its line.
  std::vector<Line> lines(1);
  for (auto& piece : pieces) {
    // A break always opens a line, so two in a row leave an empty one that still takes up height.
    if (piece.lineBreak) {
      lines.back().TrimTrailingSpaces();
      lines.emplace_back();
      continue;
    }
    float width = static_cast<float>(Measure(fonts_.Get(piece.bold, piece.pixels), piece.text));
    // In a box 100 wide with words of 40 and spaces of 10, two words fit: 50 + 40 = 90. The third
    // would reach 140, so the space before it is trimmed and it starts a new line. Spaces
    // themselves never wrap, and a word wider than the box overflows it.
    if (!piece.space && lines.back().hasWord && lines.back().width + width > box.w) {
      lines.back().TrimTrailingSpaces();
      lines.emplace_back();
    }
    lines.back().Add(std::move(piece), width);
  }
  lines.back().TrimTrailingSpaces();

  // A line is as high as its largest piece: styled words may be larger than the label's size.
  const float baseHeight = static_cast<float>(TTF_FontLineSkip(fonts_.Get(false, look.pixelSize)));
  std::vector<float> lineHeights;
  float height = 0;
  for (const auto& line : lines) {
    float lineHeight = baseHeight;
    for (const auto& piece : line.pieces)
      lineHeight = std::max(lineHeight, static_cast<float>(TTF_FontLineSkip(fonts_.Get(piece.bold, piece.pixels))));
    lineHeights.push_back(lineHeight);
    height += lineHeight;
  }
  const float edge = std::max(1.0f, std::round(static_cast<float>(look.pixelSize) / EDGE_PER_PIXELS));
  // Relies on the order of TextAlignment's values: Right is 5, which gives column 2 and row 1.
  const int place = static_cast<int>(look.alignment);
  const int column = place % 3, row = place / 3;  // alignments go row by row: top, middle, bottom
  // Text taller than the box spills over evenly when centred: 140 in a box of 100 starts 20 above
  // it. Bottom alignment spills upwards only.
  float y = box.y + (row == 0 ? 0 : row == 1 ? (box.h - height) / 2 : box.h - height);
  for (std::size_t l = 0; l < lines.size(); ++l) {
    const Line& line = lines[l];
    float x = box.x + (column == 0 ? 0 : column == 1 ? (box.w - line.width) / 2 : box.w - line.width);
    for (std::size_t i = 0; i < line.pieces.size(); ++i) {
      const Piece& piece = line.pieces[i];
      if (!piece.space) DrawPiece(renderer, fonts_.Get(piece.bold, piece.pixels), piece, x, y, edge);
      // Spaces are not drawn but still move x along, which keeps the gaps between words.
      x += line.widths[i];
    }
    y += lineHeights[l];
  }
}

}  // namespace platform::window
