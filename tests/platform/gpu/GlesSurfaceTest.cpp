/*
 * Checks how GlesSurface and its resources behave when the context is lost, missing or gone for
 * good. The fixture tests draw through the display list and compare pixels. The plain tests make
 * their own TestHost, because they need control over its lifetime or a window without a driver. A
 * failure of the surface is read from the host's application.
 */
#include "platform/gles/GlesSurface.h"

#include "display/Image.h"
#include "platform/gles/GlWindow.h"
#include "support/RenderTest.h"

#include <gmock/gmock.h>

namespace tobrik::test {
namespace {

using namespace platform;
using testing::HasSubstr;

using GlesSurfaceTest = RenderTest;

TEST_F(GlesSurfaceTest, CompressedAndDecodedTexturesAgree) {
    constexpr int SIDE = 128;
    for (const auto& [x, file] : {std::pair(0, atfFile(3, SIDE, SIDE, {noise(SIDE * SIDE / 2)})),
                                  std::pair(SIDE, atfFile(5, SIDE, SIDE, {noise(SIDE * SIDE)}))}) {
        const auto image = make<display::Image>(display::Texture::fromData(make<ByteArray>(file)));
        image->setX(x);
        root().addChild(image);
    }
    renderManager.setClearColor(0x4080C0);
    const auto decoded = frame();

    // The mode is set before the context is lost, so that it holds when the textures are made
    // again for the next frame.
    dynamic_cast<GlesSurface&>(host.gpuSurface()).setAlwaysCompressed(true);
    host.loseGpuContext();

    // Decoders may round the colours between a block's two ends differently.
    EXPECT_LE(difference(*decoded, *frame()), 3);
    // Two blank frames would also agree, but they would have the same colour at both points.
    EXPECT_NE(decoded->getPixel32(5, 5), decoded->getPixel32(WIDTH - 1, HEIGHT - 1));
}

TEST_F(GlesSurfaceTest, ResourcesOfALostContextLeaveThoseOfTheNextAlone) {
    GpuContext& first = *host.gpuSurface().context();
    auto texture = first.createTexture(2, 2);
    auto vertices = first.createVertexBuffer(4, 5, BufferUsage::STATIC_DRAW);
    host.loseGpuContext();
    root().addChild(make<display::Image>(display::Texture::fromBitmap(paintBitmap(2, 2, plain(GREEN)))));
    frame();

    // Their names now belong to the image's texture and the display list's buffer.
    texture->upload(*paintBitmap(2, 2, plain(RED)));
    // Releasing the old handles must not delete the new objects that bear the same names, or the
    // image would lose its green.
    texture = nullptr;
    vertices = nullptr;

    EXPECT_EQ(frame()->getPixel32(0, 0), GREEN);
}

TEST_F(GlesSurfaceTest, ARejectedShaderEndsTheGameWithTheCompilersMessage) {
    host.gpuSurface().context()->createProgram("void main() { gl_Position = nonsense; }", "void main() {}");
    EXPECT_THAT(host.application().failure, HasSubstr("nonsense"));
}

TEST(GlesSurface, ResourcesMayOutliveThePlatform) {
    Ref<GpuTexture> texture;
    {
        TestHost host;
        host.gpuSurface().requestContext();
        // The context is there only once the request has been settled.
        host.settle();
        texture = host.gpuSurface().context()->createTexture(2, 2);
    }
    // The host is gone by now, so this passes if the upload simply returns.
    texture->upload(Bitmap(2, 2));
}

TEST(GlesSurface, WithoutAContextTheGameEndsWithAMessage) {
    struct BareWindow final : GlWindow {
        // The returned text is the reason for the failure, and it must turn up in the
        // application's message.
        std::string createContext() override { return "no driver"; }
        void* getProcAddress(const char*) override { return nullptr; }
        void swapBuffers() override {}
    };
    TestHost host;
    BareWindow window;
    GlesSurface surface(window);

    surface.requestContext();
    host.settle();

    EXPECT_EQ(surface.context(), nullptr);
    EXPECT_THAT(host.application().failure, HasSubstr("no driver"));
}

} // namespace
} // namespace tobrik::test
