/*
 * Holds the shared colours and turns them into panel styles and text styles at compile time. A
 * tone pairs a face with its lip, and the raised skins take a whole tone, so a button changes its
 * meaning by changing one argument. The lettering helpers do the same for text, from a size and
 * sometimes a colour.
 */
#pragma once

#include "engine/ui/graphics/skin.h"
#include "engine/ui/graphics/text.h"

namespace smithereens {

// The colours of one kind of panel.
struct Tone {
  // Runs from the lighter colour to the darker in the tones below.
  Gradient face;
  // Darker than both ends of the face, so that the edge reads as depth.
  Color lip;
};

namespace Palette {

inline constexpr Tone kConfirm{{Rgb(0x86E83F), Rgb(0x35B32B)}, Rgb(0x1F7F22)};
inline constexpr Tone kAdvertisement{{Rgb(0xFF7BD5), Rgb(0xD633B5)}, Rgb(0x8F1F87)};
inline constexpr Tone kNeutral{{Rgb(0x55C4FF), Rgb(0x2585F0)}, Rgb(0x1857B8)};
inline constexpr Tone kGold{{Rgb(0xFFE14D), Rgb(0xFFAA1C)}, Rgb(0xC96E0A)};
inline constexpr Tone kAlert{{Rgb(0xFF7A70), Rgb(0xEB3349)}, Rgb(0xA61E3C)};
inline constexpr Tone kDisabled{{Rgb(0xB9B4CC), Rgb(0x8D87A6)}, Rgb(0x625C7D)};
inline constexpr Tone kCream{{Rgb(0xFFFAEC), Rgb(0xFFE9C2)}, Rgb(0xD9B57C)};
inline constexpr Tone kSelected{{Rgb(0xE4F8FF), Rgb(0xA5E0FF)}, Rgb(0x6DB4E3)};
inline constexpr Tone kLocked{{Rgb(0x6F63B5), Rgb(0x54489A)}, Rgb(0x3C3278)};
inline constexpr Tone kTray{{Rgb(0x7C5CF0), Rgb(0x5636C9)}, Rgb(0x3A2296)};

// Serves as the outline of panels, the outline colour of light text and the colour of dark text,
// so a change here shows in all three.
inline constexpr Color kInk = Rgb(0x24153F);
inline constexpr Color kAccent = Rgb(0xFFE14D);
inline constexpr Color kLink = Rgb(0x1857B8);
inline constexpr Color kWell = Rgb(0x2C1B63);
inline constexpr Color kTrack = Rgb(0x4A3A8C);
inline constexpr Color kOrange = Rgb(0xFF8A1F);

inline constexpr Gradient kBackdrop{Rgb(0x6B46E5), Rgb(0x35208F)};
inline constexpr Color kDimmer = Rgb(0x2A1478, 0.9f);
inline constexpr Color kRay = Rgb(0x9B7BFF, 0.18f);

}  // namespace Palette

// Panels. `Skins::Flat` has no outline; the others are outlined in ink.
namespace Skins {

inline constexpr float kOutline = 6;

// The default radius of 0 gives square corners; pass kFullyRound for a circle or a pill.
constexpr PanelStyle Flat(Gradient fill, float radius = 0) { return {fill, radius}; }

constexpr PanelStyle Outlined(Gradient fill, float radius = kFullyRound, float outline = kOutline) {
  return {fill, radius, outline, Palette::kInk};
}

// The values go in by position, so they must follow the order of PanelStyle's fields. The 0 before
// the gloss only fills the place between.
constexpr PanelStyle Raised(Tone tone, float radius, float lip, float gloss = 0) {
  return {tone.face, radius, kOutline, Palette::kInk, lip, tone.lip, 0, gloss};
}

constexpr PanelStyle Cell(Tone tone) { return Raised(tone, 36, 14); }
constexpr PanelStyle Dialog(Tone tone = Palette::kCream) { return Raised(tone, 56, 20); }
constexpr PanelStyle IconButton(Tone tone) { return Raised(tone, 36, 14, 10); }
constexpr PanelStyle WideButton(Tone tone) { return Raised(tone, 48, 18, 10); }
// Without a lip it lies flat but keeps its outline, as it still goes through Raised.
constexpr PanelStyle Badge(Tone tone, float lip = 0) { return Raised(tone, 26, lip); }

// Hollow, with no outline.
constexpr PanelStyle Ring(Gradient fill, float width, float radius = kFullyRound) {
  // Fields are named here because those between radius and frame keep their defaults, which is
  // what leaves the ring without an outline.
  return {.face = fill, .radius = radius, .frame = width};
}

}  // namespace Skins

// A size, a colour and a weight.
struct Lettering {
  float size;
  Color color;
  TextStyle style;
};

// The style's numbers do not depend on the size given, so the same ones serve a caption of 56 and
// a large title.
constexpr Lettering LightText(float size, Color color = kWhite) {
  return {size, color, {0.03f, 0.13f, 0.06f, Palette::kInk}};
}

constexpr Lettering AccentText(float size) { return LightText(size, Palette::kAccent); }
constexpr Lettering DarkText(float size) { return {size, Palette::kInk, {}}; }
constexpr Lettering LinkText(float size) { return {size, Palette::kLink, {.underline = true}}; }

}  // namespace smithereens
