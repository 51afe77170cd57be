/*
 * Wraps textures, buffers and shader programs of OpenGL ES 2 in objects that know whether the
 * context that made them still lives. Constructors create the OpenGL name, uploads fill it, and
 * binding makes it current for a draw. A compressed texture file goes to the driver as blocks if
 * the context keeps them so, and is otherwise decoded band by band. Programs compile, link and
 * look up their inputs once, at construction. Uploads and lookups change the current bindings and
 * do not restore them.
 */
#include "platform/gles/GlesResources.h"

#include "platform/Bitmap.h"
#include "platform/gles/GlesContext.h"
#include "platform/gpu/AtfFile.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include <algorithm>
#include <bit>
#include <vector>

namespace tobrik::platform {
namespace {

// The version directive must come first in a shader, and fragment shaders have no default
// precision for floats, so both go ahead of the caller's source. The line directive restarts the
// numbering where that source begins.
constexpr std::string_view SHADER_PROLOGUE = "#version 100\nprecision highp float;\n#line 1\n";
constexpr std::size_t MAX_LOG_LENGTH = 1024;

// A sheet is decoded through a buffer of this size, not through one as large as itself.
constexpr int TEXELS_PER_BAND = 1024 * 1024;

template <class Kind>
constexpr GLenum TARGET = std::is_same_v<Kind, GpuVertexBuffer> ? GL_ARRAY_BUFFER : GL_ELEMENT_ARRAY_BUFFER;

// Shaders and programs share this because their log functions have the same signature. The newline
// keeps the result from being empty even if the driver has no message, which matters because an
// empty `mError` means success.
std::string logOf(GLuint name, PFNGLGETSHADERINFOLOGPROC getLog) {
    std::array<char, MAX_LOG_LENGTH> log{};
    getLog(name, log.size(), nullptr, log.data());
    return std::string(log.data()) + '\n';
}

} // namespace

GlesObject::GlesObject(GlesContext& context) : mContext(&context) {}

// The bit width of the longer side is the length of a full mip chain: 256 by 64 gives 9 levels.
GlesTexture::GlesTexture(GlesContext& context, int width, int height)
    : GlesObject(context), mNumLevelsInChain(std::bit_width(static_cast<unsigned>(std::max(width, height)))) {
    glGenTextures(1, &mName);
}

GlesTexture::~GlesTexture() {
    // A name means nothing once its context is gone, and a later context can give the same number
    // to another texture, which would then be deleted here.
    if (isAlive()) {
        glDeleteTextures(1, &mName);
    }
}

void GlesTexture::upload(const Bitmap& picture, int level) {
    if (!isAlive()) {
        return;
    }
    glBindTexture(GL_TEXTURE_2D, mName);
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA, picture.width(), picture.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 picture.pixels().data());
    mNumLevels = std::max(mNumLevels, level + 1);
}

void GlesTexture::upload(const AtfFile& file) {
    if (!isAlive()) {
        return;
    }
    glBindTexture(GL_TEXTURE_2D, mName);
    mNumLevels = file.numLevels();
    for (int level = 0; level < mNumLevels; ++level) {
        if (file.format() == TextureFormat::BGRA || !mContext->keepsTexturesCompressed()) {
            uploadDecoded(file, level);
            continue;
        }
        // The RGB variant of DXT1 reads as opaque, which matches what `AtfFile::decode` makes of
        // the same blocks.
        const GLenum format = file.format() == TextureFormat::COMPRESSED ? GL_COMPRESSED_RGB_S3TC_DXT1_EXT
                                                                         : GL_COMPRESSED_RGBA_S3TC_DXT5_EXT;
        glCompressedTexImage2D(GL_TEXTURE_2D, level, format, file.width(level), file.height(level), 0,
                               static_cast<GLsizei>(file.data(level).size()), file.data(level).data());
    }
}

void GlesTexture::bind(Sampler sampler) {
    glBindTexture(GL_TEXTURE_2D, mName);
    // A mipmap filter on an incomplete chain would sample black. Narrowing the request before the
    // comparison lets a chain that is completed later switch the filter at the next bind.
    sampler.mipmaps = sampler.mipmaps && mNumLevels == mNumLevelsInChain;
    // The empty `mSampler` differs from every sampler, so the first bind sets the parameters. It
    // has to, as OpenGL's default minification filter expects mipmaps.
    if (std::exchange(mSampler, sampler) != sampler) {
        const GLint wrap = sampler.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, sampler.mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    }
}

void GlesTexture::uploadDecoded(const AtfFile& file, int level) {
    const int width = file.width(level);
    const int height = file.height(level);
    // Sides are powers of two up to 8192, so bands divide a level evenly: 2048 by 2048 makes four
    // bands of 512 rows. A level that is split has bands of at least 128 rows, so each starts on a
    // block edge, as `decode` requires.
    const int bandHeight = std::min(TEXELS_PER_BAND / width, height);
    const GLenum format = mContext->takesBgra() ? GL_BGRA_EXT : GL_RGBA;
    // Only reserves the storage. For BGRA the internal format has to equal the format of the data.
    glTexImage2D(GL_TEXTURE_2D, level, static_cast<GLint>(format), width, height, 0, format, GL_UNSIGNED_BYTE, nullptr);

    std::vector<std::uint32_t> band(static_cast<std::size_t>(width) * bandHeight);
    for (int row = 0; row < height; row += bandHeight) {
        file.decode(level, {0, row, width, bandHeight}, band);
        if (format == GL_RGBA) {
            std::ranges::transform(band, band.begin(), swapRedAndBlue);
        }
        glTexSubImage2D(GL_TEXTURE_2D, level, 0, row, width, bandHeight, format, GL_UNSIGNED_BYTE, band.data());
    }
}

template <class Kind>
GlesBuffer<Kind>::GlesBuffer(GlesContext& context, int numElements, int elementSize, BufferUsage usage)
    : GlesObject(context), mNumElements(numElements), mElementSize(elementSize) {
    glGenBuffers(1, &mName);
    bind();
    glBufferData(TARGET<Kind>, GLsizeiptr{numElements} * elementSize, nullptr,
                 usage == BufferUsage::STATIC_DRAW ? GL_STATIC_DRAW : GL_DYNAMIC_DRAW);
}

template <class Kind>
GlesBuffer<Kind>::~GlesBuffer() {
    if (isAlive()) {
        glDeleteBuffers(1, &mName);
    }
}

template <class Kind>
void GlesBuffer<Kind>::upload(std::span<const std::byte> data, std::size_t offset) {
    const std::size_t size = static_cast<std::size_t>(mNumElements) * mElementSize;
    // Data that runs past the end is cut: in a buffer of 1600 bytes, 400 bytes at offset 1400
    // write 200. Checking the offset first keeps the subtraction from wrapping around.
    if (isAlive() && offset < size) {
        bind();
        glBufferSubData(TARGET<Kind>, static_cast<GLintptr>(offset),
                        static_cast<GLsizeiptr>(std::min(data.size(), size - offset)), data.data());
    }
}

template <class Kind>
void GlesBuffer<Kind>::bind() const {
    glBindBuffer(TARGET<Kind>, mName);
}

// The member functions are defined in this source file, so other files can link only against the
// kinds instantiated here.
template class GlesBuffer<GpuVertexBuffer>;
template class GlesBuffer<GpuIndexBuffer>;

GlesProgram::GlesProgram(GlesContext& context, std::string_view vertexSource, std::string_view fragmentSource)
    : GlesObject(context) {
    mName = glCreateProgram();
    attach(GL_VERTEX_SHADER, vertexSource);
    attach(GL_FRAGMENT_SHADER, fragmentSource);
    link();
    if (mError.empty()) {
        findInputs();
    }
}

GlesProgram::~GlesProgram() {
    if (isAlive()) {
        glDeleteProgram(mName);
    }
}

void GlesProgram::use(const Registers& vertexConstants, const Registers& fragmentConstants) const {
    // Uniforms belong to the program and go to the current one, so this comes first. A location of
    // -1, for an array the program lacks, is ignored.
    glUseProgram(mName);
    glUniform4fv(mVertexConstants.location, mVertexConstants.count, vertexConstants.front().data());
    glUniform4fv(mFragmentConstants.location, mFragmentConstants.count, fragmentConstants.front().data());
}

void GlesProgram::attach(unsigned type, std::string_view source) {
    const std::string text = std::string(SHADER_PROLOGUE).append(source);
    const char* const characters = text.c_str();
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        mError += logOf(shader, glGetShaderInfoLog);
    }
    glAttachShader(mName, shader);
    // The shader stays attached and is freed along with the program.
    glDeleteShader(shader);
}

void GlesProgram::link() {
    for (int stream = 0; stream < GpuContext::NUM_STREAMS; ++stream) {
        // Locations take effect at the next link, so they are bound before it. Stream 3 thus sits
        // at attribute 3 in every program.
        glBindAttribLocation(mName, stream, ("stream" + std::to_string(stream)).c_str());
    }
    glLinkProgram(mName);
    GLint linked = GL_FALSE;
    glGetProgramiv(mName, GL_LINK_STATUS, &linked);
    if (!linked) {
        mError += logOf(mName, glGetProgramInfoLog);
    }
}

void GlesProgram::findInputs() {
    glUseProgram(mName);
    for (int stream = 0; stream < GpuContext::NUM_STREAMS; ++stream) {
        mStreams[stream] = glGetAttribLocation(mName, ("stream" + std::to_string(stream)).c_str()) >= 0;
    }
    for (int slot = 0; slot < GpuContext::NUM_SAMPLERS; ++slot) {
        const GLint location = glGetUniformLocation(mName, ("texture" + std::to_string(slot)).c_str());
        mTextures[slot] = location >= 0;
        glUniform1i(location, slot);
    }
    mVertexConstants = findConstants("vertexConstants");
    mFragmentConstants = findConstants("fragmentConstants");
}

GlesProgram::Constants GlesProgram::findConstants(const std::string& name) const {
    const auto locationOf = [&](int index) {
        return glGetUniformLocation(mName, (name + '[' + std::to_string(index) + ']').c_str());
    };
    Constants constants{locationOf(0), 0};
    // An index beyond the active elements has no location, so an array of 5 that is used in full
    // counts 5. The limit keeps `use` from reading past the end of `Registers`.
    while (constants.count < GpuContext::NUM_REGISTERS && locationOf(constants.count) >= 0) {
        ++constants.count;
    }
    return constants;
}

} // namespace tobrik::platform
