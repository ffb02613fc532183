#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/helpers/ordered_map.h"
#include "core/helpers/time_extensions.h"
#include "engine/base/type_id.h"

namespace smithereens {

class Archive;

// What a save file holds as a JSON object: it names its "$type" and lists its members.
template <class T>
concept Described = requires(T& object, Archive& archive) {
  object.SavedType();
  object.Describe(archive);
};

// Carries a record's members to or from JSON, so that one list of them does both. Reading leaves
// what the text lacks as it was, and so a member of the wrong type or out of range, which it
// reports; a list drops such an item. Only a text that is not a JSON object is refused.
class Archive {
 public:
  template <Described T>
  static std::string Write(T& object) {
    Archive archive;
    archive.Transfer(object);
    return archive.Text();
  }

  // Each member that kept its value, by key and reason.
  template <Described T>
  static std::vector<std::string> Read(T& object, std::string_view text) {
    Archive archive(text);
    archive.Transfer(object);
    return std::move(archive._ignored);
  }

  template <class T>
  void Member(std::string_view key, T& value) {
    if (!Enter(key)) return;
    Carry(value);
    Leave();
  }

  // A member that is written but never read.
  template <class T>
  void Echo(std::string_view key, T value) {
    if (!_reading) Member(key, value);
  }

 private:
  struct Document;

  // A value in the text that is not of the kind that it is read into.
  class Mismatch : public Error {
   public:
    using Error::Error;
  };

  Archive();
  explicit Archive(std::string_view text);
  ~Archive();

  std::string Text() const;
  bool Enter(std::string_view key);
  void EnterItem(std::size_t index);
  void Leave();
  std::size_t Depth() const;

  // Leaves the value that failed, as it was.
  void Ignore(std::size_t depth, const Mismatch& mismatch);

  // False, with the value as it was, when reading finds something else in its place.
  template <class T>
  bool Carry(T& value) {
    if (!_reading) {
      Transfer(value);
      return true;
    }
    const std::size_t depth = Depth();
    try {
      Transfer(value);
      return true;
    } catch (const Mismatch& mismatch) {
      Ignore(depth, mismatch);
      return false;
    }
  }
  void BeginObject(std::string_view savedType);
  std::vector<std::string> Keys() const;

  // The number of items to carry: `count` when writing, the text's when reading.
  std::size_t BeginArray(std::size_t count);

  void Transfer(bool& value);
  void Transfer(int& value);
  void Transfer(std::int64_t& value);
  void ExpectWholeNumber() const;
  void Transfer(float& value);
  void Transfer(double& value);
  void Transfer(std::string& value);
  void Transfer(std::optional<std::string>& value);
  void Transfer(LocalDateTime& value);

  // A number that the enumeration does not declare leaves the value as it was.
  template <class Enum>
  requires std::is_enum_v<Enum>
  void Transfer(Enum& value) {
    int number = static_cast<int>(value);
    Transfer(number);
    if (EnumUtility::IsDeclared(static_cast<Enum>(number))) value = static_cast<Enum>(number);
  }

  template <Described T>
  void Transfer(T& object) {
    BeginObject(object.SavedType());
    object.Describe(*this);
  }

  template <class T>
  void Transfer(std::vector<T>& list) {
    BeginObject(SavedTypeOf(&list));
    if (!Enter("$values")) return;
    const std::size_t count = BeginArray(list.size());
    list.resize(count);
    std::size_t kept = 0;
    for (std::size_t index = 0; index < count; ++index) {
      EnterItem(index);
      kept += Carry(list[kept]);
      Leave();
    }
    list.resize(kept);
    Leave();
  }

  template <class Key, class Value>
  void Transfer(OrderedMap<Key, Value>& map) {
    TransferMap<Key>(map);
  }

  template <class Value>
  void Transfer(std::map<std::string, Value>& map) {
    TransferMap<std::string>(map);
  }

  // Reading skips a key that the enumeration does not declare.
  template <class Key, class Map>
  void TransferMap(Map& map) {
    BeginObject(SavedTypeOf(&map));
    if (!_reading) {
      for (const auto& entry : map) Member(KeyText(entry.first), map[entry.first]);
      return;
    }
    for (const std::string& name : Keys()) {
      if constexpr (!std::is_enum_v<Key>) {
        ReadEntry(map, name, name);
      } else if (const std::optional<Key> key = EnumUtility::Parse<Key>(name)) {
        ReadEntry(map, *key, name);
      }
    }
  }

  // A new key is kept only with a value that reads.
  template <class Map, class Key>
  void ReadEntry(Map& map, const Key& key, const std::string& name) {
    const bool isNew = !Contains(map, key);
    Enter(name);
    if (!Carry(map[key]) && isNew) Erase(map, key);
    Leave();
  }

  template <class Value>
  static bool Contains(const std::map<std::string, Value>& map, const std::string& key) {
    return map.contains(key);
  }
  template <class Key, class Value>
  static bool Contains(const OrderedMap<Key, Value>& map, const Key& key) {
    return map.Contains(key);
  }
  template <class Value>
  static void Erase(std::map<std::string, Value>& map, const std::string& key) {
    map.erase(key);
  }
  template <class Key, class Value>
  static void Erase(OrderedMap<Key, Value>& map, const Key& key) {
    map.Erase(key);
  }

  // A "$type" is a qualified name and a module. The pointers only select the overload.
  static std::string SavedTypeOf(const bool*) { return "bool, std"; }
  static std::string SavedTypeOf(const int*) { return "int32, std"; }
  static std::string SavedTypeOf(const float*) { return "float32, std"; }
  static std::string SavedTypeOf(const double*) { return "float64, std"; }
  static std::string SavedTypeOf(const std::string*) { return "std.string, std"; }

  template <class T>
  static std::string SavedTypeOf(const T*) {
    if constexpr (std::is_enum_v<T>) {
      return fmt::format("Game.{}, Smithereens", TypeOf<T>()->name);
    } else {
      return std::string(T::SavedType());
    }
  }

  template <class T>
  static std::string SavedTypeOf(const std::vector<T>*) {
    return fmt::format("std.vector[{}], std", Argument<T>());
  }

  template <class Value>
  static std::string SavedTypeOf(const std::map<std::string, Value>*) {
    return fmt::format("std.map[{},{}], std", Argument<std::string>(), Argument<Value>());
  }

  template <class Key, class Value>
  static std::string SavedTypeOf(const OrderedMap<Key, Value>*) {
    return fmt::format("com.lumora.userprofile.OrderedMap[{},{}], com.lumora.userprofile",
                       Argument<Key>(), Argument<Value>());
  }

  template <class T>
  static std::string Argument() {
    return "[" + SavedTypeOf(static_cast<const T*>(nullptr)) + "]";
  }

  std::unique_ptr<Document> _document;
  bool _reading;
  std::vector<std::string> _ignored;
};

}  // namespace smithereens
