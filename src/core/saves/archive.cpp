/*
 * Turns a record's members into JSON text and back, with the same functions for both ways. A tree
 * holds the whole JSON, and a path of entered values marks the one at hand: Enter and EnterItem go
 * down a step, Leave goes back up, and each Transfer here works on the value at the path's end.
 * When writing, booleans and numbers are stored first and then put through the checks of reading.
 * A value that fails a check throws Mismatch, which ends a write, while a read goes on after the
 * member or item at fault.
 */
#include "core/saves/archive.h"

#include <date/date.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

namespace smithereens {

namespace {

using Json = nlohmann::ordered_json;
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

constexpr char kTypeKey[] = "$type";

// Far beyond any real record, and small enough that a damaged file cannot stall the start.
constexpr int kMaxDepth = 32;
// Keys and objects both count, so {"a":{}} makes 3; plain items of an array do not.
constexpr int kMaxMembers = 10'000;

Json Parse(std::string_view text) {
  int members = 0;
  // Throwing from the callback stops the parse at the limit, before the rest of the tree is built.
  // Neither catch below takes these errors.
  const auto withinReason = [&members](int depth, Json::parse_event_t event, Json&) {
    if (depth > kMaxDepth) throw Error("nested more than {} deep", kMaxDepth);
    members += event == Json::parse_event_t::key || event == Json::parse_event_t::object_start;
    if (members > kMaxMembers) throw Error("more than {} members", kMaxMembers);
    return true;
  };
  try {
    return Json::parse(text, withinReason);
  } catch (const Json::parse_error& error) {
    throw Error("not JSON at byte {}", error.byte);
  } catch (const Json::out_of_range&) {
    throw Error("not JSON that can be read: a number out of range");
  }
}

// The shortest form that reads back exactly, always with a decimal point.
std::string Decimal(double value) {
  std::string text = fmt::format("{}", value);
  // 5 becomes "5.0" and 1e+20 becomes "1.0e+20"; without an exponent, the minimum picks the end of
  // the text.
  if (text.find('.') == text.npos) text.insert(std::min(text.find('e'), text.size()), ".0");
  return text;
}

// Json::dump, but for its form of floating-point numbers.
void Print(const Json& value, std::size_t indent, std::string& out) {
  // Empty objects and arrays come here too, and so print as {} or [] on one line.
  if (!value.is_structured() || value.empty()) {
    out += value.is_number_float() ? Decimal(value.get<double>()) : value.dump();
    return;
  }
  out += value.is_object() ? '{' : '[';
  for (auto item = value.begin(); item != value.end(); ++item) {
    out.append(item == value.begin() ? "\n" : ",\n").append(indent + 2, ' ');
    if (value.is_object()) out.append(Json(item.key()).dump()).append(": ");
    Print(*item, indent + 2, out);
  }
  out.append("\n").append(indent, ' ') += value.is_object() ? '}' : ']';
}

std::string ToIso8601(const LocalDateTime& time) {
  const auto local = std::chrono::floor<Ticks>(time.utc) + time.offset;
  const auto minutes = std::abs(time.offset.count());
  // The sign comes from the whole offset, since -30 minutes has 0 hours and would lose it: it
  // prints as -00:30.
  return fmt::format("{}{}{:02}:{:02}", date::format("%FT%T", local),
                     time.offset.count() < 0 ? '-' : '+', minutes / 60, minutes % 60);
}

// date::parse computes with fields that it failed to read, so it is given only whole ones.
bool HasShapeOfIso8601(std::string text) {
  // Digits become 0 and plus becomes minus, so one pattern fits every date. Being a prefix of the
  // longest form allows fewer decimals: "2024-05-01T10:00:00.5+03:00" passes, but a time without
  // seconds is too short.
  std::ranges::replace_if(
      text, [](char letter) { return letter >= '0' && letter <= '9'; }, '0');
  std::ranges::replace(text, '+', '-');
  constexpr std::string_view kLongestTime = "0000-00-00T00:00:00.0000000";
  constexpr std::string_view kOffset = "-00:00";
  if (!text.ends_with(kOffset)) return false;
  text.resize(text.size() - kOffset.size());
  return text.size() >= kLongestTime.find('.') && kLongestTime.starts_with(text);
}

std::optional<LocalDateTime> FromIso8601(std::string text) {
  if (text.ends_with('Z')) text.replace(text.size() - 1, 1, "+00:00");
  if (!HasShapeOfIso8601(text)) return std::nullopt;
  std::istringstream in(text);
  date::sys_time<Ticks> utc;
  std::chrono::minutes offset{0};
  // The parse takes the offset off, which leaves UTC, and text after the offset is refused.
  if (!(in >> date::parse("%FT%T%Ez", utc, offset)) || in.peek() != EOF) return std::nullopt;

  // Half the clock's range, so that the difference of any two moments fits it too.
  constexpr auto kLimit = std::chrono::floor<Ticks>(UtcTime::duration::max()) / 2;
  // A moment beyond the limit is moved to it, not refused, since converting it could overflow the
  // clock's type.
  const Ticks sinceEpoch = std::clamp(utc.time_since_epoch(), -kLimit, kLimit);
  return LocalDateTime{UtcTime(sinceEpoch), offset};
}

}  // namespace

// An ordered object keeps its members in a vector, so adding one can move its siblings. The
// pointers in the path hold because members are added only to the innermost value, whose children
// are not on the path.
struct Archive::Document {
  struct Step {
    Json* value;
    std::string key;
  };

  explicit Document(Json json) : root(std::move(json)) {}

  Json& Current() { return path.empty() ? root : *path.back().value; }

  // Names the place by its keys, as in "items.$values.3 is not a number".
  void Expect(bool holds, std::string_view what) const {
    if (holds) return;
    std::string where;
    for (const Step& step : path) where += (where.empty() ? "" : ".") + step.key;
    throw Mismatch("{} is not {}", where.empty() ? "the record" : where, what);
  }

  template <class T>
  T Number() {
    Expect(Current().is_number(), "a number");
    const double number = Current().get<double>();
    using Limits = std::numeric_limits<T>;
    // NaN and infinity fail here too. The check must precede the cast, which is undefined for a
    // number out of range.
    Expect(number >= Limits::lowest() && number <= Limits::max(), "in range");
    return static_cast<T>(number);
  }

  Json root;
  std::vector<Step> path;
};

Archive::Archive() : _document(std::make_unique<Document>(Json())), _reading(false) {}

Archive::Archive(std::string_view text)
    : _document(std::make_unique<Document>(Parse(text))), _reading(true) {}

Archive::~Archive() = default;

std::string Archive::Text() const {
  std::string text;
  Print(_document->root, 0, text);
  return text;
}

bool Archive::Enter(std::string_view key) {
  std::string name(key);
  Json& object = _document->Current();
  // Without this return, the [] below would add the missing key as null.
  if (_reading && !object.contains(name)) return false;
  _document->path.push_back({&object[name], name});
  return true;
}

void Archive::EnterItem(std::size_t index) {
  _document->path.push_back({&_document->Current()[index], std::to_string(index)});
}

void Archive::Leave() { _document->path.pop_back(); }

std::size_t Archive::Depth() const { return _document->path.size(); }

void Archive::Ignore(std::size_t depth, const Mismatch& mismatch) {
  // The throw skipped the Leave calls of deeper values, so their steps are dropped here; the
  // caller's own Leave then removes the right one.
  _document->path.resize(depth);
  _ignored.emplace_back(mismatch.what());
}

void Archive::BeginObject(std::string_view savedType) {
  // Indexing turns the new null value into an object. Reading does not compare the type.
  if (!_reading) _document->Current()[kTypeKey] = savedType;
  _document->Expect(_document->Current().is_object(), "an object");
}

std::vector<std::string> Archive::Keys() const {
  std::vector<std::string> keys;
  for (const auto& member : _document->Current().items()) {
    if (member.key() != kTypeKey) keys.push_back(member.key());
  }
  return keys;
}

std::size_t Archive::BeginArray(std::size_t count) {
  // Writing makes all items at once, as nulls, so that EnterItem finds each in place.
  if (!_reading) _document->Current() = Json::array_t(count);
  _document->Expect(_document->Current().is_array(), "an array");
  return _document->Current().size();
}

void Archive::Transfer(bool& value) {
  if (!_reading) _document->Current() = value;
  _document->Expect(_document->Current().is_boolean(), "true or false");
  value = _document->Current().get<bool>();
}

void Archive::Transfer(int& value) {
  if (!_reading) _document->Current() = value;
  // Comes before Number, whose cast would cut 3.5 down to 3; 3.0 passes.
  ExpectWholeNumber();
  value = _document->Number<int>();
}

// What was written as an int reads too. Beyond a double's 53 bits, only a number written whole is
// read exactly.
void Archive::Transfer(std::int64_t& value) {
  if (!_reading) _document->Current() = value;
  ExpectWholeNumber();
  const Json& json = _document->Current();
  if (json.is_number_unsigned()) {
    // Must come before the next test, which is true of unsigned numbers as well: 2^63 would turn
    // negative there.
    _document->Expect(json.get<std::uint64_t>() <= std::numeric_limits<std::int64_t>::max(),
                      "in range");
  }
  if (json.is_number_integer()) {
    value = json.get<std::int64_t>();
    return;
  }
  // 2^63 is a double, and the largest int64 rounds up to it.
  constexpr double kBeyond = 0x1p63;
  const double number = json.get<double>();
  _document->Expect(number >= -kBeyond && number < kBeyond, "in range");
  value = static_cast<std::int64_t>(number);
}

// A whole number written with a decimal point is still one.
void Archive::ExpectWholeNumber() const {
  const Json& json = _document->Current();
  _document->Expect(
      json.is_number_integer() ||
          (json.is_number_float() && std::trunc(json.get<double>()) == json.get<double>()),
      "a whole number");
}

void Archive::Transfer(float& value) {
  // Through its text, or 0.1f would be written with a double's digits.
  if (!_reading) _document->Current() = std::strtod(fmt::format("{}", value).c_str(), nullptr);
  value = _document->Number<float>();
}

// Writing checks the range too: what could not be read back is never written.
void Archive::Transfer(double& value) {
  if (!_reading) _document->Current() = value;
  value = _document->Number<double>();
}

void Archive::Transfer(std::string& value) {
  std::optional<std::string> text = value;
  Transfer(text);
  // A null in the text reads as an empty string.
  value = std::move(text).value_or("");
}

void Archive::Transfer(std::optional<std::string>& value) {
  Json& json = _document->Current();
  if (!_reading) {
    // With no value, the null that Enter made stays, and reads back as no value.
    if (value) json = *value;
    return;
  }
  _document->Expect(json.is_string() || json.is_null(), "a text");
  value = json.is_null() ? std::nullopt : std::optional(json.get<std::string>());
}

void Archive::Transfer(LocalDateTime& value) {
  std::string text = ToIso8601(value);
  Transfer(text);
  // Writing stops here, so the live value keeps any precision finer than the text's seven
  // decimals.
  if (!_reading) return;
  const std::optional<LocalDateTime> time = FromIso8601(text);
  _document->Expect(time.has_value(), "a date and time");
  value = *time;
}

}  // namespace smithereens
