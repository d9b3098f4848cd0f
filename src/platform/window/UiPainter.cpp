/*
 * Paints in two steps: one walk over the scene objects gathers the shown graphics and the targets
 * of selectables that are not interactable, then the graphics, stably sorted by canvas order, are
 * drawn one over another. ViewMap turns each layout rectangle into viewport pixels, ClipOf narrows
 * drawing to the enclosing masks, and the group's alpha and the disabled tint are gathered into
 * one tint that multiplies the graphic's colour. The renderer's viewport and clip are shared
 * state, saved before the drawing and put back after it, while each graphic sets its own clip.
 */
#include "platform/window/UiPainter.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/Device.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace platform::window {
namespace {

constexpr Color MAGENTA{1, 0, 1, 1};
constexpr Color PINK{1, 0.41f, 0.71f, 1};

DeviceLocal<std::set<std::string>> warnedColors;

// Screen pixels (y up) to the viewport's pixels (y down), one scale for both axes.
struct ViewMap {
  float scale = 1;
  float screenHeight = 0;

  SDL_Rect Of(const render::ScreenRect& rect) const {
    const int x0 = static_cast<int>(std::lround(rect.x * scale));
    const int x1 = static_cast<int>(std::lround((rect.x + rect.width) * scale));
    // The flip swaps the edges: with a screen height of 100 and scale 1, y 10 and height 20 give a
    // top of 70 and a bottom of 90.
    const int y0 = static_cast<int>(std::lround((screenHeight - rect.y - rect.height) * scale));
    const int y1 = static_cast<int>(std::lround((screenHeight - rect.y) * scale));
    // Edges are rounded rather than the size, so rectangles that touch on screen still touch here:
    // at scale 0.5, x 1 to 3 becomes 1 to 2 and x 3 to 5 becomes 2 to 3.
    return {x0, y0, x1 - x0, y1 - y0};
  }
};

struct Drawn {
  ui::Graphic* graphic;
  int order;
  std::size_t index;
};

// Rectangles that do not overlap leave a width or height of zero or less, which Paint tests for.
SDL_Rect Intersect(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect out{0, 0, 0, 0};
  SDL_IntersectRect(&a, &b, &out);
  return out;
}

// The rectangle every enabled mask on the object and above it lets through; empty when none clips.
std::optional<SDL_Rect> ClipOf(const SceneObject& object, const ViewMap& view) {
  // No value means no mask was met, which differs from an empty rectangle, where the masks let
  // nothing through.
  std::optional<SDL_Rect> clip;
  for (const SceneObject* current = &object; current != nullptr; current = current->Parent()) {
    auto rect = current->GetComponent<ui::RectTransform>();
    if (!rect) continue;
    for (auto& mask : current->GetComponents<ui::Mask>()) {
      if (!mask->Enabled()) continue;
      SDL_Rect area = view.Of(rect->ScreenRectangle());
      clip = clip ? Intersect(*clip, area) : area;
    }
  }
  return clip;
}

// The graphic a selectable shows its state on: its target, else the graphic on its own object.
const ui::Graphic* TargetOf(const ui::Selectable& selectable) {
  if (selectable.targetGraphic) return selectable.targetGraphic.Get();
  return selectable.GetSceneObject().GetComponent<ui::Graphic>().Get();
}

// A placeholder until art exists: the first word of the name that names a colour.
Color SpriteColor(const std::string& name) {
  std::size_t start = 0;
  while (start < name.size()) {
    // Words end at any character that is not a letter, so Icon_Pink yields icon, then pink;
    // neighbouring separators give empty words, which are passed over.
    std::size_t end = start;
    while (end < name.size() && std::isalpha(static_cast<unsigned char>(name[end]))) ++end;
    std::string word = name.substr(start, end - start);
    std::transform(word.begin(), word.end(), word.begin(), [](unsigned char c) { return std::tolower(c); });
    if (word == "pink") return PINK;
    if (!word.empty()) {
      if (auto color = ui::RichText::ParseColor(word)) return *color;
    }
    start = end + 1;
  }
  return UiPainter::NEUTRAL_SPRITE;
}

bool IsFinite(const Color& color) {
  return std::isfinite(color.r) && std::isfinite(color.g) && std::isfinite(color.b) && std::isfinite(color.a);
}

Uint8 Channel(float value) {
  return static_cast<Uint8>(std::lround(math::Clamp01(value) * 255.0f));
}

void Fill(SDL_Renderer* renderer, const SDL_Rect& rect, const Color& color) {
  if (rect.w <= 0 || rect.h <= 0 || color.a <= 0) return;
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer, Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a));
  SDL_RenderFillRect(renderer, &rect);
}

SDL_FRect Floats(const SDL_Rect& rect) {
  return {static_cast<float>(rect.x), static_cast<float>(rect.y), static_cast<float>(rect.w),
          static_cast<float>(rect.h)};
}

// The graphic's colour, or magenta (warned once per object) when it is not a number.
Color ColorOf(const ui::Graphic& graphic) {
  if (IsFinite(graphic.color)) return graphic.color;
  const std::string path = graphic.GetSceneObject().Path();
  // The insertion tells whether the path was new, so a graphic painted again and again warns once;
  // objects that share a path share the warning.
  if (warnedColors->insert(path).second)
    Device::Current().GetLog().Warning("UiPainter::Paint : unknown colour on '" + path + "', drawn magenta");
  return MAGENTA;
}

}  // namespace

// text_ keeps a reference to fonts_, so fonts_ must stay declared before it.
UiPainter::UiPainter(const FontFiles& fonts) : fonts_(fonts), text_(fonts_) {}

void UiPainter::Paint(const PaintTarget& target) {
  const int screenWidth = render::Screen::Width();
  const ViewMap view{static_cast<float>(target.viewport.w) / static_cast<float>(screenWidth),
                     static_cast<float>(render::Screen::Height())};

  std::vector<Drawn> drawn;
  // Gathered in full before drawing, since a selectable may come later in the walk than the
  // graphic it dims.
  std::set<const ui::Graphic*> dimmed;
  std::size_t index = 0;
  CurrentEngine().ForEachObject([&](SceneObject& object) {
    ++index;
    if (!object.ActiveInHierarchy()) return;
    for (const auto& component : object.Components()) {
      if (auto* graphic = dynamic_cast<ui::Graphic*>(component.get()); graphic != nullptr && graphic->IsShown())
        drawn.push_back({graphic, graphic->GetCanvas()->EffectiveSortingOrder(), index});
      auto* selectable = dynamic_cast<ui::Selectable*>(component.get());
      if (selectable != nullptr && selectable->IsActiveAndEnabled() && !selectable->IsInteractable())
        dimmed.insert(TargetOf(*selectable));
    }
  });
  // Stability keeps hierarchy order among equals: orders 5, 0, 5 become 0, 5, 5 with the two fives
  // as they were met.
  std::stable_sort(drawn.begin(), drawn.end(), [](const Drawn& a, const Drawn& b) { return a.order < b.order; });

  SDL_Renderer* renderer = target.renderer;
  SDL_Rect oldViewport;
  SDL_Rect oldClip;
  SDL_RenderGetViewport(renderer, &oldViewport);
  SDL_RenderGetClipRect(renderer, &oldClip);
  const bool oldClipped = SDL_RenderIsClipEnabled(renderer) == SDL_TRUE;
  SDL_RenderSetViewport(renderer, &target.viewport);

  for (const auto& entry : drawn) {
    const ui::Graphic& graphic = *entry.graphic;
    const SceneObject& object = graphic.GetSceneObject();
    auto rectTransform = object.GetComponent<ui::RectTransform>();
    if (!rectTransform) continue;
    const std::optional<SDL_Rect> clip = ClipOf(object, view);
    if (clip && (clip->w <= 0 || clip->h <= 0)) continue;
    // Set for every graphic, since a null clip must also clear the one left by the graphic or
    // sprite name before it.
    SDL_RenderSetClipRect(renderer, clip ? &*clip : nullptr);

    const SDL_Rect rect = view.Of(rectTransform->ScreenRectangle());
    Color tint(1, 1, 1, ui::CanvasGroup::EffectOn(object).alpha);
    if (dimmed.count(&graphic) != 0) tint = tint * DISABLED_TINT;
    const Color color = ColorOf(graphic);

    if (const auto* text = dynamic_cast<const ui::Text*>(&graphic)) {
      // The absolute value keeps the size positive on a vertically flipped object; font size 40,
      // scale 1.5 and view scale 0.5 give 30 pixels.
      const float pixels = text->fontSize * std::abs(rectTransform->LocalToScreen().scale.y) * view.scale;
      text_.Draw(renderer, Floats(rect), text->Spans(),
                 {static_cast<int>(std::lround(pixels)), text->alignment, color, tint});
      continue;
    }
    const auto* image = dynamic_cast<const ui::Image*>(&graphic);
    SDL_Rect shown = rect;
    // Filling shortens the width only, so the left edge stays put: width 200 at an amount of 0.25
    // shows 50 pixels.
    if (image != nullptr && image->type == ui::ImageType::Filled)
      shown.w = static_cast<int>(std::lround(static_cast<float>(rect.w) * image->FillAmount()));
    if (image == nullptr || !image->GetSprite()) {
      Fill(renderer, shown, color * tint);
      continue;
    }
    const Color fill = SpriteColor(image->SpriteName()) * color * tint;
    Fill(renderer, shown, fill);
    // A darker frame tells placeholders of one colour apart where they overlap.
    const Color frame(fill.r * 0.6f, fill.g * 0.6f, fill.b * 0.6f, fill.a);
    Fill(renderer, {shown.x, shown.y, shown.w, 1}, frame);
    Fill(renderer, {shown.x, shown.y + shown.h - 1, shown.w, 1}, frame);
    Fill(renderer, {shown.x, shown.y, 1, shown.h}, frame);
    Fill(renderer, {shown.x + shown.w - 1, shown.y, 1, shown.h}, frame);
    // The name in the top-left corner, away from the texts the interface centres, inside the rectangle.
    const SDL_Rect nameClip = clip ? Intersect(*clip, shown) : shown;
    if (nameClip.w <= 0 || nameClip.h <= 0) continue;
    SDL_RenderSetClipRect(renderer, &nameClip);
    // Weighted brightness picks the readable ink: untinted pink gives about 0.62, hence black.
    const float luminance = 0.299f * fill.r + 0.587f * fill.g + 0.114f * fill.b;
    const Color ink = luminance < 0.5f ? Color::White() : Color::Black();
    const SDL_Rect inset{shown.x + 3, shown.y + 2, shown.w - 6, shown.h - 4};
    // A rectangle lower than the usual name height shrinks the text, to 8 pixels for a height of
    // 8, but never below 1.
    text_.Draw(renderer, Floats(inset), {ui::RichTextSpan{image->SpriteName(), {}, false, false, std::nullopt, 1}},
               {std::min(SPRITE_NAME_PIXELS, std::max(rect.h, 1)), ui::TextAlignment::TopLeft, ink,
                Color(1, 1, 1, fill.a * 0.8f)});
  }

  SDL_RenderSetViewport(renderer, &oldViewport);
  SDL_RenderSetClipRect(renderer, oldClipped ? &oldClip : nullptr);
}

}  // namespace platform::window
