#pragma once
// The debug log: plain texts at two levels. Tests read the entries; the console gets a copy.
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class LogLevel { Info, Error };

struct LogEntry {
  LogLevel level;
  std::string text;
};

class Log {
 public:
  static void Info(std::string_view text);
  static void Error(std::string_view text);

  void Write(LogLevel level, std::string_view text);
  const std::vector<LogEntry>& entries() const { return entries_; }
  bool Contains(std::string_view fragment, LogLevel level) const;
  size_t CountErrors() const;
  void Clear() { entries_.clear(); }
  bool echo = true;  // copy to stderr
  bool echoInfo = false;

 private:
  std::vector<LogEntry> entries_;
};

}  // namespace eng
