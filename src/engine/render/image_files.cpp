#include <SDL_image.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <turbojpeg.h>
#include <unistd.h>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

#include <cerrno>
#include <memory>
#include <sstream>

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

void RequireDecodable(std::int64_t width, std::int64_t height) {
  if (width > Image::kMaxDecodedPixels / height) {
    throw Error("{} x {} pixels are too many", width, height);
  }
}

// Without a copy of one that fits.
Image ShrunkToFit(Image image, IVec2 limit) {
  if (Image::SizeToFit(image.Size(), limit) == image.Size()) return image;
  return image.ShrunkToFit(limit);
}

// Closed when it goes.
struct OpenFile {
  ~OpenFile() {
    if (descriptor >= 0) close(descriptor);
  }

  const int descriptor;
};

// All of it, through one opening. What is not a regular file, or is larger than any picture, is
// refused before a byte is read; a file that grows meanwhile is read no further.
std::string ReadPictureFile(const std::filesystem::path& path) {
  // Without waiting for a writer, should a pipe have taken the file's place.
  const OpenFile file{open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
  struct stat status {};
  if (file.descriptor < 0 || fstat(file.descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
    throw Error("it is not a readable file");
  }
  if (status.st_size > Image::kMaxFileBytes) {
    throw Error("{} bytes are too many for a picture", status.st_size);
  }
  std::string bytes(status.st_size, '\0');
  std::size_t filled = 0;
  while (filled < bytes.size()) {
    const ssize_t count = read(file.descriptor, bytes.data() + filled, bytes.size() - filled);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) throw Error("it cannot be read");
    if (count == 0) break;  // It was cut short meanwhile, which the header then tells.
    filled += count;
  }
  bytes.resize(filled);
  return bytes;
}

const unsigned char* Unsigned(std::string_view bytes) {
  return reinterpret_cast<const unsigned char*>(bytes.data());
}

// Inverted, as the programs that write CMYK JPEGs store it.
void FromInvertedCmyk(Image& image) {
  for (Pixel& pixel : image.Pixels()) {
    const int black = pixel.a;
    pixel = {static_cast<std::uint8_t>(pixel.r * black / 255),
             static_cast<std::uint8_t>(pixel.g * black / 255),
             static_cast<std::uint8_t>(pixel.b * black / 255), 255};
  }
}

// Still to be shrunk: the decoder scales by eighths as it goes, and fastest by halves.
Image DecodeJpeg(std::string_view bytes, const PictureHeader& header, IVec2 limit) {
  const std::unique_ptr<void, decltype(&tjDestroy)> decoder(tjInitDecompress(), tjDestroy);
  const auto fail = [&] { return Error("{}", tjGetErrorStr2(decoder.get())); };
  int width = 0, height = 0, subsampling = 0, colorspace = 0;
  if (!decoder || tjDecompressHeader3(decoder.get(), Unsigned(bytes), bytes.size(), &width, &height,
                                      &subsampling, &colorspace) != 0) {
    throw fail();
  }
  const IVec2 wanted = Image::SizeToFit({width, height}, limit);
  tjscalingfactor scale{1, 1};
  for (const int denominator : {8, 4, 2}) {
    const tjscalingfactor smaller{1, denominator};
    if (TJSCALED(width, smaller) >= wanted.x && TJSCALED(height, smaller) >= wanted.y) {
      scale = smaller;
      break;
    }
  }
  const IVec2 scaled(TJSCALED(width, scale), TJSCALED(height, scale));
  RequireDecodable(scaled.x, scaled.y);
  if (header.scans > 1) RequireDecodable(header.width, header.height);

  Image image(scaled);
  const bool isCmyk = colorspace == TJCS_CMYK || colorspace == TJCS_YCCK;
  // A warning leaves a whole picture, as other decoders show it, however damaged.
  if (tjDecompress2(decoder.get(), Unsigned(bytes), bytes.size(),
                    reinterpret_cast<unsigned char*>(image.Pixels().data()), scaled.x, 0, scaled.y,
                    isCmyk ? TJPF_CMYK : TJPF_RGBA, 0) != 0 &&
      tjGetErrorCode(decoder.get()) != TJERR_WARNING) {
    throw fail();
  }
  if (isCmyk) FromInvertedCmyk(image);
  return image;
}

Image DecodeWhole(std::string_view bytes, const PictureHeader& header) {
  RequireDecodable(header.width, header.height);
  StartCodecs();
  return ToImage(
      Own(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE)));
}

Image DecodeFile(std::string bytes, IVec2 limit) {
  std::istringstream file(std::move(bytes));
  const PictureHeader header = ReadPictureHeader(file);
  if (header.width == 0 || header.height == 0) throw Error("it has no pixels");
  // The limit is upright, and the file's pixels may lie on their side.
  const IVec2 stored = header.orientation >= 5 ? IVec2(limit.y, limit.x) : limit;
  Image image = header.format == PictureFormat::Jpeg ? DecodeJpeg(file.view(), header, stored)
                                                     : DecodeWhole(file.view(), header);
  return Upright(ShrunkToFit(std::move(image), stored), header.orientation);
}

}  // namespace

Image Image::Decode(std::string bytes, IVec2 limit) { return DecodeFile(std::move(bytes), limit); }

Image Image::Load(const std::filesystem::path& path, IVec2 limit) {
  try {
    return Decode(ReadPictureFile(path), limit);
  } catch (const Error& error) {
    throw Error("Cannot load {}: {}", path.string(), error.what());
  }
}

Image Image::FromSvg(std::string_view svg, IVec2 size) {
#ifdef __SANITIZE_ADDRESS__
  // The reader loses what it parsed of a text that has no picture in it, as the start-up check may
  // find. That is the library's, and the leak check is not told of it.
  const __lsan::ScopedDisabler lostByTheReader;
#endif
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

void Image::SaveJpeg(const std::filesystem::path& path, int quality) const {
  StartCodecs();
  if (IMG_SaveJPG(ViewOf(*this).get(), path.c_str(), quality) != 0) {
    throw Error("Cannot write {}: {}", path.string(), SDL_GetError());
  }
}

}  // namespace smithereens
