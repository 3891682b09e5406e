/*
 * Builds GL programs from one vertex and one fragment source, which #define lines switch between
 * variants. `use` finds the slot for the needs, compiles a program if the slot is still 0, and
 * makes it current. Both `use` and the destructor need the GL context to be current.
 */
#include "platform/render/Shaders.h"

#include "platform/render/ColorMatrix.h"
#include "platform/render/Gl.h"

namespace purr {
namespace {

// The third part of `position` is w, by which GL divides, so textures keep their perspective.
constexpr const char* kVertexSource = R"(
attribute vec3 position;
attribute vec2 texCoord;
attribute vec4 tint;
varying vec2 uv;
varying vec4 color;
void main() {
  gl_Position = vec4(position.xy, 0.0, position.z);
  uv = texCoord;
  color = tint;
})";

// A colour matrix is linear, so filtering each premultiplied rectangle as it is drawn gives the picture
// that filtering their sum would, without a pass through a texture.
constexpr const char* kFragmentSource = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
varying vec2 uv;
varying vec4 color;
uniform sampler2D picture;
uniform vec4 rows[3];
void main() {
  vec4 c = color;
#if defined(MIPMAPS)
  c *= texture2D(picture, uv, -0.5); // the larger of two levels keeps small text sharp
#elif defined(TEXTURE)
  c *= texture2D(picture, uv);
#endif
#ifdef FILTER
  c.rgb = clamp(vec3(dot(rows[0], c), dot(rows[1], c), dot(rows[2], c)), 0.0, c.a);
#endif
  gl_FragColor = c;
})";

// A compile error is not checked here: it makes linking fail, which `compile` reports. The
// deletion takes effect only once the program lets go of the shader.
void attach(GLuint program, GLenum kind, const std::string& source) {
  const GLuint shader = glCreateShader(kind);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  glDeleteShader(shader);
}

GLuint compile(const Shaders::Needs& needs) {
  std::string switches;
  if (needs.texture) switches += "#define TEXTURE\n";
  if (needs.mipmaps) switches += "#define MIPMAPS\n";
  if (needs.filter) switches += "#define FILTER\n";

  const GLuint program = glCreateProgram();
  attach(program, GL_VERTEX_SHADER, kVertexSource);
  attach(program, GL_FRAGMENT_SHADER, switches + kFragmentSource);
  // Locations count only from the next link, so they are bound first. As all programs share them,
  // `Painter::start` can enable the attributes once for a whole pass.
  glBindAttribLocation(program, Shaders::Position, "position");
  glBindAttribLocation(program, Shaders::TexCoord, "texCoord");
  glBindAttribLocation(program, Shaders::Tint, "tint");
  glLinkProgram(program);

  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked == GL_TRUE) return program;
  std::array<char, 512> reason{};
  glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
  // Throwing leaves the slot in `use` at 0, so the next call tries again.
  glDeleteProgram(program);
  throw std::runtime_error(std::string("The graphics driver refused a shader: ") + reason.data());
}

}  // namespace

Shaders::~Shaders() {
  // A program in use would not be deleted until it was replaced. Slots still at 0 are ignored.
  glUseProgram(0);
  for (const GLuint program : _programs) glDeleteProgram(program);
}

void Shaders::use(const Needs& needs) {
  // Each need is one bit: a texture with a filter is 1 + 4, slot 5.
  GLuint& program = _programs[(needs.texture ? 1 : 0) | (needs.mipmaps ? 2 : 0) | (needs.filter ? 4 : 0)];
  if (program == 0) program = compile(needs);
  glUseProgram(program);
  // Set on every call, since batches with different filters share a program.
  if (needs.filter) glUniform4fv(glGetUniformLocation(program, "rows"), 3, needs.filter->rows().data());
}

}  // namespace purr
