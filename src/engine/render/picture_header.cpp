/*
 * Recognises a PNG, JPEG or WebP file by its first twelve bytes, then steps through its chunks or
 * segments to gather the size, the EXIF orientation and, for a JPEG, the number of scans. Each
 * walker works out where the next block starts before it looks into the current one, and seeks
 * there afterwards, so a block may be read in part or not at all. Reads and seeks go through one
 * reader that throws when the file runs out.
 */
#include "engine/render/picture_header.h"

#include <libexif/exif-data.h>

#include <limits>
#include <memory>
#include <string>

#include "engine/base/error.h"

namespace smithereens {
namespace {

using namespace std::literals;

// The `sv` suffix keeps both zero bytes, six in all; a view made from a plain literal would end
// before the first of them.
constexpr std::string_view kExifMark = "Exif\0\0"sv;
// Bounds the memory that ReadOrientation takes, whatever length a block claims.
constexpr std::int64_t kMaxExifBytes = 0xFFFF;

// Reads a file's fields, and throws at an attempt to go past its end.
class FieldReader {
 public:
  explicit FieldReader(std::istream& file)
      : _file(file), _size(file.seekg(0, std::ios::end).tellg()) {
    file.seekg(0);
  }

  std::int64_t Size() const { return _size; }
  std::int64_t Position() { return _file.tellg(); }

  // The size is compared first because a file stream can seek past its end without failing.
  void SeekTo(std::int64_t position) { Require(position <= _size && _file.seekg(position)); }
  void Skip(std::int64_t count) { SeekTo(Position() + count); }

  void SkipPast(unsigned char byte) {
    // With the largest count, `ignore` runs without a limit. Reaching the end before the byte sets
    // eofbit, which `good` reports.
    Require(_file.ignore(std::numeric_limits<std::streamsize>::max(), byte).good());
  }

  std::string Text(std::int64_t count) {
    // Allocated before anything is read, so `count` must be small or capped by the caller.
    std::string text(count, '\0');
    Require(!_file.read(text.data(), count).fail());
    return text;
  }

  std::int64_t BigEndian(int bytes) {
    std::int64_t value = 0;
    // `unsigned char` keeps bytes from 0x80 up positive; a negative one would set all the higher
    // bits.
    for (const unsigned char byte : Text(bytes)) value = value << 8 | byte;
    return value;
  }

  std::int64_t LittleEndian(int bytes) {
    std::int64_t value = 0;
    for (int i = 0; i < bytes; ++i) value |= BigEndian(1) << 8 * i;
    return value;
  }

 private:
  static void Require(bool isThere) {
    if (!isThere) throw Error("it is cut short");
  }

  std::istream& _file;
  std::int64_t _size;
};

// Leaves the header alone unless the block is EXIF with a valid orientation.
void ReadOrientation(FieldReader& file, std::int64_t length, PictureHeader& header) {
  std::string block = file.Text(std::min(length, kMaxExifBytes));
  // libexif looks for the mark, which a PNG's eXIf chunk leaves out.
  if (!block.starts_with(kExifMark)) block.insert(0, kExifMark);
  const std::unique_ptr<ExifData, decltype(&exif_data_unref)> exif(
      exif_data_new_from_data(reinterpret_cast<const unsigned char*>(block.data()), block.size()),
      exif_data_unref);
  if (!exif) return;
  const ExifEntry* entry = exif_content_get_entry(exif->ifd[EXIF_IFD_0], EXIF_TAG_ORIENTATION);
  // exif_get_short reads two bytes at `data` without knowing how many there are.
  if (!entry || entry->format != EXIF_FORMAT_SHORT || entry->size < 2) return;
  const int orientation = exif_get_short(entry->data, exif_data_get_byte_order(exif.get()));
  if (orientation >= 1 && orientation <= 8) header.orientation = orientation;
}

// A file may state its size more than once, and a decoder may believe any of them.
void NoteSize(PictureHeader& header, std::int64_t width, std::int64_t height) {
  // Each side grows by itself: 100 x 50 and then 80 x 60 give 100 x 60.
  header.width = std::max(header.width, width);
  header.height = std::max(header.height, height);
}

PictureHeader ReadPng(FieldReader& file) {
  PictureHeader header;
  file.SeekTo(8);
  // Only IEND ends the loop, so a file without one runs into the reader's throw.
  for (std::string chunk; chunk != "IEND";) {
    const std::int64_t length = file.BigEndian(4);
    chunk = file.Text(4);
    // The 4 is the checksum after the data. IHDR's 13 bytes start at 16, so the next chunk is at
    // 16 + 13 + 4 = 33.
    const std::int64_t next = file.Position() + length + 4;
    if (chunk == "IHDR") {
      // Read ahead of the call, since the order in which arguments are evaluated is not fixed.
      const std::int64_t width = file.BigEndian(4);
      NoteSize(header, width, file.BigEndian(4));
    }
    if (chunk == "eXIf") ReadOrientation(file, length, header);
    file.SeekTo(next);
  }
  return header;
}

// The next marker that is not part of the compressed data.
int NextJpegMarker(FieldReader& file) {
  while (true) {
    // Inside compressed data 0xFF is followed by 0x00 or is a restart marker. Passing over both
    // carries the search through a whole scan to the marker behind it.
    file.SkipPast(0xFF);
    // More 0xFF bytes may pad a marker.
    std::int64_t marker = 0xFF;
    while (marker == 0xFF) marker = file.BigEndian(1);
    const bool isRestart = marker >= 0xD0 && marker <= 0xD7;
    if (marker > 0x01 && !isRestart) return static_cast<int>(marker);
  }
}

PictureHeader ReadJpeg(FieldReader& file) {
  constexpr int kEndOfImage = 0xD9;
  constexpr int kExif = 0xE1;
  constexpr int kStartOfScan = 0xDA;
  PictureHeader header{.format = PictureFormat::Jpeg};
  file.SeekTo(2);
  for (int marker = NextJpegMarker(file); marker != kEndOfImage; marker = NextJpegMarker(file)) {
    // The stated length counts its own two bytes, so 17 leaves 15. Below 2 it becomes 0, lest
    // `next` fall before the current position.
    const std::int64_t length = std::max<std::int64_t>(file.BigEndian(2) - 2, 0);
    const std::int64_t next = file.Position() + length;
    const bool startsFrame =
        marker >> 4 == 0xC && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (startsFrame) {
      // Skips the sample precision; the height comes before the width.
      file.Skip(1);
      const std::int64_t height = file.BigEndian(2);
      NoteSize(header, file.BigEndian(2), height);
    }
    if (marker == kExif) ReadOrientation(file, length, header);
    if (marker == kStartOfScan) ++header.scans;
    file.SeekTo(next);
  }
  return header;
}

void ReadWebPSize(FieldReader& file, std::string_view chunk, PictureHeader& header) {
  constexpr std::int64_t k14Bits = 0x3FFF;
  if (chunk == "VP8X") {
    file.Skip(4);
    const std::int64_t width = file.LittleEndian(3) + 1;
    NoteSize(header, width, file.LittleEndian(3) + 1);
  } else if (chunk == "VP8L") {
    // The shift drops the signature byte. Both sides are stored less one, so 799 means 800.
    const std::int64_t bits = file.LittleEndian(5) >> 8;
    NoteSize(header, (bits & k14Bits) + 1, (bits >> 14 & k14Bits) + 1);
  } else if (chunk == "VP8 ") {
    file.Skip(6);
    const std::int64_t bits = file.LittleEndian(4);
    // The two bits above each side are a scaling hint, which the mask drops.
    NoteSize(header, bits & k14Bits, bits >> 16 & k14Bits);
  }
}

PictureHeader ReadWebP(FieldReader& file) {
  PictureHeader header{.format = PictureFormat::WebP};
  file.SeekTo(4);
  // The stated size leaves out the first 8 bytes: a file of 100 bytes says 92.
  const std::int64_t end = 8 + file.LittleEndian(4);
  file.Skip(4);
  while (file.Position() < end) {
    const std::string chunk = file.Text(4);
    const std::int64_t length = file.LittleEndian(4);
    // Chunks are padded to an even length, so 5 bytes take up 6.
    const std::int64_t next = file.Position() + length + length % 2;
    ReadWebPSize(file, chunk, header);
    if (chunk == "EXIF") ReadOrientation(file, length, header);
    file.SeekTo(next);
  }
  return header;
}

}  // namespace

PictureHeader ReadPictureHeader(std::istream& file) {
  FieldReader reader(file);
  const std::string start = reader.Size() < 12 ? "" : reader.Text(12);
  if (start.starts_with("\x89PNG\r\n\x1A\n")) return ReadPng(reader);
  if (start.starts_with("\xFF\xD8\xFF")) return ReadJpeg(reader);
  // RIFF wraps other kinds of file too, so the type at its ninth byte has to match as well.
  if (start.starts_with("RIFF") && start.ends_with("WEBP")) return ReadWebP(reader);
  throw Error("it is not a PNG, JPEG or WebP picture");
}

}  // namespace smithereens
