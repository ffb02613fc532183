/*
 * Lets a saved record carry named values beside its fixed members. A field holds one value and
 * announces changes, a container keeps the fields of one type by name, and ExtendedSaveable gives
 * a record one container for each of five types. Saving goes down the same path, with each level
 * describing the next to the archive.
 */
#pragma once

#include <map>
#include <string>

#include "core/saves/saveable.h"
#include "engine/base/event.h"

namespace smithereens {

// A named value that can be added to a record without a new member.
template <class T>
class SavedField {
 public:
  // Part of the saved type name. A type not listed here falls through to "String".
  static constexpr std::string_view kKind = std::is_same_v<T, int>      ? "Int"
                                            : std::is_same_v<T, float>  ? "Float"
                                            : std::is_same_v<T, bool>   ? "Boolean"
                                            : std::is_same_v<T, double> ? "Double"
                                                                        : "String";

  // The suffix lets the container share this pattern: for int, "sContainer" makes the "IntField"
  // part "IntFieldsContainer".
  static std::string SavedType(std::string_view suffix = "") {
    return fmt::format(
        "com.lumora.userprofile.Runtime.Base.Fields.{}Field{}, com.lumora.userprofile", kKind,
        suffix);
  }

  // Hands the archive the value itself, so this path does not go through SetValue and raises no
  // event.
  void Describe(Archive& archive) { archive.Member("value", _value); }

  const T& Value() const { return _value; }

  void SetValue(T value) {
    // Stored before the event, so a listener that reads Value() already sees the new one.
    _value = std::move(value);
    OnValueChanged(_value);
  }

  // Raised by every SetValue, also of the same value.
  Event<const T&> OnValueChanged;

 private:
  // Value-initialised: zero, false or an empty string until set.
  T _value{};
};

// The fields of one type, by name.
template <class T>
class FieldsContainer {
 public:
  static std::string SavedType() { return SavedField<T>::SavedType("sContainer"); }
  void Describe(Archive& archive) { archive.Member("fields", _fields); }

  bool HasField(const std::string& key) const { return _fields.contains(key); }

  void AddField(const std::string& key, T value) {
    // An existing field is never overwritten here; to change one, use GetField and SetValue.
    if (HasField(key)) throw Error("Container already have field : {}", key);
    _fields[key].SetValue(std::move(value));
  }

  SavedField<T>& GetField(const std::string& key) {
    // Checked first because the map's operator[] would quietly add an empty field for an unknown
    // name.
    if (!HasField(key)) throw Error("Not found field : {}", key);
    return _fields[key];
  }

 private:
  // A std::map does not move its elements on insertion, so a reference from GetField outlasts
  // later AddField calls.
  std::map<std::string, SavedField<T>> _fields;
};

using IntField = SavedField<int>;
using FloatField = SavedField<float>;
using BooleanField = SavedField<bool>;
using StringField = SavedField<std::string>;
using DoubleField = SavedField<double>;

using IntFieldsContainer = FieldsContainer<int>;
using FloatFieldsContainer = FieldsContainer<float>;
using BooleanFieldsContainer = FieldsContainer<bool>;
using StringFieldsContainer = FieldsContainer<std::string>;
using DoubleFieldsContainer = FieldsContainer<double>;

// A record with named fields beside its members.
class ExtendedSaveable : public SaveableBase {
 public:
  // A record that overrides this has to call it as well, as PlayerData does after its own members,
  // or its named fields are left out.
  void Describe(Archive& archive) override {
    archive.Member("intFields", intFields);
    archive.Member("floatFields", floatFields);
    archive.Member("booleanFields", booleanFields);
    archive.Member("stringFields", stringFields);
    archive.Member("doubleFields", doubleFields);
  }

  IntFieldsContainer intFields;
  FloatFieldsContainer floatFields;
  BooleanFieldsContainer booleanFields;
  StringFieldsContainer stringFields;
  DoubleFieldsContainer doubleFields;
};

}  // namespace smithereens
