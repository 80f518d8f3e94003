#pragma once
// The small particle effect a scene object carries (fire, smoke, fog, foam, star tails ...),
// made from a preset named by a text: a name, optionally "=" and a parameter. It holds at
// most two systems with one emitter each; the owner positions, updates and draws it.

#include "engine/base/MathTypes.h"

#include <memory>
#include <string>

class cBatch;
class cFrameParticleSystem;
class cParticleSystem;
struct cParticleEmitter;
struct cParticlePreset;

class cParticleEffect
{
public:
    cParticleEffect();
    cParticleEffect(const cParticleEffect&) = delete;
    cParticleEffect& operator=(const cParticleEffect&) = delete;
    ~cParticleEffect();

    // Replaces whatever the effect held; a text no preset takes leaves it empty.
    void Create(cBatch* batch, const std::string& text);
    void Clear();
    // Both systems into their batch, the smoke under the flames, turned by the matrix.
    void Draw(const mat4& matrix);
    // Both systems by dt: the generic one, then the atlas.
    void Update(float dt);
    void SetPosition(const vec2& point);
    // The first emitter sends its particles within 1/16 of a half turn of the direction.
    void SetDirection(const vec2& direction, float speed);
    // Switches both emitters on from their preset rates, or off (particles in flight stay).
    void SetEmitting(bool on);
    // Both emitters off and the first system's particles gone at once: a fire put out stops
    // showing its flames over what it burnt, while its smoke drifts away.
    void Douse();
    // The first emitter off and its particles gone, the second on: what burnt down smokes on
    // without flames.
    void Smoulder();
    // The box around the live particles of the first emitter's system (a fire's flames, not
    // its smoke); false when none is alive.
    bool GetFirstSystemBounds(rect& out) const;
    // The point lies in that box: a burning thing is clicked on the flames a player sees.
    bool FlamesContain(const vec2& point) const;

    cParticleSystem* GetSystem() const { return m_system.get(); }
    cFrameParticleSystem* GetAtlas() const { return m_atlas.get(); }
    cParticleEmitter* GetFirstEmitter() const { return m_first; }
    cParticleEmitter* GetSecondEmitter() const { return m_second; }
    float GetFirstRate() const { return m_firstRate; }
    float GetSecondRate() const { return m_secondRate; }

private:
    // The first system's particles gone at once.
    void QuenchFirst();
    // The system of the preset's kind, with its one emitter, which is answered.
    cParticleEmitter* AddSystem(cBatch* batch, const cParticlePreset& preset);

    std::unique_ptr<cParticleSystem> m_system;
    std::unique_ptr<cFrameParticleSystem> m_atlas;
    // Owned by the system each was added to.
    cParticleEmitter* m_first = nullptr;
    const cParticleSystem* m_firstSystem = nullptr;
    cParticleEmitter* m_second = nullptr;
    float m_firstRate = 0.0f;
    float m_secondRate = 0.0f;
};
