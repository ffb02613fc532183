#include "engine/ui/drawing/atlas.h"

#include <algorithm>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/render/assets.h"
#include "engine/scene/world.h"
#include "engine/ui/graphics/font.h"

namespace smithereens {
namespace {

// A sprite is rendered larger than it is shown, which keeps it crisp when it is turned and lets it
// pulse without being rendered again. Shown at under half its size it would shimmer.
constexpr float kHeadroom = 1.4f;
constexpr float kMaxHeadroom = 100;  // Pixels.
constexpr float kMaxShrink = 1.9f;
constexpr double kRetryPeriod = 1;  // Seconds, for a sprite that could not be loaded.

}  // namespace

UiAtlas::UiAtlas(World& world, IVec2 size) : _world(world), _texture(size, PixelFormat::Rgba) {}

const UiAtlas::Entry* UiAtlas::Glyph(char32_t code) {
  Font& font = _world.System<Font>();
  // Those of a font that could not be read were empty.
  if (const int version = font.Version(); version != _glyphsOf) {
    _glyphs.clear();
    _glyphsOf = version;
  }
  const auto [found, isNew] = _glyphs.try_emplace(code);
  std::optional<Entry>& entry = found->second;
  if (isNew) {
    const GlyphField field = font.MakeField(code);
    if (!field.image.IsEmpty()) entry = Store(field.image);
    if (entry) entry->bounds = field.bounds;
  }
  return entry ? &*entry : nullptr;
}

const UiAtlas::Entry* UiAtlas::Picture(const Sprite& sprite, float longestSideInPixels) {
  const float largest = _texture.Size().x / 2.f - 2;
  const float wanted = std::clamp(longestSideInPixels, 8.f, largest);
  auto found = _sprites.find(sprite.Name());
  if (found == _sprites.end()) found = _sprites.try_emplace(std::string(sprite.Name())).first;

  std::vector<Rendition>& renditions = found->second;
  for (const Rendition& rendition : renditions) {
    if (rendition.side >= wanted && rendition.side <= wanted * kMaxShrink) return &rendition.entry;
  }
  const auto unloadable = _unloadable.find(sprite.Name());
  if (unloadable != _unloadable.end() && _world.Time() < unloadable->second) return nullptr;
  const float side = std::ceil(std::min({wanted * kHeadroom, wanted + kMaxHeadroom, largest}));
  Image image;
  try {
    image = Render(sprite, side);
  } catch (const Error& error) {
    // Said once: it would fail again in every frame, and the rest of the screen still draws.
    if (unloadable == _unloadable.end()) LogError("{}", error.what());
    _unloadable.insert_or_assign(std::string(sprite.Name()), _world.Time() + kRetryPeriod);
    return nullptr;
  }
  if (unloadable != _unloadable.end()) _unloadable.erase(unloadable);
  const std::optional<Entry> entry = Store(image);
  return entry ? &renditions.emplace_back(Rendition{side, *entry}).entry : nullptr;
}

void UiAtlas::Clear() {
  _shelves.clear();
  _glyphs.clear();
  _sprites.clear();
  _overflowed = false;
}

Image UiAtlas::Render(const Sprite& sprite, int side) const {
  Image image = _world.System<Assets>().LoadImage(sprite, IVec2(side));
  if (std::max(image.Width(), image.Height()) > side) image = image.ShrunkToFit(IVec2(side));
  return std::move(image).Premultiplied();
}

std::optional<UiAtlas::Entry> UiAtlas::Store(const Image& image) {
  // A clear border keeps its neighbours out of the filter.
  const Image bordered = image.Cropped({-1, -1}, image.Size() + 2);
  const std::optional<IVec2> origin = Allocate(bordered.Size());
  if (!origin) return std::nullopt;
  _texture.Write(*origin, bordered.Size(), bordered.Pixels().data());

  const Vec2 first = Vec2(*origin + 1) / Vec2(_texture.Size());
  const Vec2 last = Vec2(*origin + 1 + image.Size()) / Vec2(_texture.Size());
  return Entry{.uv = {{first.x, last.y}, {last.x, first.y}}, .bounds = {{0, 0}, image.Size()}};
}

std::optional<IVec2> UiAtlas::Allocate(IVec2 size) {
  const IVec2 limit = _texture.Size();
  const auto hasRoom = [&](const Shelf& shelf) {
    return size.y <= shelf.height && shelf.used + size.x <= limit.x;
  };
  auto shelf = std::ranges::find_if(_shelves, [&](const Shelf& candidate) {
    return hasRoom(candidate) && 2 * size.y > candidate.height;
  });
  const int y = _shelves.empty() ? 0 : _shelves.back().y + _shelves.back().height;
  if (shelf == _shelves.end() && y + size.y <= limit.y) {
    shelf = _shelves.insert(shelf, {y, std::min((size.y + 15) / 16 * 16, limit.y - y), 0});
  }
  // Wasting a tall shelf is better than starting over.
  if (shelf == _shelves.end()) shelf = std::ranges::find_if(_shelves, hasRoom);
  if (shelf == _shelves.end()) {
    _overflowed = true;
    return std::nullopt;
  }
  shelf->used += size.x;
  return IVec2(shelf->used - size.x, shelf->y);
}

}  // namespace smithereens
