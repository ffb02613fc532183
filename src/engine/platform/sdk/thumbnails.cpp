/*
 * Loads pictures as small textures on worker threads and caches them by path. Find returns a
 * finished entry or goes through Request, which refuses while kWorkers loads are unfinished, so
 * callers ask again.
 */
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
    // Cached like a picture, so an unreadable file is not read again while its entry lasts.
    return {};
  }
}

}  // namespace

std::optional<Texture> Thumbnails::Find(const std::filesystem::path& file) {
  const auto found = std::ranges::find(_entries, file, &Entry::file);
  Entry* entry = found == _entries.end() ? Request(file) : &*found;
  if (!entry) return std::nullopt;
  if (!_scheduler.IsDone(entry->picture)) return std::nullopt;
  return entry->picture.Result();
}

void Thumbnails::Forget() { std::erase_if(_entries, std::mem_fn(&Entry::IsReady)); }

// Evicts only from the front and stops at an unfinished entry, so the deque can pass kKept for a
// while.
Thumbnails::Entry* Thumbnails::Request(const std::filesystem::path& file) {
  if (std::ssize(_entries) - std::ranges::count_if(_entries, &Entry::IsReady) >= kWorkers) {
    return nullptr;
  }
  while (_entries.size() >= kKept && _entries.front().IsReady()) _entries.pop_front();
  return &_entries.emplace_back(file,
                                _scheduler.Start<Texture>([file] { return MakeThumbnail(file); }));
}

}  // namespace smithereens
