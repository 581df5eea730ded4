/*
 * Compiles one or two shader stages, links them into a program and sets its uniforms. A failing
 * step logs the driver's message and leaves Build without a program, with id_ back at 0. All of
 * it, the destructor included, needs the GL context to be current.
 */
#include "frontend/GlProgram.h"

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Log.h"

namespace fe {
namespace {

// True when a shader compiled or a program linked; otherwise the driver's message is logged.
template <class GetStatus, class GetLog>
bool Succeeded(GLuint id, GLenum status, GetStatus getStatus, GetLog getLog, const std::string& what) {
  GLint ok = 0;
  getStatus(id, status, &ok);
  if (ok) return true;
  char msg[2048] = "";
  getLog(id, sizeof msg, nullptr, msg);
  eng::Log::Error(what + ": " + msg);
  return false;
}

// Returns 0 on failure, which Build takes as a missing stage.
GLuint Compile(const char* name, GLenum stage, const char* src) {
  GLuint s = glCreateShader(stage);
  glShaderSource(s, 1, &src, nullptr);
  glCompileShader(s);
  if (Succeeded(s, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog, std::string("shader ") + name)) return s;
  glDeleteShader(s);
  return 0;
}

}  // namespace

GlProgram::~GlProgram() {
  if (id_) glDeleteProgram(id_);
}

// A null fragment source is allowed and links a program with the vertex stage alone.
bool GlProgram::Build(const char* name, const char* vertex, const char* fragment) {
  GLuint vs = Compile(name, GL_VERTEX_SHADER, vertex);
  GLuint fs = fragment ? Compile(name, GL_FRAGMENT_SHADER, fragment) : 0;
  bool ok = vs && (!fragment || fs);
  if (ok) {
    id_ = glCreateProgram();
    glAttachShader(id_, vs);
    if (fs) glAttachShader(id_, fs);
    glLinkProgram(id_);
    ok = Succeeded(id_, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog, std::string("program ") + name);
    if (!ok) {
      glDeleteProgram(id_);
      id_ = 0;
    }
  }
  // A stage that compiled is freed also when its partner failed (deleting 0 does nothing).
  glDeleteShader(vs);
  // After a successful link the stages are still attached, so GL only marks them and frees them
  // with the program.
  glDeleteShader(fs);
  return ok;
}

// The setters write to the program in use, so Use must come first. GL_FALSE fits because glm
// stores matrices by column, as GL expects.
void GlProgram::Set(GLint l, const glm::mat4& m) { glUniformMatrix4fv(l, 1, GL_FALSE, glm::value_ptr(m)); }
void GlProgram::Set(GLint l, const glm::vec3& v) { glUniform3fv(l, 1, glm::value_ptr(v)); }
void GlProgram::Set(GLint l, float v) { glUniform1f(l, v); }
void GlProgram::Set(GLint l, int v) { glUniform1i(l, v); }

}  // namespace fe
