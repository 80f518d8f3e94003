/*
 * Forwards the screens' particle calls to the application's particle manager. The global pointer
 * starts at one static forwarding object, so screens call through the interface and never touch
 * the manager directly.
 */
#include "game/scene/SceneParticles.h"

#include "game/framework/Middle.h"
#include "game/framework/ParticleManager.h"

namespace
{
// The application's weather set as the screens see it; nothing without an application.
class cApplicationParticles : public cSceneParticles
{
public:
    void Update(float dt) override
    {
        if (cParticleManager* particles = Particles())
            particles->Update(dt);
    }
    void Clear() override
    {
        if (cParticleManager* particles = Particles())
            particles->Clear();
    }
    void DrawLayer(const mat4& view, int layer) override
    {
        if (cParticleManager* particles = Particles())
            particles->DrawLayer(view, layer);
    }
    void DrawStars() override
    {
        if (cParticleManager* particles = Particles())
            particles->DrawLayer(mat4(), -1);
    }

private:
    // Looked up again on every call, so no pointer is kept that could outlive the manager; null
    // turns the call into nothing.
    static cParticleManager* Particles()
    {
        return g_middle ? g_middle->GetParticleManager() : nullptr;
    }
};

cApplicationParticles g_applicationParticles;
}  // namespace

// Points at a static object, so it must never be deleted.
cSceneParticles* g_sceneParticles = &g_applicationParticles;
