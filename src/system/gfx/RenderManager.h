#pragma once

#include "platform/base/Singleton.h"
#include "platform/gpu/GpuContext.h"
#include "system/gfx/Base3DViewRenderer.h"
#include "system/load/Task.h"
#include "system/math/M3D.h"

#include <array>
#include <vector>

namespace tobrik {

namespace platform {
class GpuSurface;
}

/// Brings the GPU context up and draws every frame: it clears, draws its render list in order, and presents. It also
/// keeps the stacks that the UI tree composes as it draws, and tells the GPU resources when they must rebuild
/// themselves.
class RenderManager final : public RenderObject, public ITask {
public:
    static constexpr EventType RESIZE_EVENT = "resizeScreen";
    static constexpr EventType CLEAR_EVENT = "renderManagerDrawEvent";
    static constexpr EventType RECREATE_EVENT = "renderManagerContextRecreate";

    static constexpr std::uint32_t INIT_FLAG_CREATE_DEFAULT_3D_VIEW_RENDERER = 1;

    static RenderManager& getInstance() { return Singleton<RenderManager>::get(); }

    /// Asks for the GPU context. When it is there, the callback is called and `FINISHED_EVENT` sent.
    void init(const Callback<>& callback = nullptr, std::uint32_t flags = INIT_FLAG_CREATE_DEFAULT_3D_VIEW_RENDERER);
    void startTask() override { init(); }

    /// Null before `init`.
    platform::GpuSurface* getGPUSurface() const;

    /// Null until the context is ready; never null inside a `draw`.
    platform::GpuContext* getGPUContext() const;

    const View3D& getView() const { return mView; }
    Base3DViewRenderer* getDefault3DViewRenderer() const { return mDefault3DViewRenderer.get(); }

    /// 0xRRGGBB
    void setClearColor(std::uint32_t color) { mClearColor = color; }

    /// `draw` and `present` do nothing until this is switched on.
    void enable(bool on = true) { mEnable = on; }

    void clear();
    void draw() override;
    void present();

    void onActivate();
    void onDeactivate();

    int getScreenWidth() const;
    int getScreenHeight() const;
    double getTextSizeFactor() const;

    static void setFragmentConstants(int firstRegister, double x, double y, double z, double w);
    static void setVertexConstants(int firstRegister, double x, double y, double z, double w);

    /// Fills four registers with the matrix's columns: the dot products of a row vector with them are its product with
    /// the matrix.
    void setProgramConstantsFromM3D(platform::ProgramType type, int firstRegister, const M3D& m);

    /// Binds a texture unless this has already bound it there. Whoever draws after direct calls to the context forces.
    void setTexture(int slot, platform::GpuTexture* texture, bool force = false, platform::Sampler sampler = {});

    // What is pushed applies before what is already there. The top of a stack is valid until the next push.
    const M3D& pushTranslationMatrix(const M3D& m);
    const M3D& getTranslationMatrix() const { return mTranslationMatrixStack.back(); }
    void popTranslationMatrix();

    void pushColorMatrix(const M3D& m);
    const M3D& getColorMatrix() const { return mColorMatrixStack.back(); }
    void popColorMatrix();

    double pushAlpha(double alpha);
    double getAlpha() const { return mAlphaStack.back(); }
    void popAlpha();

    /// In pixels. Drawing is limited to what the rectangle shares with the enclosing one and the stage.
    void pushScissorRectangle(const Rectangle& rectangle);
    std::optional<Rectangle> getScissorRectangle() const;
    void popScissorRectangle();

private:
    void onContextCreated();
    void onContextRecreated();
    void resize();
    void setConstants(platform::ProgramType type, int firstRegister, double x, double y, double z, double w);
    void applyScissorRectangle();
    Rectangle stageRectangle() const;

    Weak<platform::GpuSurface> mSurface;
    View3D mView;
    std::uint32_t mFlags = 0;
    Callback<> mInitCB;
    Ref<Base3DViewRenderer> mDefault3DViewRenderer;
    std::uint32_t mClearColor = 0;
    bool mEnable = false;
    std::array<Weak<platform::GpuTexture>, platform::GpuContext::NUM_SAMPLERS> mCurrentTexture;

    // The stacks keep their storage, so a steady frame allocates nothing.
    std::vector<M3D> mTranslationMatrixStack{M3D()};
    std::vector<M3D> mColorMatrixStack{M3D()};
    std::vector<double> mAlphaStack{1.0};
    std::vector<Rectangle> mScissorRectStack;
};

} // namespace tobrik
