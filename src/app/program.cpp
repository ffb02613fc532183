#include "app/program.h"

#include <charconv>
#include <csignal>
#include <sstream>

#include "engine/base/error.h"
#include "engine/platform/host/display.h"
#include "engine/render/assets.h"

namespace smithereens {
namespace {

constexpr int kShortestSide = 64;  // Pixels.
constexpr int kLongestSide = 8192;

// 0 for anything but a length within the limits.
int ParseSide(std::string_view text) {
  int side = 0;
  const char* end = text.data() + text.size();
  const bool isWhole = std::from_chars(text.data(), end, side).ptr == end;
  return isWhole && side >= kShortestSide && side <= kLongestSide ? side : 0;
}

}  // namespace

int RunProgram(std::string_view name, const std::function<int()>& run, Telling telling) {
  // A write past a file-size limit then fails with EFBIG, as on a full disk, so that a save is
  // refused and told of rather than ending the game with no word.
  std::signal(SIGXFSZ, SIG_IGN);
  try {
    return run();
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", name, error.what());
    if (telling == Telling::PrintAndShow) ShowMessage("Smithereens", error.what());
    return EXIT_FAILURE;
  }
}

IVec2 ParseSize(std::string_view text) {
  if (const std::size_t cross = text.find('x'); cross != text.npos) {
    const IVec2 size(ParseSide(text.substr(0, cross)), ParseSide(text.substr(cross + 1)));
    if (size.x > 0 && size.y > 0) return size;
  }
  throw Error("Bad size \"{}\": --size takes WxH, each from {} to {}, such as 540x960", text,
              kShortestSide, kLongestSide);
}

void CheckAssets() {
  const Assets assets;
  std::istringstream manifest(assets.ReadText("manifest.txt"));
  for (std::string name; std::getline(manifest, name);) assets.PathOf(name);
}

}  // namespace smithereens
