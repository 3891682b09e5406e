/*
 * Times a fixed piece of plain GL drawing, which gives other benchmarks a unit for the speed of
 * the machine. The constructor compiles one program and fills one window-sized texture, and time()
 * reuses both, so that set-up costs stay out of the figure. A GL context has to be current from
 * construction until the destructor has deleted the two objects.
 */
#include "Floor.h"

#include <array>

#include "Measure.h"
#include "platform/render/Gl.h"

namespace purr::bench {
namespace {

constexpr int kLayers = 5;
// Fills all four channels, so the colour is already multiplied by its alpha of about one half, as
// the GL_ONE blending in time() expects.
constexpr std::uint8_t kHalf = 0x80;
constexpr std::array<float, 8> kCorners{-1, -1, 1, -1, -1, 1, 1, 1};

constexpr const char* kVertexSource = R"(
attribute vec2 corner;
varying vec2 uv;
void main() {
  gl_Position = vec4(corner, 0.0, 1.0);
  uv = corner * 0.5 + 0.5;
})";

constexpr const char* kFragmentSource = R"(
precision highp float;
varying vec2 uv;
uniform sampler2D picture;
void main() {
  gl_FragColor = texture2D(picture, uv);
})";

}  // namespace

Floor::Floor() : _program(glCreateProgram()) {
  for (const GLenum kind : {GL_VERTEX_SHADER, GL_FRAGMENT_SHADER}) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, kind == GL_VERTEX_SHADER ? &kVertexSource : &kFragmentSource, nullptr);
    glCompileShader(shader);
    glAttachShader(_program, shader);
    // The shader stays alive while it is attached, and goes when the program is deleted.
    glDeleteShader(shader);
  }
  // A bound location takes effect at the next link, so this has to come before glLinkProgram.
  glBindAttribLocation(_program, 0, "corner");
  glLinkProgram(_program);

  glGenTextures(1, &_texture);
  glBindTexture(GL_TEXTURE_2D, _texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kWidth, kHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               std::vector<std::uint8_t>(std::size_t{4} * kWidth * kHeight, kHalf).data());
  for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
    glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
  }
  // The default filter reads mipmaps, and with level 0 alone the texture would be incomplete and
  // not sample the picture.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
}

Floor::~Floor() {
  glDeleteTextures(1, &_texture);
  glDeleteProgram(_program);
}

double Floor::time() const {
  const Stopwatch watch;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, kWidth, kHeight);
  glClear(GL_COLOR_BUFFER_BIT);
  glUseProgram(_program);
  glBindTexture(GL_TEXTURE_2D, _texture);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, kCorners.data());
  for (int i = 0; i < kLayers; ++i) glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  // GL may queue the draws and return early. Waiting here makes the time cover the work itself.
  glFinish();
  if (glGetError() != GL_NO_ERROR) throw std::runtime_error("GL refused to draw the floor");
  return watch.milliseconds();
}

}  // namespace purr::bench
