#pragma once
// Tuning values of the content, read from their JSON data file. Each value is required and
// checked against its range; problems are reported by section and key.
#include <filesystem>
#include <string>
#include <vector>

struct TuningFile {
  struct Player {
    float eyeHeight = 1.65f;
  } player;
  struct Toasts {
    float lifeSeconds = 3.0f;  // from creation to removal
    float riseDistance = 40.0f;  // reference-resolution pixels over its life
    float fadeSeconds = 0.6f;  // at the end of its life
    int maxVisible = 5;        // the newest ones show when more arrive at once
  } toasts;

  std::vector<std::string> errors;

  static TuningFile Read(const std::filesystem::path& path);
  static TuningFile Parse(const std::string& text, const std::string& source);
};
