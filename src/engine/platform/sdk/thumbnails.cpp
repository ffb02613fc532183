#include "engine/platform/sdk/thumbnails.h"

#include <algorithm>
#include <functional>

namespace smithereens {
namespace {

constexpr IVec2 kSizeLimit{320};
constexpr std::size_t kKept = 96;
constexpr int kWorkers = 2;

Texture MakeThumbnail(const std::filesystem::path& file) {
  try {
    return Texture(Image::Load(file, kSizeLimit));
  } catch (const std::exception&) {
    return {};
  }
}

}  // namespace

bool Thumbnails::Entry::IsReady() const {
  return picture.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

std::optional<Texture> Thumbnails::Find(const std::filesystem::path& file) {
  auto entry = std::ranges::find(_entries, file, &Entry::file);
  if (entry == _entries.end()) {
    Request(file);
    entry = std::ranges::find(_entries, file, &Entry::file);
    if (entry == _entries.end()) return std::nullopt;
  }
  if (_clock.StopsForWork()) entry->picture.wait();
  if (!entry->IsReady()) return std::nullopt;
  return entry->picture.get();
}

void Thumbnails::Forget() { std::erase_if(_entries, std::mem_fn(&Entry::IsReady)); }

void Thumbnails::Request(const std::filesystem::path& file) {
  if (std::ssize(_entries) - std::ranges::count_if(_entries, &Entry::IsReady) >= kWorkers) return;
  while (_entries.size() >= kKept && _entries.front().IsReady()) _entries.pop_front();
  _entries.push_back({file, std::async(std::launch::async, MakeThumbnail, file)});
}

}  // namespace smithereens
