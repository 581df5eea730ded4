/*
 * Keeps messages in memory and copies some to stderr; the static calls write to the current
 * engine's log.
 */
#include "engine/core/Log.h"

#include <cstdio>

#include "engine/core/Engine.h"

namespace eng {

void Log::Info(std::string_view text) { Engine::Get().log.Write(LogLevel::Info, text); }
void Log::Error(std::string_view text) { Engine::Get().log.Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
  entries_.push_back({level, std::string(text)});
  // With echo off nothing is printed, whatever echoInfo says. The length is passed because a
  // string_view need not end in a null.
  if (echo && (level == LogLevel::Error || echoInfo))
    std::fprintf(stderr, "[%s] %.*s\n", level == LogLevel::Error ? "error" : "log", int(text.size()), text.data());
}

// An empty fragment matches any entry of that level.
bool Log::Contains(std::string_view fragment, LogLevel level) const {
  for (const auto& e : entries_)
    if (e.level == level && e.text.find(fragment) != std::string::npos) return true;
  return false;
}

size_t Log::CountErrors() const {
  size_t n = 0;
  for (const auto& e : entries_) n += e.level == LogLevel::Error;
  return n;
}

}  // namespace eng
