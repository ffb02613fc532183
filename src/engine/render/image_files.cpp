#include <SDL_image.h>

#include <fstream>
#include <memory>

#include "engine/base/error.h"
#include "engine/render/image.h"
#include "engine/render/picture_header.h"

namespace smithereens {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Left to themselves the codecs start on first use, which is not safe from two threads.
void StartCodecs() {
  [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG | IMG_INIT_WEBP);
}

Surface Own(SDL_Surface* surface) {
  if (!surface) throw Error("{}", SDL_GetError());
  return {surface, SDL_FreeSurface};
}

// Shares the image's pixels.
Surface ViewOf(const Image& image) {
  return Own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(image.Pixels().data()),
                                                image.Width(), image.Height(), 32,
                                                image.Width() * 4, SDL_PIXELFORMAT_RGBA32));
}

Image ToImage(const Surface& surface) {
  Image image({surface->w, surface->h});
  SDL_SetSurfaceBlendMode(surface.get(), SDL_BLENDMODE_NONE);
  if (SDL_BlitSurface(surface.get(), nullptr, ViewOf(image).get(), nullptr) != 0) {
    throw Error("{}", SDL_GetError());
  }
  return image;
}

Image Upright(Image image, int orientation) {
  struct Correction {
    bool flip;
    int clockwiseQuarters;
  };
  constexpr Correction kCorrections[] = {{false, 0}, {true, 2},  {false, 2}, {true, 0},
                                         {true, 1},  {false, 1}, {true, 3},  {false, 3}};
  const auto [flip, quarters] = kCorrections[orientation - 1];
  if (flip) image = image.FlippedVertically();
  if (quarters != 0) image = image.Turned(quarters);
  return image;
}

Image Decode(const std::filesystem::path& path) {
  std::error_code ignored;
  std::ifstream file;
  if (std::filesystem::is_regular_file(path, ignored)) file.open(path, std::ios::binary);
  if (!file.is_open()) throw Error("it is not a readable file");

  const PictureHeader header = ReadPictureHeader(file);
  if (header.width == 0 || header.height == 0) throw Error("it has no pixels");
  if (header.width > Image::kMaxPixels / header.height) {
    throw Error("{} x {} pixels are too many", header.width, header.height);
  }
  StartCodecs();
  Image stored = ToImage(Own(IMG_Load_RW(SDL_RWFromFile(path.c_str(), "rb"), SDL_TRUE)));
  return Upright(std::move(stored), header.orientation);
}

}  // namespace

Image Image::Load(const std::filesystem::path& path) {
  try {
    return Decode(path);
  } catch (const Error& error) {
    throw Error("Cannot load {}: {}", path.string(), error.what());
  }
}

Image Image::FromSvg(std::string_view svg, IVec2 size) {
  const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source(
      SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())), SDL_RWclose);
  return ToImage(Own(source ? IMG_LoadSizedSVG_RW(source.get(), size.x, size.y) : nullptr));
}

void Image::SavePng(const std::filesystem::path& path) const {
  StartCodecs();
  if (IMG_SavePNG(ViewOf(*this).get(), path.c_str()) != 0) {
    throw Error("Cannot write {}: {}", path.string(), SDL_GetError());
  }
}

}  // namespace smithereens
