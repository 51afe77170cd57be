/*
 * Draws through the render manager on a simulated graphics context and compares events, call order
 * and pixels. Callbacks wrapped as render objects are put on the manager's list and run once a
 * frame. The fixture holds a texture, a vertex buffer and a program that together paint one quad,
 * which shows matrices, clipping and recovery from a lost context at work. The context arrives
 * only after init has returned, and drawing has no effect before enable.
 */
#include "display/Image.h"
#include "support/Listener.h"
#include "support/RenderTest.h"
#include "system/gfx/buffer/IndexBuffers.h"
#include "system/gfx/buffer/VertexBuffer.h"
#include "system/gfx/resource/Texture2D.h"
#include "system/gfx/shader/Program.h"

namespace tobrik::test {
namespace {

// Turns a callback into a render object. The callback can be replaced after construction, which a
// drawing needs if its callback refers to the drawing itself.
struct Drawing final : RenderObject {
    explicit Drawing(std::function<void()> step) : onDraw(std::move(step)) {}

    void draw() override { onDraw(); }

    std::function<void()> onDraw;
};

/// Draws a texture over the whole screen with the framework's own resources.
class RenderManagerTest : public RenderTest {
protected:
    RenderManagerTest() {
        // The corners of the unit square, two floats each, going round from the top left. Quad
        // indices split them into the triangles 0 1 2 and 0 2 3.
        vertices->write(0, std::array<float, 8>{0, 0, 1, 0, 1, 1, 0, 1});
        vertices->upload();
    }

    // Uses whatever matrix and scissor rectangle are on top of the stacks at the time of the call.
    // Texture, constants, vertices and program all have to be set before the triangles are drawn.
    void drawQuad(const Replacer& replacer) {
        platform::GpuContext& context = *renderManager.getGPUContext();
        renderManager.setTexture(0, texture->getGPUTexture());
        renderManager.setProgramConstantsFromM3D(platform::ProgramType::VERTEX, 0,
                                                 renderManager.getTranslationMatrix());
        context.setVertexBufferAt(0, vertices->gpuVertexBuffer(), 0, platform::VertexFormat::FLOAT_2);
        program->apply(context, &replacer);
        // Six indices make one quad, drawn as two triangles.
        context.drawTriangles(IndexBuffers::getIB(6)->gpuIndexBuffer(), 0, 2);
    }

    const Replacer straight{{"_ORDER", "rgba"}};
    // Exchanges red and blue. Reading with bgra twice gives the texel back in its own order, and
    // writing that through bgra puts its red into blue and its blue into red. With rgba nothing
    // moves.
    const Replacer swapped{{"_ORDER", "bgra"}};
    const Ref<Texture2D> texture = make<Texture2D>(make<ByteArray>(paintAtf(64, 64, quarters(64))));
    const Ref<VertexBuffer> vertices = make<VertexBuffer>(4, 2);
    const Ref<Program> program =
        make<Program>(VertexShader{"attribute vec2 stream0; uniform vec4 vertexConstants[4]; varying vec2 at;",
                                   "void main() {", "at = stream0; vec4 p = vec4(stream0, 0.0, 1.0);",
                                   "gl_Position = vec4(dot(p, vertexConstants[0]) * 2.0 - 1.0,",
                                   "                   1.0 - dot(p, vertexConstants[1]) * 2.0, 0.0, 1.0); }"},
                      FragmentShader{"uniform sampler2D texture0; varying vec2 at;",
                                     "void main() { gl_FragColor._ORDER = texture2D(texture0, at)._ORDER._ORDER; }"});
};

TEST(RenderManager, ReportsTheContextLaterAndDrawsOnlyOnceEnabled) {
    TestHost host({.width = 64, .height = 48});
    RenderManager& renderManager = RenderManager::getInstance();
    std::string order;
    Listener<> onReady([&] { order += "ready "; });
    Listener<XEvent&> onEvent([&](XEvent& event) { order.append(event.getType()) += ' '; });
    for (const EventType type : {ITask::FINISHED_EVENT, RenderManager::RESIZE_EVENT, RenderManager::CLEAR_EVENT,
                                 RenderManager::RECREATE_EVENT}) {
        // All four types share one listener, so their names line up in the order they were sent.
        renderManager.addXEventListener(type, onEvent);
    }
    host.stage().setColor(0x102030);

    renderManager.init(onReady);
    // Nothing may be reported from within init; the callback and the finished event wait for the
    // host to settle.
    EXPECT_EQ(order, "");
    host.settle();
    // Comes before enable and must therefore add no draw event.
    renderManager.draw();
    EXPECT_EQ(std::exchange(order, ""), "ready FinishedEvent ");
    EXPECT_NE(renderManager.getDefault3DViewRenderer(), nullptr);

    renderManager.enable();
    renderManager.draw();
    renderManager.draw();
    host.loseGpuContext();
    EXPECT_EQ(order, "resizeScreen renderManagerDrawEvent renderManagerDrawEvent renderManagerContextRecreate ");
    renderManager.draw();
    // The last pixel of the 64 by 48 surface has the stage's colour, made opaque.
    EXPECT_EQ(host.gpuSurface().readBackBuffer()->getPixel32(63, 47), 0xFF102030);
}

TEST_F(RenderManagerTest, TheDisplayListFollowsAResizeAndTheForeground) {
    const auto image = make<display::Image>(display::Texture::fromBitmap(paintBitmap(1, 1, plain(RED))));
    // One pixel beyond the present screen, it becomes the very last pixel once the screen has
    // grown by 80 and 60.
    image->setPosition(WIDTH + 79, HEIGHT + 59);
    root().addChild(image);
    frame();
    host.resize(WIDTH + 80, HEIGHT + 60);
    renderManager.onActivate();
    EXPECT_TRUE(display::Host::current()->isStarted());
    renderManager.onDeactivate();
    EXPECT_FALSE(display::Host::current()->isStarted());

    // The frame shows the image although the display host was stopped just before.
    EXPECT_EQ(frame()->getPixel32(WIDTH + 79, HEIGHT + 59), RED);
}

TEST_F(RenderManagerTest, TheRenderListKeepsItsOrderWhileAChildLeavesIt) {
    std::string order;
    const auto first = make<Drawing>([&] { order += 'a'; });
    const auto leaving = make<Drawing>(nullptr);
    // Set after construction, since the callback needs the handle of the object it removes.
    leaving->onDraw = [&] { order += 'b', renderManager.removeRenderChild(leaving); };
    renderManager.addRenderChild(leaving);
    renderManager.addRenderChild(make<Drawing>([&] { order += 'c'; }));
    // Added last but at index 0, so it is drawn first.
    renderManager.addRenderChildAt(first, 0);

    frame();
    // It has already left the list, and removing it again must change nothing.
    renderManager.removeRenderChild(leaving);
    frame();
    // In the first frame c still gets its turn after b has removed itself; in the second only a
    // and c are left.
    EXPECT_EQ(order, "abcac");
}

TEST_F(RenderManagerTest, TheStacksComposeAndClip) {
    renderManager.addRenderChild(make<Drawing>([&] {
        renderManager.pushTranslationMatrix(M3D().createScaleMatrix(0.5, 0.5));
        renderManager.pushTranslationMatrix(M3D().createTranslationMatrix(0.25, 0, 0));
        renderManager.pushScissorRectangle({-10, -10, 100, 40});
        // The part off the screen is cut away: 100 - 10 = 90 wide and 40 - 10 = 30 high.
        EXPECT_EQ(renderManager.getScissorRectangle(), (Rectangle{0, 0, 90, 30}));
        // Does not overlap the rectangle around it, which ends at 90 and 30, so the swapped quad
        // must leave no pixel, not even at 110, 55.
        renderManager.pushScissorRectangle({100, 50, 50, 50});
        drawQuad(swapped);
        renderManager.popScissorRectangle();
        // With the inner rectangle gone the outer one applies again: 89, 29 is the last pixel
        // inside it.
        drawQuad(straight);
        renderManager.popScissorRectangle();
    }));
    const auto picture = frame();

    // The quad starts at an eighth of the width, since the inner matrix applies first.
    const std::tuple<int, int, std::uint32_t> pixels[] = {
        {39, 10, BLACK}, {44, 10, RED}, {89, 29, RED}, {90, 29, BLACK}, {89, 30, BLACK}, {110, 55, BLACK},
    };
    for (const auto& [x, y, color] : pixels) {
        EXPECT_EQ(picture->getPixel32(x, y), color) << x << ", " << y;
    }

    renderManager.pushAlpha(0.5);
    EXPECT_EQ(renderManager.pushAlpha(0.5), 0.25);
    // One pop more than there were pushes, which must leave the alpha at 1.
    for (int pops = 0; pops < 3; ++pops) {
        renderManager.popAlpha();
    }
    EXPECT_EQ(renderManager.getAlpha(), 1);
}

TEST_F(RenderManagerTest, TexturesBuffersAndProgramsComeBackAfterALostContext) {
    const Replacer* replacer = &straight;
    // The pointer is captured by reference, so changing it later affects the next frame without a
    // new drawing.
    renderManager.addRenderChild(make<Drawing>([&] { drawQuad(*replacer); }));
    // Growing the buffer before it is first drawn must not lose the corners already written.
    vertices->increaseSize();
    const auto before = frame();
    EXPECT_EQ(before->getPixel32(20, 20), RED);
    EXPECT_EQ(before->getPixel32(20, HEIGHT - 20), BLUE);

    host.loseGpuContext();
    EXPECT_TRUE(texture->ready());
    // The quad has to come back pixel for pixel, with nothing loaded or written again by the test.
    EXPECT_EQ(difference(*frame(), *before), 0);

    replacer = &swapped;
    // Red and blue trade places, so the quarter that was red is now blue.
    EXPECT_EQ(frame()->getPixel32(20, 20), BLUE);
}

TEST_F(RenderManagerTest, QuadIndexBuffersAreSharedBySize) {
    const auto buffer = IndexBuffers::getIB(768);
    const auto* const indices = reinterpret_cast<const std::uint16_t*>(buffer->byteArray().data());
    // 768 indices make 128 quads. The last is number 127, whose vertices start at 4 * 127 = 508.
    EXPECT_EQ(std::vector(indices + 762, indices + 768), (std::vector<std::uint16_t>{508, 509, 510, 508, 510, 511}));
    EXPECT_EQ(IndexBuffers::getIB(1000), buffer);
    EXPECT_EQ(IndexBuffers::getIB(1536)->numIndices(), 1536);
    // 8192 quads use 4 * 8192 = 32768 vertices, so the highest index, 32767, fits into 16 bits.
    EXPECT_EQ(IndexBuffers::getIB(6 * IndexBuffers::MAX_QUADS)->numIndices(), 6 * 8192);
}

} // namespace
} // namespace tobrik::test
