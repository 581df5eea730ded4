#pragma once
// A linked GLSL program with cached uniform locations.
#include <string>
#include <unordered_map>

#include <epoxy/gl.h>
#include <glm/glm.hpp>

namespace fe {

class GlProgram {
 public:
  GlProgram() = default;
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  // False (with the compiler's message logged) when a stage does not compile or link.
  bool Build(const char* name, const char* vertex, const char* fragment);
  void Use() const { glUseProgram(id_); }
  GLuint id() const { return id_; }

  void Set(const char* name, const glm::mat4& m);
  void Set(const char* name, const glm::mat3& m);
  void Set(const char* name, const glm::vec4& v);
  void Set(const char* name, const glm::vec3& v);
  void Set(const char* name, float v);
  void Set(const char* name, int v);

 private:
  GLint Loc(const char* name);
  GLuint id_ = 0;
  std::unordered_map<std::string, GLint> locs_;
};

}  // namespace fe
