#include "engine/base/log.h"

#include <cstdio>
#include <utility>

namespace smithereens {
namespace {

LogCapture* capture = nullptr;
int errorCount = 0;

const char* Prefix(LogLevel level) {
  return level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
}

}  // namespace

void Log(LogLevel level, std::string_view line) {
  if (level == LogLevel::Error) ++errorCount;
  if (!capture) {
    std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(line.size()), line.data());
    return;
  }
  capture->lines.emplace_back(line);
  if (level == LogLevel::Error) capture->errors.emplace_back(line);
}

int LoggedErrorCount() { return errorCount; }

LogCapture::LogCapture() : _outer(std::exchange(capture, this)) {}

LogCapture::~LogCapture() { capture = _outer; }

}  // namespace smithereens
