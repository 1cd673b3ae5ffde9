/*
 * Builds a GL program from a fragment shader's body and feeds its uniforms. The constructor
 * compiles, links and makes the program current, then findInputs gives the samplers their texture
 * units for good and lists the other uniforms. After that, set sends only values that have
 * changed, and it needs this program to be current, because glUniform calls act on the current
 * one.
 */
#include "platform/desktop/gl_program.h"

#include <algorithm>
#include <stdexcept>

namespace zorvi {
namespace {

// `targetPlace` takes a pixel's position to fractions of the target: a scale, then an offset. Its vertical
// scale is negative for a target whose rows run upwards.
constexpr std::string_view kVertexShader = R"(#version 300 es
layout(location = 0) in vec4 position;
layout(location = 1) in vec2 cornerUv;
layout(location = 2) in vec4 cornerTint;
uniform highp vec4 targetPlace;
out vec2 uv;
out vec4 tint;
void main() {
  uv = cornerUv;
  tint = cornerTint;
  gl_Position = vec4(position.x, position.y * sign(targetPlace.y), position.zw);
})";

// The bias keeps a mipmap in use until it is 2.6 times too fine, so that double-density art stays crisp.
constexpr std::string_view kDeclarations = R"(#version 300 es
precision highp float;
precision highp int;
uniform sampler2D image;
uniform vec4 targetPlace;
in vec2 uv;
in vec4 tint;
out vec4 colour;
vec2 targetUv() { return gl_FragCoord.xy * targetPlace.xy + targetPlace.zw; }
#define texture(picture, at) texture(picture, at, -0.9)
#line 1
)";

using Text = std::array<GLchar, 1024>;

void attach(GLuint program, GLenum stage, std::string_view source) {
  const GLuint shader = glCreateShader(stage);
  const GLchar* text = source.data();
  const auto length = GLint(source.size());
  glShaderSource(shader, 1, &text, &length);
  glCompileShader(shader);
  glAttachShader(program, shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  Text log{};
  glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
  // This only marks the shader for deletion: being attached, it lives on as long as the program
  // needs it.
  glDeleteShader(shader);
  if (!compiled) throw std::runtime_error(std::string("a shader does not compile: ") + log.data());
}

}  // namespace

GlProgram::GlProgram(std::string_view source) : name_(glCreateProgram()) {
  attach(name_, GL_VERTEX_SHADER, kVertexShader);
  // The declarations come first, so their macro turns texture(image, uv) in the source into
  // texture(image, uv, -0.9), and their #line makes error messages count from the source's own
  // first line.
  attach(name_, GL_FRAGMENT_SHADER, std::string(kDeclarations).append(source));
  glLinkProgram(name_);
  GLint linked = GL_FALSE;
  glGetProgramiv(name_, GL_LINK_STATUS, &linked);
  if (!linked) {
    Text log{};
    glGetProgramInfoLog(name_, log.size(), nullptr, log.data());
    throw std::runtime_error(std::string("a shader does not link: ") + log.data());
  }
  glUseProgram(name_);
  findInputs();
}

void GlProgram::findInputs() {
  GLint count = 0;
  glGetProgramiv(name_, GL_ACTIVE_UNIFORMS, &count);
  // Only active uniforms are listed; one that the shader declares but does not use may be missing
  // here.
  for (GLint index = 0; index < count; ++index) {
    Text name{};
    GLint elements = 0;
    GLenum type = 0;
    glGetActiveUniform(name_, index, name.size(), nullptr, &elements, &type, name.data());
    const Input input{name.data(), glGetUniformLocation(name_, name.data()), type};
    if (type == GL_SAMPLER_2D) {
      glUniform1i(input.location, input.name == "image" ? kImageUnit : kSamplerUnit);
    } else {
      inputs_.push_back(input);
    }
  }
}

void GlProgram::set(std::span<const Uniform> uniforms) {
  for (Input& input : inputs_) {
    // An input that is not given goes back to zero, so no value lingers from an earlier draw. That
    // holds for targetPlace too: left out, its sign would be 0 and flatten the picture. Given
    // names that the shader lacks are ignored.
    const auto given = std::ranges::find(uniforms, std::string_view(input.name), &Uniform::name);
    const auto value = given == uniforms.end() ? std::array<double, 4>{} : given->value;
    if (value == input.value) continue;
    input.value = value;
    const std::array parts{float(value[0]), float(value[1]), float(value[2]), float(value[3])};
    // The type decides how many parts are read: a vec2 takes the first two of the four.
    const auto send = input.type == GL_FLOAT        ? glUniform1fv
                      : input.type == GL_FLOAT_VEC2 ? glUniform2fv
                      : input.type == GL_FLOAT_VEC3 ? glUniform3fv
                                                    : glUniform4fv;
    send(input.location, 1, parts.data());
  }
}

}  // namespace zorvi
