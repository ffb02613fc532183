/*
 * Reads the typeface through FreeType, measures characters and turns outlines into distance
 * images. MakeField loads a glyph, Flattener breaks its contours into straight edges in pixels,
 * and DistanceGrid takes in each edge before ToImage writes the grey levels. Face owns the file's
 * bytes and the FreeType handles. A Font made from the world may be without a face: then widths
 * are 0 and fields empty until Version gets it read.
 */
#include "engine/ui/graphics/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/render/assets.h"
#include "engine/scene/world.h"

namespace smithereens {
namespace {

constexpr const char* kFontFile = "fonts/Quicksand-Bold.ttf";
constexpr double kRereadPeriod = 1;  // Seconds.

struct Edge {
  Vec2 from;
  Vec2 to;
};

// Turns an outline into straight edges, in pixels of the field.
struct Flattener {
  static constexpr int kSteps = 5;  // Edges for a curve.

  static std::vector<Edge> Flatten(FT_Outline& outline, float scale) {
    Flattener flattener{scale, {}, {}};
    // Shift and delta of 0 leave coordinates as they are. Each callback returns 0, since any other
    // value would end the walk over the outline early.
    const FT_Outline_Funcs steps{Move, Line, Conic, Cubic, 0, 0};
    FT_Outline_Decompose(&outline, &steps, &flattener);
    return std::move(flattener.edges);
  }

  static int Move(const FT_Vector* to, void* user) {
    auto& self = *static_cast<Flattener*>(user);
    self.pen = self.Point(to);
    return 0;
  }

  static int Line(const FT_Vector* to, void* user) {
    auto& self = *static_cast<Flattener*>(user);
    self.LineTo(self.Point(to));
    return 0;
  }

  static int Conic(const FT_Vector* control, const FT_Vector* to, void* user) {
    auto& self = *static_cast<Flattener*>(user);
    self.CurveTo(std::array{self.pen, self.Point(control), self.Point(to)});
    return 0;
  }

  static int Cubic(const FT_Vector* first, const FT_Vector* second, const FT_Vector* to,
                   void* user) {
    auto& self = *static_cast<Flattener*>(user);
    self.CurveTo(std::array{self.pen, self.Point(first), self.Point(second), self.Point(to)});
    return 0;
  }

  template <std::size_t N>
  void CurveTo(const std::array<Vec2, N>& controls) {
    for (int step = 1; step < kSteps; ++step) {
      auto points = controls;
      // De Casteljau's scheme: each round blends neighbours and leaves one point fewer, so a
      // conic's 3 controls become 2, then the 1 that lies on the curve.
      for (std::size_t count = N - 1; count > 0; --count) {
        for (std::size_t i = 0; i < count; ++i) {
          points[i] = Lerp(points[i], points[i + 1], 1.f * step / kSteps);
        }
      }
      LineTo(points[0]);
    }
    // The end is taken as given, not blended, so that contours close exactly.
    LineTo(controls.back());
  }

  void LineTo(Vec2 point) {
    // An edge without length would make AddDistances divide by zero.
    if (point != pen) edges.push_back({pen, point});
    pen = point;
  }

  Vec2 Point(const FT_Vector* point) const { return Vec2(point->x, point->y) * scale; }

  float scale;
  Vec2 pen;
  std::vector<Edge> edges;
};

// The nearest edge and the winding number at each pixel's centre, in rows from the bottom.
class DistanceGrid {
 public:
  static constexpr float kReach = GlyphField::kReach * GlyphField::kPixelsPerEm;

  explicit DistanceGrid(IVec2 size)
      : _size(size), _squared(size.x * size.y, kReach * kReach), _crossings(size.x * size.y) {}

  void Add(Edge edge) {
    AddDistances(edge);
    AddCrossings(edge);
  }

  Image ToImage() const {
    Image image(_size);
    for (int y = 0; y < _size.y; ++y) {
      int winding = 0;
      for (int x = 0; x < _size.x; ++x) {
        // The running sum from the left is the winding number here; any value but 0 means inside
        // and makes the distance negative.
        winding += _crossings[y * _size.x + x];
        const float distance = std::sqrt(_squared[y * _size.x + x]) * (winding == 0 ? 1 : -1);
        // At the reach, 12.8 pixels outside, the level is 0; on the outline it is 12.8 / 17.92,
        // byte 182; from 5.12 pixels inside it is 1.
        const float level = (kReach - distance) / (GlyphField::kRange * GlyphField::kPixelsPerEm);
        const auto byte = static_cast<std::uint8_t>(std::lround(Clamp01(level) * 255));
        image.At(x, _size.y - 1 - y) = {byte, byte, byte, byte};
      }
    }
    return image;
  }

 private:
  void AddDistances(Edge edge) {
    const IVec2 low = glm::max(IVec2(glm::min(edge.from, edge.to) - kReach), 0);
    const IVec2 high = glm::min(IVec2(glm::max(edge.from, edge.to) + kReach) + 1, _size);
    const Vec2 along = edge.to - edge.from;
    // Scaled so that a dot product with it gives the share of the way along the edge, 0 to 1.
    // Clamping the share keeps the nearest point on the edge.
    const Vec2 toShare = along / glm::dot(along, along);
    for (int y = low.y; y < high.y; ++y) {
      for (int x = low.x; x < high.x; ++x) {
        const Vec2 offset = Vec2(x, y) + 0.5f - edge.from;
        const Vec2 away = offset - along * Clamp01(glm::dot(offset, toShare));
        float& squared = _squared[y * _size.x + x];
        squared = std::min(squared, glm::dot(away, away));
      }
    }
  }

  void AddCrossings(Edge edge) {
    // Takes rows whose centre is at or above the lower end and below the upper one. Heights 0.5 to
    // 2.5 give rows 0 and 1, so a corner between two rising edges counts once, and a level edge
    // gives no row to divide by.
    const int first = std::ceil(std::min(edge.from.y, edge.to.y) - 0.5f);
    const int last = std::ceil(std::max(edge.from.y, edge.to.y) - 0.5f);
    for (int y = first; y < last; ++y) {
      const float x = Lerp(edge.from.x, edge.to.x, InverseLerp(edge.from.y, edge.to.y, y + 0.5f));
      // Rounding finds the first pixel centre right of the crossing: 3.4 gives column 3, 3.6
      // column 4. The index is not checked; MakeField's margin keeps edges inside the grid.
      _crossings[y * _size.x + std::lround(x)] += edge.to.y > edge.from.y ? 1 : -1;
    }
  }

  IVec2 _size;
  std::vector<float> _squared;
  std::vector<int> _crossings;
};

}  // namespace

struct Font::Face {
  ~Face() { FT_Done_FreeType(library); }

  // In font units. Null if it cannot be read.
  FT_GlyphSlot Load(char32_t code) const {
    // One slot serves the whole face, so the next load overwrites this result.
    return FT_Load_Char(face, code, FT_LOAD_NO_SCALE) == 0 ? face->glyph : nullptr;
  }

  std::string bytes;  // The face reads them for as long as it lives.
  FT_Library library = nullptr;
  FT_Face face = nullptr;
};

Font::Font(const Assets& assets) : _face(std::make_unique<Face>()) {
  const std::string path = (assets.Folder() / kFontFile).string();
  _face->bytes = assets.ReadText(kFontFile);
  const auto* bytes = reinterpret_cast<const FT_Byte*>(_face->bytes.data());
  if (FT_Init_FreeType(&_face->library) != 0 ||
      FT_New_Memory_Face(_face->library, bytes, static_cast<FT_Long>(_face->bytes.size()), 0,
                         &_face->face) != 0) {
    throw Error("Cannot read the font {}", path);
  }
  // A file cut short may still open, and lose its map of characters or the glyphs that lay in
  // what is missing; a character that is not mapped would be drawn as the empty glyph 0.
  for (char32_t code = ' '; code <= '~'; ++code) {
    if (FT_Get_Char_Index(_face->face, code) == 0 || !_face->Load(code)) {
      throw Error("Cannot read the font {}: it has no glyph for '{}'", path,
                  static_cast<char>(code));
    }
  }
}

Font::Font(World& world) : _world(&world) { Read(); }

void Font::Read() {
  try {
    // Read into a temporary, so that a throw leaves this font's face as it was. Moving the pointer
    // keeps Face, and the bytes FreeType refers to, in place.
    Font read(_world->System<Assets>());
    _face = std::move(read._face);
    _advances.clear();
    ++_version;
  } catch (const Error& error) {
    // Said once: text is laid out in every frame, and the rest of the screen still draws.
    if (_nextRead == 0) LogError("{}", error.what());
    _nextRead = _world->Time() + kRereadPeriod;
  }
}

int Font::Version() {
  if (!_face && _world && _world->Time() >= _nextRead) Read();
  return _version;
}

// Defined here because unique_ptr must see the whole of Face to delete it.
Font::~Font() = default;
Font::Font(Font&&) noexcept = default;
Font& Font::operator=(Font&&) noexcept = default;

float Font::Advance(char32_t code) {
  const auto [entry, isNew] = _advances.try_emplace(code);
  // A new entry starts at 0 and keeps it if nothing loads, so a failure is not tried again until
  // Read clears the map.
  if (const FT_GlyphSlot glyph = isNew && _face ? _face->Load(code) : nullptr) {
    entry->second = 1.f * glyph->advance.x / _face->face->units_per_EM;
  }
  return entry->second;
}

GlyphField Font::MakeField(char32_t code) {
  const FT_GlyphSlot glyph = _face ? _face->Load(code) : nullptr;
  if (!glyph) return {};
  const std::vector<Edge> edges =
      Flattener::Flatten(glyph->outline, GlyphField::kPixelsPerEm / _face->face->units_per_EM);
  if (edges.empty()) return {};

  Bounds ink;
  // Contours are closed, so each edge's start is another's end and the ends alone suffice.
  for (const Edge& edge : edges) ink.Enclose(Vec3(edge.to, 0));
  // Rounded outwards to whole pixels, which leaves at least the reach on every side of the ink.
  const Vec2 low = glm::floor(Vec2(ink.min) - DistanceGrid::kReach);
  const Vec2 high = glm::ceil(Vec2(ink.max) + DistanceGrid::kReach);

  DistanceGrid grid(IVec2(high - low));
  for (const Edge& edge : edges) grid.Add({edge.from - low, edge.to - low});
  return {grid.ToImage(), {low / GlyphField::kPixelsPerEm, high / GlyphField::kPixelsPerEm}};
}

}  // namespace smithereens
