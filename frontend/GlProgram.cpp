#include "frontend/GlProgram.h"

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Log.h"

namespace fe {
namespace {

GLuint Compile(const char* name, GLenum stage, const char* src) {
  GLuint s = glCreateShader(stage);
  glShaderSource(s, 1, &src, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char msg[2048];
    glGetShaderInfoLog(s, sizeof msg, nullptr, msg);
    eng::Log::Error(std::string("shader ") + name + ": " + msg);
    glDeleteShader(s);
    return 0;
  }
  return s;
}

}  // namespace

GlProgram::~GlProgram() {
  if (id_) glDeleteProgram(id_);
}

bool GlProgram::Build(const char* name, const char* vertex, const char* fragment) {
  GLuint vs = Compile(name, GL_VERTEX_SHADER, vertex);
  GLuint fs = fragment ? Compile(name, GL_FRAGMENT_SHADER, fragment) : 0;
  if (!vs || (fragment && !fs)) return false;
  id_ = glCreateProgram();
  glAttachShader(id_, vs);
  if (fs) glAttachShader(id_, fs);
  glLinkProgram(id_);
  glDeleteShader(vs);
  if (fs) glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(id_, GL_LINK_STATUS, &ok);
  if (!ok) {
    char msg[2048];
    glGetProgramInfoLog(id_, sizeof msg, nullptr, msg);
    eng::Log::Error(std::string("program ") + name + ": " + msg);
    return false;
  }
  return true;
}

GLint GlProgram::Loc(const char* name) {
  auto it = locs_.find(name);
  if (it != locs_.end()) return it->second;
  GLint l = glGetUniformLocation(id_, name);
  locs_.emplace(name, l);
  return l;
}

void GlProgram::Set(const char* n, const glm::mat4& m) { glUniformMatrix4fv(Loc(n), 1, GL_FALSE, glm::value_ptr(m)); }
void GlProgram::Set(const char* n, const glm::mat3& m) { glUniformMatrix3fv(Loc(n), 1, GL_FALSE, glm::value_ptr(m)); }
void GlProgram::Set(const char* n, const glm::vec4& v) { glUniform4fv(Loc(n), 1, glm::value_ptr(v)); }
void GlProgram::Set(const char* n, const glm::vec3& v) { glUniform3fv(Loc(n), 1, glm::value_ptr(v)); }
void GlProgram::Set(const char* n, float v) { glUniform1f(Loc(n), v); }
void GlProgram::Set(const char* n, int v) { glUniform1i(Loc(n), v); }

}  // namespace fe
