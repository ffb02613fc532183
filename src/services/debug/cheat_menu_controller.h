#pragma once

#include <map>

#include "engine/scene/component.h"
#include "engine/ui/controls/pointer_handlers.h"
#include "services/debug/cheat_menu.h"

namespace smithereens {

// A node of the debug menu: a submenu if it has children, otherwise an entry.
struct OneItem {
  std::string Name;
  std::vector<OneItem> Parents{};  // Its children.
  std::function<void()> Method{};
};

// The top level, in the entries' order. Of two entries with one path the later holds.
std::vector<OneItem> BuildMenuTree(const std::vector<GameMenuCheatItem>& entries);

// The hidden target that opens the debug menu.
class CheatActivator final : public Component, public IPointerClickHandler {
 public:
  void OnPointerClick(const PointerData&) override { OnClick(); }

  Event<> OnClick;
};

// Shows one level of the debug menu as a column of buttons. The fifth tap on the hidden target
// opens it, at the level it was left at, and the sixth closes it.
class CheatMenuController final : public Component {
 public:
  static constexpr int OpenCount = 5;

  void Construct(const CheatMenu& menu) { _menu = &menu; }
  void OnCreate() override;

  Ref<SceneObject> itemsContainer;
  Ref<CheatActivator> cheatActivator;
  std::string backButton = "<<";

 private:
  void CheatActivatorOnOnClick();
  void OnButtonClick(const std::string& nameButton);
  void ShowLevel(const std::vector<OneItem>& items);
  void ShowButton(const std::string& name, int row);
  SceneObject& CreateButton(const std::string& name);
  void DestroyAllButtons();

  const CheatMenu* _menu = nullptr;
  std::vector<OneItem> _allItems;
  const std::vector<OneItem>* _currentItems = &_allItems;
  std::map<std::string, Ref<SceneObject>> _buttonsStorage;  // By label.
  int _currentCount = 0;
};

}  // namespace smithereens
