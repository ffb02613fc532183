#pragma once

#include <optional>
#include <vector>

#include "engine/ui/graphics/graphic.h"
#include "screens/roulette/roulette_prizes.h"

namespace smithereens {

// One wedge of the wheel and the picture on it.
class RouletteSectorView final : public Component {
 public:
  // Unlit, with its icon back home.
  void ResetSector();
  void Select();
  void HighlightAndFade();

  // A picture with square edges is `framed`.
  void SetIcon(const Sprite& sprite, bool framed = false);
  ImageGraphic& GetIcon() const { return *icon; }

  Ref<ImageGraphic> background;
  Skin usualSprite;
  Skin selectedSprite;
  Ref<ImageGraphic> selectionFrame;
  float selectionFade = 0.5f;  // Seconds.

  Ref<ImageGraphic> icon;
  Ref<ImageGraphic> iconFrame;  // Around the icon.
  float iconSize = 0;           // Canvas units.
  float framedIconSize = 0;
  float framedIconRadius = 0;
  Ref<SceneObject> iconParent;
  Ref<SceneObject> scalePart;

 private:
  Task<> HighlightRoutine();

  TaskHandle _highlight;
};

// One place on the wheel, and the prize that it holds.
class RouletteSector final : public Component {
 public:
  void Construct(RoulettePrizeLibrary& library) { _library = &library; }

  void Set(RoulettePrize prize);
  void Clear() { _prize.reset(); }
  void ResetSector();

  void Highlight() { view->HighlightAndFade(); }
  void Select() { view->Select(); }
  ImageGraphic& GetIcon() const { return view->GetIcon(); }

  bool IsEmpty() const { return !_prize; }
  const std::optional<RoulettePrize>& Prize() const { return _prize; }
  std::optional<SectorType> Type() const;

  // Only the one of its type is set.
  std::optional<smithereens::MoneySize> MoneySize() const {
    return Holds<smithereens::MoneySize>();
  }
  std::optional<smithereens::WeaponId> WeaponId() const { return Holds<smithereens::WeaponId>(); }
  std::optional<smithereens::CharacterId> CharacterId() const {
    return Holds<smithereens::CharacterId>();
  }
  std::optional<smithereens::LocationId> LocationId() const {
    return Holds<smithereens::LocationId>();
  }

  Ref<RouletteSectorView> view;

 private:
  template <class Payload>
  std::optional<Payload> Holds() const {
    const Payload* payload = _prize ? std::get_if<Payload>(&*_prize) : nullptr;
    return payload ? std::optional(*payload) : std::nullopt;
  }

  const RoulettePrizeLibrary* _library = nullptr;
  std::optional<RoulettePrize> _prize;
};

// Clockwise.
using RouletteSectors = std::vector<Ref<RouletteSector>>;

}  // namespace smithereens
