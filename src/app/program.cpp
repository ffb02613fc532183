/*
 * Holds what a program needs around the game itself: turning exceptions into an exit status,
 * checking option values and proving the assets readable before play. RunProgram wraps the rest,
 * so the errors thrown by ParseSize and CheckAssets inside its callback end as one printed line
 * and a failure status.
 */
#include "app/program.h"

#include <charconv>
#include <sstream>

#include "core/config/config_node.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/platform/host/display.h"
#include "engine/platform/host/process.h"
#include "engine/render/assets.h"
#include "engine/scene/template_library.h"
#include "engine/ui/graphics/font.h"

namespace smithereens {
namespace {

constexpr int kShortestSide = 64;  // Pixels.
constexpr int kLongestSide = 8192;
constexpr int kTrialSide = 8;  // Pixels: a picture drawn so small still shows that it parses.

// 0 for anything but a length within the limits.
int ParseSide(std::string_view text) {
  // Stays 0 when nothing can be parsed. "540" gives 540; "540px" stops at the p, short of the end,
  // and gives 0. A number too big for an int is consumed whole but leaves 0 here, which the lower
  // limit then turns down, as it does an empty text.
  int side = 0;
  const char* end = text.data() + text.size();
  const bool isWhole = std::from_chars(text.data(), end, side).ptr == end;
  return isWhole && side >= kShortestSide && side <= kLongestSide ? side : 0;
}

}  // namespace

int RunProgram(std::string_view name, const std::function<int()>& run, Telling telling) {
  SetUpProcess();
  // Whatever it costs, nothing more is thrown.
  const auto fail = [&](const char* reason) noexcept {
    // An exception leaving a noexcept function would terminate the process, so a failure to report
    // is swallowed. Standard error comes first, so the line is out even if the dialog fails.
    try {
      WriteToStandardError(fmt::format("{}: {}\n", name, reason));
      if (telling == Telling::PrintAndShow) ShowMessage("Smithereens", reason);
    } catch (const std::exception&) {
    }
    return EXIT_FAILURE;
  };
  try {
    // Called inside the try block, so parsing options and shutting down are covered as well as
    // play.
    return run();
  } catch (const std::bad_alloc&) {
    // Has to stand before the general handler, since std::bad_alloc derives from std::exception
    // and would be caught there.
    return fail("Out of memory");
  } catch (const std::exception& error) {
    return fail(error.what());
  }
}

std::string RefuseEmpty(const std::string& value) {
  // CLI11 takes an empty result as acceptance and other text as the reason for refusal.
  return value.empty() ? "an empty value names nothing" : "";
}

IVec2 ParseSize(std::string_view text) {
  // Splits at the first x: "540x960" becomes 540 and 960. In "540x960x2" the second part is
  // "960x2", which is no whole number, so it ends in the error below, as does a text without an x.
  if (const std::size_t cross = text.find('x'); cross != text.npos) {
    const IVec2 size(ParseSide(text.substr(0, cross)), ParseSide(text.substr(cross + 1)));
    if (size.x > 0 && size.y > 0) return size;
  }
  throw Error("Bad size \"{}\": --size takes WxH, each from {} to {}, such as 540x960", text,
              kShortestSide, kLongestSide);
}

void CheckAssets() {
  const Assets assets;
  // Left empty: this check runs before ComposeGame has registered the templates.
  const TemplateLibrary noTemplates;
  std::istringstream manifest(assets.ReadText("manifest.txt"));
  for (std::string name; std::getline(manifest, name);) {
    const std::filesystem::path path(name);
    if (path.extension() == ".ttf") {
      // Building the font is the whole test; the object is dropped at once.
      Font{assets};
    } else if (path.extension() == ".svg") {
      assets.LoadImage(Sprite(name), IVec2(kTrialSide));
    } else if (path.parent_path() == "config" && path.extension() == ".json") {
      // Load takes the bare name, so "config/levels.json" is passed as "levels", just as
      // BindConfig names it.
      ConfigNode::Load(assets, noTemplates, path.stem().string());
    } else {
      assets.ReadText(name);  // A shader or a document, which is read whole later.
    }
  }
}

}  // namespace smithereens
