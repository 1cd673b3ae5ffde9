#pragma once

#include <epoxy/gl.h>

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas/renderer.h"

namespace zorvi {

// The places of a Vertex's parts among the vertex attributes.
enum Attribute : GLuint { kPositionAttribute, kUvAttribute, kTintAttribute };
// The texture units of a shader's `image` and of its other sampler.
enum Unit : GLint { kImageUnit, kSamplerUnit };

// A shader, compiled behind the declarations that every shader finds. It lives as long as its context.
class GlProgram {
 public:
  // Throws with the compiler's words when the source is faulty.
  explicit GlProgram(std::string_view source);

  GLuint name() const { return name_; }
  // Sets the inputs of this program, which must be in use. Those not named become 0.
  void set(std::span<const Uniform> uniforms);

 private:
  struct Input {
    std::string name;
    GLint location;
    GLenum type;
    std::array<double, 4> value{};
  };

  void findInputs();

  GLuint name_;
  std::vector<Input> inputs_;
};

}  // namespace zorvi
