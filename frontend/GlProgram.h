#pragma once
// A linked GLSL program. Uniform locations are looked up once, when the renderer starts, and
// set by location every draw.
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
  // -1 (which setting ignores) when the program has no such active uniform.
  GLint Uniform(const char* name) const { return glGetUniformLocation(id_, name); }

  static void Set(GLint loc, const glm::mat4& m);
  static void Set(GLint loc, const glm::vec3& v);
  static void Set(GLint loc, float v);
  static void Set(GLint loc, int v);

 private:
  GLuint id_ = 0;
};

}  // namespace fe
