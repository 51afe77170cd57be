/*
 * Draws a tree of overlay pictures and shapes into framebuffer 0 and then puts the OpenGL state
 * back. `paint` saves the state, sets its own and lets the tree call back into `drawBitmap`,
 * `fill` and `stroke`, which rely on that state. Each of them queues corners in `mVertices`, and
 * `draw` sends and empties the queue. One program serves them all, because plain shapes are drawn
 * with a white texture of one pixel. Colours are premultiplied by alpha throughout.
 */
#include "platform/gles/GlesOverlayPainter.h"

#include "platform/Bitmap.h"
#include "platform/overlay/OverlayContainer.h"

#include <GLES2/gl2.h>

namespace tobrik::platform {
namespace {

constexpr GLuint STREAM = 0;
constexpr std::array<GLenum, 5> SWITCHES{GL_BLEND, GL_CULL_FACE, GL_DEPTH_TEST, GL_SCISSOR_TEST, GL_STENCIL_TEST};

constexpr const char* VERTEX_SOURCE = R"(
attribute vec4 vertex;
varying vec2 texel;
void main() {
    texel = vertex.zw;
    gl_Position = vec4(vertex.xy, 0.0, 1.0);
})";

constexpr const char* FRAGMENT_SOURCE = R"(
precision highp float;
uniform sampler2D picture;
uniform vec4 color;
varying vec2 texel;
void main() {
    gl_FragColor = texture2D(picture, texel) * color;
})";

GLint integerState(GLenum name) {
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

GLint streamState(GLenum name) {
    GLint value = 0;
    glGetVertexAttribiv(STREAM, name, &value);
    return value;
}

/// Puts back everything that the painter changes, since the game's renderer sets only what it believes has changed.
class SavedState final {
public:
    // The members with initialisers are read before this body runs, so `mTextureUnit` holds the
    // game's unit before unit 0 is made active. `mTexture` is then the binding of unit 0, the one
    // that the painter uses.
    SavedState() {
        glActiveTexture(GL_TEXTURE0);
        mTexture = integerState(GL_TEXTURE_BINDING_2D);
        glGetIntegerv(GL_VIEWPORT, mViewport.data());
        glGetFloatv(GL_COLOR_CLEAR_VALUE, mClearColor.data());
        glGetVertexAttribPointerv(STREAM, GL_VERTEX_ATTRIB_ARRAY_POINTER, &mStreamOffset);
        std::ranges::transform(SWITCHES, mSwitches.begin(), glIsEnabled);
    }

    ~SavedState() {
        // The stream takes its buffer from the current binding, so that buffer is bound first and
        // the game's own binding comes back afterwards.
        glBindBuffer(GL_ARRAY_BUFFER, mStreamBuffer);
        glVertexAttribPointer(STREAM, mStreamSize, mStreamType, mStreamNormalized, mStreamStride,
                              mStreamBuffer ? mStreamOffset : nullptr);
        (mStreamEnabled ? glEnableVertexAttribArray : glDisableVertexAttribArray)(STREAM);
        glBindBuffer(GL_ARRAY_BUFFER, mBuffer);
        // This must precede the change of unit, since the saved texture belongs to unit 0.
        glBindTexture(GL_TEXTURE_2D, mTexture);
        glActiveTexture(mTextureUnit);
        // A program that was deleted while in use vanishes once the painter's replaces it, and its
        // name could no longer be used.
        glUseProgram(glIsProgram(mProgram) ? mProgram : 0);
        glBindFramebuffer(GL_FRAMEBUFFER, mFramebuffer);
        glViewport(mViewport[0], mViewport[1], mViewport[2], mViewport[3]);
        glClearColor(mClearColor[0], mClearColor[1], mClearColor[2], mClearColor[3]);
        glBlendFuncSeparate(mBlend[0], mBlend[1], mBlend[2], mBlend[3]);
        for (std::size_t i = 0; i < SWITCHES.size(); ++i) {
            (mSwitches[i] ? glEnable : glDisable)(SWITCHES[i]);
        }
    }

private:
    const GLint mProgram = integerState(GL_CURRENT_PROGRAM);
    const GLint mFramebuffer = integerState(GL_FRAMEBUFFER_BINDING);
    const GLint mBuffer = integerState(GL_ARRAY_BUFFER_BINDING);
    const GLint mTextureUnit = integerState(GL_ACTIVE_TEXTURE);
    // Read in the order in which `glBlendFuncSeparate` takes its arguments.
    const std::array<GLint, 4> mBlend{integerState(GL_BLEND_SRC_RGB), integerState(GL_BLEND_DST_RGB),
                                      integerState(GL_BLEND_SRC_ALPHA), integerState(GL_BLEND_DST_ALPHA)};
    const GLint mStreamEnabled = streamState(GL_VERTEX_ATTRIB_ARRAY_ENABLED);
    const GLint mStreamBuffer = streamState(GL_VERTEX_ATTRIB_ARRAY_BUFFER_BINDING);
    const GLint mStreamSize = streamState(GL_VERTEX_ATTRIB_ARRAY_SIZE);
    const GLint mStreamType = streamState(GL_VERTEX_ATTRIB_ARRAY_TYPE);
    const GLint mStreamNormalized = streamState(GL_VERTEX_ATTRIB_ARRAY_NORMALIZED);
    const GLint mStreamStride = streamState(GL_VERTEX_ATTRIB_ARRAY_STRIDE);
    void* mStreamOffset = nullptr;
    GLint mTexture = 0;
    std::array<GLint, 4> mViewport{};
    std::array<GLfloat, 4> mClearColor{};
    std::array<GLboolean, SWITCHES.size()> mSwitches{};
};

void attachShader(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // An attached shader is only marked here and goes when the program does.
    glDeleteShader(shader);
}

std::array<GLfloat, 4> premultiplied(std::uint32_t color, double alpha) {
    // 0xFF8000 at alpha 0.5 gives 0.5, about 0.25, 0 and 0.5.
    const auto channel = [&](int shift) { return static_cast<GLfloat>((color >> shift & 0xFF) / 255.0 * alpha); };
    return {channel(16), channel(8), channel(0), static_cast<GLfloat>(alpha)};
}

// With straight alpha, smoothing would draw the colour of clear pixels into the edges.
Bytes premultiplied(const Bitmap& bitmap) {
    Bytes pixels(bitmap.pixels().begin(), bitmap.pixels().end());
    for (std::uint8_t* pixel = pixels.data(); pixel != pixels.data() + pixels.size(); pixel += 4) {
        // Opaque pixels need no change. Adding 127 rounds to the nearest: 200 at alpha 130 gives
        // 102, where plain division would give 101.
        for (int channel = 0; channel < 3 && pixel[3] != 255; ++channel) {
            pixel[channel] = (pixel[channel] * pixel[3] + 127) / 255;
        }
    }
    return pixels;
}

} // namespace

void GlesOverlayPainter::paint(OverlayContainer& root, const Target& target) {
    // Done before the early return, so textures are freed even when nothing is drawn, and before
    // the state is saved, so a name deleted here is not saved as a binding.
    dropOrphanedTextures();
    if (root.numChildren() == 0 && !target.background) {
        return;
    }
    // Its destructor restores the state when `paint` returns, after the whole tree has been drawn.
    const SavedState saved;
    mTarget = target;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, target.width, target.height);
    // With the scissor off, the clearing below covers the whole target.
    std::ranges::for_each(SWITCHES, glDisable);
    if (target.background) {
        const auto [red, green, blue, alpha] = premultiplied(*target.background, 1);
        glClearColor(red, green, blue, alpha);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    // Created at the first paint that has something to show, when a context is current.
    if (!mProgram) {
        setUp();
    }
    glEnable(GL_BLEND);
    // The source is already multiplied by its alpha, so its factor is ONE.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(mProgram);
    glBindBuffer(GL_ARRAY_BUFFER, mBuffer);
    glEnableVertexAttribArray(STREAM);
    // The stream now refers to `mBuffer`, so `draw` need only refill that buffer. Each vertex is
    // four floats: position, then texel.
    glVertexAttribPointer(STREAM, 4, GL_FLOAT, GL_FALSE, 0, nullptr);
    root.paint(*this, {});
}

void GlesOverlayPainter::drawBitmap(const Bitmap& bitmap, const Rectangle& source, const Rectangle& target,
                                    std::uint32_t tint, bool smooth) {
    bindTexture(bitmap);
    // The filter belongs to the texture, and one bitmap may be drawn both smooth and not, so it is
    // set for each draw.
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
        glTexParameteri(GL_TEXTURE_2D, filter, smooth && mTarget.allowSmoothing ? GL_LINEAR : GL_NEAREST);
    }
    // The corners go round the rectangle, as a fan needs. Texels are fractions of the bitmap: x 16
    // of width 64 is 0.25.
    for (const auto [across, down] : {Point{0, 0}, Point{1, 0}, Point{1, 1}, Point{0, 1}}) {
        addVertex(
            {target.x + across * target.width, target.y + down * target.height},
            {(source.x + across * source.width) / bitmap.width(), (source.y + down * source.height) / bitmap.height()});
    }
    draw(GL_TRIANGLE_FAN, tint, 1);
}

// The fan spreads from the first corner, which suits convex outlines.
void GlesOverlayPainter::fill(std::span<const Point> corners, Point origin, std::uint32_t color, double alpha) {
    drawPlain(GL_TRIANGLE_FAN, corners, origin, color, alpha);
}

void GlesOverlayPainter::stroke(std::span<const Point> points, Point origin, std::uint32_t color) {
    drawPlain(GL_LINE_STRIP, points, origin, color, 1);
}

void GlesOverlayPainter::setUp() {
    mProgram = glCreateProgram();
    attachShader(mProgram, GL_VERTEX_SHADER, VERTEX_SOURCE);
    attachShader(mProgram, GL_FRAGMENT_SHADER, FRAGMENT_SOURCE);
    // A location takes effect only at the next link, so it must be bound before that.
    glBindAttribLocation(mProgram, STREAM, "vertex");
    glLinkProgram(mProgram);
    mColorUniform = glGetUniformLocation(mProgram, "color");
    glGenBuffers(1, &mBuffer);
    mWhite = make<Bitmap>(1, 1);
    std::ranges::fill(mWhite->pixels(), 255);
}

void GlesOverlayPainter::dropOrphanedTextures() {
    // The name is deleted inside the test, which `erase_if` applies once to each entry.
    std::erase_if(mTextures, [](const Texture& texture) {
        if (!texture.bitmap) {
            glDeleteTextures(1, &texture.name);
        }
        return !texture.bitmap;
    });
}

void GlesOverlayPainter::bindTexture(const Bitmap& bitmap) {
    // Bitmaps are told apart by address, and their pixels are uploaded at first use only; later
    // changes to them do not reach the texture.
    for (const Texture& texture : mTextures) {
        if (texture.bitmap == &bitmap) {
            glBindTexture(GL_TEXTURE_2D, texture.name);
            return;
        }
    }
    GLuint name = 0;
    glGenTextures(1, &name);
    mTextures.push_back({&bitmap, name});
    glBindTexture(GL_TEXTURE_2D, name);
    // The default filter expects mipmaps, and OpenGL ES 2 asks for clamping where sizes are not
    // powers of two.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // A bitmap beyond the driver's limit is not uploaded, but its entry stays, so this is not
    // tried again.
    if (std::max(bitmap.width(), bitmap.height()) <= integerState(GL_MAX_TEXTURE_SIZE)) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, bitmap.width(), bitmap.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     premultiplied(bitmap).data());
    }
}

void GlesOverlayPainter::addVertex(Point position, Point texel) {
    // Turns pixels from the top left into clip space, where y points up: on an 800 by 600 target,
    // (200, 150) becomes (-0.5, 0.5).
    mVertices.push_back({static_cast<float>(2 * position.x / mTarget.width - 1),
                         static_cast<float>(1 - 2 * position.y / mTarget.height), static_cast<float>(texel.x),
                         static_cast<float>(texel.y)});
}

void GlesOverlayPainter::drawPlain(unsigned mode, std::span<const Point> points, Point origin, std::uint32_t color,
                                   double alpha) {
    bindTexture(*mWhite);
    for (const Point& point : points) {
        addVertex({origin.x + point.x, origin.y + point.y});
    }
    draw(mode, color, alpha);
}

void GlesOverlayPainter::draw(unsigned mode, std::uint32_t color, double alpha) {
    glUniform4fv(mColorUniform, 1, premultiplied(color, alpha).data());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(mVertices).size_bytes()), mVertices.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(mode, 0, static_cast<GLsizei>(mVertices.size()));
    // Otherwise the next shape would begin with these corners.
    mVertices.clear();
}

} // namespace tobrik::platform
