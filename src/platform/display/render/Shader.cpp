/*
 * Builds a shader program tailored to one kind of batch and sets it up for drawing. Features::of
 * reduces a batch to a few switches, which the constructor turns into preprocessor defines ahead
 * of two fixed sources, so that a program has no code for what its batches lack. Uniforms that
 * hold for the program's life are set once there, and use() sets those that change. A batch must
 * be drawn with a program made for its own features.
 */
#include "platform/display/render/Shader.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace lumbrook {

namespace {

// The projection holds a scale in xy and an offset in zw. The slot and glyph values are flat
// because the fragment shader compares the slot for equality, which interpolation could upset.
constexpr const char* VERTEX_SOURCE = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 vertexCoordinates;
layout(location = 2) in vec2 vertexGlyph;
layout(location = 3) in vec4 vertexColor;
layout(location = 4) in float vertexSlot;
uniform vec4 projection;
out vec2 coordinates;
out vec4 color;
flat out vec2 glyph;
flat out float slot;

void main() {
    gl_Position = vec4(position * projection.xy + projection.zw, 0.0, 1.0);
    coordinates = vertexCoordinates;
    color = vertexColor;
    glyph = vertexGlyph;
    slot = vertexSlot;
}
)";

constexpr const char* FRAGMENT_SOURCE = R"(
precision highp float;
uniform highp sampler2D surfaces[4];
uniform vec4 colorRows[3];
uniform float darkening;
in vec2 coordinates;
in vec4 color;
flat in vec2 glyph;
flat in float slot;
out vec4 result;

// Keeps to the finer mipmap until it is shrunk to less than half: as sharp as trilinear filtering at half the cost.
const float BIAS = -0.6;

void main() {
    vec4 texel = vec4(1.0);
#if GLOW
    vec2 spacing = 1.0 / vec2(textureSize(surfaces[0], 0));
    float cover = 0.0;
    for (float y = -3.0; y <= 3.0; ++y)
        for (float x = -3.0; x <= 3.0; ++x)
            cover += exp(-0.2 * (x * x + y * y)) * textureLod(surfaces[0], coordinates + vec2(x, y) * spacing, 0.0).a;
    texel = vec4(min(cover / 14.95 * glyph.y, 1.0)); // 14.94 is the sum of the weights.
#else
#if SURFACES > 0
    if (slot == 0.0) texel = texture(surfaces[0], coordinates, BIAS);
#endif
#if SURFACES > 1
    if (slot == 1.0) texel = texture(surfaces[1], coordinates, BIAS);
#endif
#if SURFACES > 2
    if (slot == 2.0) texel = texture(surfaces[2], coordinates, BIAS);
#endif
#if SURFACES > 3
    if (slot == 3.0) texel = texture(surfaces[3], coordinates, BIAS);
#endif
#if GLYPHS
    if (glyph.y > 0.0) texel = vec4(clamp((texel.r - glyph.x) * glyph.y + 0.5, 0.0, 1.0));
#endif
#endif
    result = texel * color;
#if COLOR_FILTER
    float limit = max(max(result.r, result.g), max(result.b, result.a));
    result.rgb = clamp(vec3(dot(colorRows[0], result), dot(colorRows[1], result), dot(colorRows[2], result)), 0.0, limit);
    result.rgb *= darkening;
#endif
#if MASK
    if (result.a < 0.5) discard;
#endif
}
)";

void attach(GLuint program, GLenum kind, const std::string& preamble, const char* body) {
    const GLuint shader = glCreateShader(kind);
    const std::array sources{preamble.c_str(), body};
    glShaderSource(shader, sources.size(), sources.data(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader for deletion: it lives on while attached to the program.
    glDeleteShader(shader);
}

} // namespace

Shader::Features Shader::Features::of(const Batch& batch) {
    const Pass pass = batch.state.pass;
    return {.surfaces = static_cast<int>(batch.surfaces.size()),
            .hasGlyphs = batch.hasGlyphs,
            .hasColorFilter = batch.state.colorFilter.has_value(),
            .isGlow = pass == Pass::Glow,
            .isMask = pass == Pass::RaiseMask || pass == Pass::LowerMask};
}

Shader::Shader(const Features& features) : _program(glCreateProgram()) {
    // The version directive must come before all else, so it stands here and not in the sources,
    // which start with a line break. Flags are written as 0 or 1 for the #if lines.
    const std::string preamble =
        fmt::format("#version 300 es\n#define SURFACES {}\n#define GLYPHS {:d}\n#define COLOR_FILTER {:d}\n"
                    "#define GLOW {:d}\n#define MASK {:d}\n",
                    features.surfaces, features.hasGlyphs, features.hasColorFilter, features.isGlow, features.isMask);
    attach(_program, GL_VERTEX_SHADER, preamble, VERTEX_SOURCE);
    attach(_program, GL_FRAGMENT_SHADER, preamble, FRAGMENT_SOURCE);
    glLinkProgram(_program);

    // A source that failed to compile also ends up here, as its program cannot link.
    GLint isLinked = GL_FALSE;
    glGetProgramiv(_program, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        std::array<char, 1024> log{};
        glGetProgramInfoLog(_program, log.size(), nullptr, log.data());
        throw std::runtime_error(fmt::format("The graphics driver rejects a shader: {}", log.data()));
    }

    // A uniform that this variant leaves out gets location -1, which glUniform calls ignore.
    _projection = glGetUniformLocation(_program, "projection");
    _colorRows = glGetUniformLocation(_program, "colorRows");
    _darkening = glGetUniformLocation(_program, "darkening");
    std::array<GLint, Batch::MAX_SURFACES> units{};
    std::iota(units.begin(), units.end(), 0);
    glUseProgram(_program);
    // Sampler i reads texture unit i, so a batch's pictures must be bound in slot order.
    glUniform1iv(glGetUniformLocation(_program, "surfaces"), features.surfaces, units.data());
}

void Shader::use(const Batch& batch, PixelSize target, bool isBottomUp) const {
    glUseProgram(_program);
    const float down = isBottomUp ? -1 : 1;
    // Maps pixels to the range -1 to 1. In a target 600 high, y = 150 lands at 0.5 if it is bottom
    // up, and at -0.5 otherwise.
    glUniform4f(_projection, 2.0f / target.width, 2 * down / target.height, -1, -down);
    if (batch.state.colorFilter) {
        std::array<float, 12> rows{};
        // Three rows of four: the fourth factor multiplies alpha, so an offset fades with
        // coverage.
        std::ranges::copy(batch.state.colorFilter->rows, rows.begin());
        glUniform4fv(_colorRows, 3, rows.data());
        glUniform1f(_darkening, static_cast<float>(batch.darkening));
    }
}

} // namespace lumbrook
