#pragma once

#include "core/saves/saveable.h"

namespace smithereens {

// How many knock-out windows have been seen to their end.
class KOData final : public SaveableBase {
 public:
  std::string_view SavedType() const override { return "Game.Data.KO.KOData, Smithereens"; }
  void Describe(Archive& archive) override { archive.Member("ko_window_show_count", _showCount); }

  int KoWindowShowCount() const { return _showCount; }
  void SetKoWindowShowCount(int count) { _showCount = count; }

 private:
  int _showCount = 0;
};

}  // namespace smithereens
