/*
 * Turns slash-separated entry paths into a tree and shows one level of it at a time as a column of
 * buttons. The tree is built in OnCreate; from then on, taps on the hidden target move a counter
 * that opens and closes the menu, while clicks on the buttons go down a level, return to the top
 * or run an entry. Buttons are stored by label and reused between levels, so changing level hides
 * and repositions them, and only closing destroys them.
 */
#include "services/debug/cheat_menu_controller.h"

#include <algorithm>
#include <sstream>

#include "engine/scene/scene_object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/rect_transform.h"

namespace smithereens {
namespace {

// Canvas units.
constexpr Vec2 kButtonSize{260, 80};
constexpr float kLeft = 20;
constexpr float kGap = 10;
constexpr float kFontSize = 22;

// Adds a node only where the level has none of that name, so no level holds two.
OneItem& FindOrAdd(std::vector<OneItem>& level, const std::string& name) {
  const auto found = std::ranges::find(level, name, &OneItem::Name);
  return found != level.end() ? *found : level.emplace_back(OneItem{name});
}

void AddLabel(SceneObject& button, const std::string& text) {
  SceneObject& object = button.AddChild("CheatLabel");
  object.Add<RectTransform>().Stretch();
  auto& label = object.Add<TextGraphic>();
  label.SetText(text);
  label.fontSize = kFontSize;
  label.color = kBlack;
}

}  // namespace

std::vector<OneItem> BuildMenuTree(const std::vector<GameMenuCheatItem>& entries) {
  OneItem root;
  for (const GameMenuCheatItem& entry : entries) {
    OneItem* node = &root;
    std::istringstream path(entry.MenuItem);
    // For "Menu/Test" the first pass finds or adds "Menu" under the root, and the second does the
    // same for "Test" under "Menu", leaving node at the leaf. Adding to a level may move its
    // elements, but node is taken from the result each time, so it never points to an old place.
    for (std::string name; std::getline(path, name, '/');) node = &FindOrAdd(node->Parents, name);
    node->Method = entry.Method;
  }
  return std::move(root.Parents);
}

void CheatMenuController::OnCreate() {
  // Assignment replaces the contents and not the vector itself, so _currentItems still points to
  // the top level.
  _allItems = BuildMenuTree(_menu->Entries());
  Listen(cheatActivator->OnClick, [this] { CheatActivatorOnOnClick(); });
}

void CheatMenuController::CheatActivatorOnOnClick() {
  ++_currentCount;
  if (_currentCount == OpenCount) {
    ShowLevel(*_currentItems);
  } else if (_currentCount > OpenCount) {
    _currentCount = 0;
    DestroyAllButtons();
  }
}

void CheatMenuController::OnButtonClick(const std::string& nameButton) {
  if (_currentCount != OpenCount) return;  // Closed earlier in this frame.
  if (nameButton == backButton) return ShowLevel(_allItems);
  const auto item = std::ranges::find(*_currentItems, nameButton, &OneItem::Name);
  if (item == _currentItems->end()) return;
  if (item->Parents.empty()) {
    item->Method();
  } else {
    ShowLevel(item->Parents);
  }
}

void CheatMenuController::ShowLevel(const std::vector<OneItem>& items) {
  // Points into _allItems, which must not change after OnCreate. The pointer is kept on closing,
  // which is how the menu reopens at the same level.
  _currentItems = &items;
  for (const auto& [name, button] : _buttonsStorage) button->SetActive(false);
  int row = 0;
  for (const OneItem& item : items) ShowButton(item.Name, row++);
  // The loop leaves row at the number of items, which puts the back button just below the last
  // one.
  if (&items != &_allItems) ShowButton(backButton, row);
}

void CheatMenuController::ShowButton(const std::string& name, int row) {
  // A label seen for the first time gets an empty reference here, which the next line fills.
  Ref<SceneObject>& button = _buttonsStorage[name];
  if (!button) button = CreateButton(name);
  // Canvas y grows upwards, hence the minus: row 2 lies at -2 * (80 + 10) = -180.
  button->Get<RectTransform>().SetAnchoredPosition({kLeft, -row * (kButtonSize.y + kGap)});
  button->SetActive(true);
}

SceneObject& CheatMenuController::CreateButton(const std::string& name) {
  constexpr Vec2 kTopLeft{0, 1};
  SceneObject& object = itemsContainer->AddChild("CheatButton");
  auto& rect = object.Add<RectTransform>();
  rect.SetAnchors(kTopLeft, kTopLeft);
  rect.SetPivot(kTopLeft);
  rect.SetSizeDelta(kButtonSize);

  auto& image = object.Add<ImageGraphic>();
  image.color = WithAlpha(kWhite, 0.7f);
  auto& button = object.Add<Button>();
  button.targetGraphic = image;
  // The name is captured by value because the parameter is a reference that may not last until the
  // click.
  button.Listen(button.OnClick, [this, name] { OnButtonClick(name); });
  AddLabel(object, name);
  return object;
}

void CheatMenuController::DestroyAllButtons() {
  for (const auto& [name, button] : _buttonsStorage) button->Destroy();
  // Without this the next opening would find the destroyed buttons by label instead of creating
  // new ones.
  _buttonsStorage.clear();
}

}  // namespace smithereens
