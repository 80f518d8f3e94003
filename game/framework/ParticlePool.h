#pragma once
// The fixed pool and emitter list of a particle system, and the update that both particle
// kinds share: emitters are scheduled, then the pool is scanned once, advancing live slots
// and filling free ones from the pending emitters in turn.

#include "game/framework/ParticleBuffer.h"
#include "game/framework/ParticleEmitter.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

template <class ParticleT, class Emitter>
class cParticlePool : public cParticleBuffer
{
public:
    explicit cParticlePool(int32_t poolSize)
        : cParticleBuffer(poolSize), m_pool(static_cast<size_t>(poolSize > 0 ? poolSize : 0))
    {
        m_pending.reserve(8);
    }

    // Takes ownership; the answer is the emitter's index in the list.
    int32_t AddEmitter(Emitter* emitter)
    {
        m_emitters.emplace_back(emitter);
        return static_cast<int32_t>(m_emitters.size()) - 1;
    }
    // The emitter the handle names while it is still in the list, else null.
    Emitter* FindEmitter(cEmitterHandle handle) const
    {
        if (handle.IsNull())
            return nullptr;
        for (const std::unique_ptr<Emitter>& emitter : m_emitters)
            if (emitter->serial == handle.serial)
                return emitter.get();
        return nullptr;
    }
    // Deletes the emitters and kills every particle; the last quads stay until the next update.
    void Clear()
    {
        m_emitters.clear();
        for (ParticleT& particle : m_pool)
            particle.life = 0.0f;
        m_highWater = 0;
    }

    int32_t GetHighWater() const { return m_highWater; }
    int32_t GetPoolSize() const { return static_cast<int32_t>(m_pool.size()); }
    const ParticleT& GetParticle(int32_t index) const { return m_pool[static_cast<size_t>(index)]; }
    ParticleT& GetParticle(int32_t index) { return m_pool[static_cast<size_t>(index)]; }
    int32_t GetEmitterCount() const { return static_cast<int32_t>(m_emitters.size()); }
    Emitter* GetEmitter(int32_t index) const { return m_emitters[static_cast<size_t>(index)].get(); }

protected:
    // One update; advance(particle, dt, vertices) runs for each live slot after its life
    // dropped by dt and writes its quad's six vertices.
    template <class Advance>
    void RunUpdate(float dt, Advance&& advance)
    {
        ScheduleEmitters(dt);
        cBatchVertex* out = m_vertices.get();
        const int32_t previousHighWater = m_highWater;
        int32_t highWater = 0;
        size_t next = 0;
        const int32_t size = static_cast<int32_t>(m_pool.size());
        for (int32_t i = 0; i < size; ++i)
        {
            ParticleT& particle = m_pool[static_cast<size_t>(i)];
            if (particle.life > 0.0f)
            {
                particle.life -= dt;
                advance(particle, dt, out);
                out += 6;
                highWater = i;
            }
            else if (!m_pending.empty())
            {
                if (next >= m_pending.size())
                    next = 0;
                Emitter* emitter = m_pending[next];
                emitter->Spawn(particle);
                if (emitter->due > 0)
                    ++next;
                else
                    m_pending.erase(m_pending.begin() + static_cast<std::ptrdiff_t>(next));
                highWater = i;
            }
            else if (i >= previousHighWater)
            {
                break;
            }
        }
        m_highWater = highWater;
        m_quadCount = static_cast<int32_t>((out - m_vertices.get()) / 6);
    }

private:
    // Drops finished emitters and sets how many particles each of the others is due now.
    void ScheduleEmitters(float dt)
    {
        m_pending.clear();
        for (size_t i = 0; i < m_emitters.size();)
        {
            Emitter& emitter = *m_emitters[i];
            const bool finished = (emitter.flags & EMIT_FINISHED) != 0;
            if (finished && (!(emitter.flags & EMIT_KEEP_UNTIL_EMPTY) || emitter.KeptCount() == 0))
            {
                m_emitters.erase(m_emitters.begin() + static_cast<std::ptrdiff_t>(i));
                continue;
            }
            if (finished || emitter.interval == 0.0f)
            {
                emitter.due = 0;
            }
            else if (emitter.flags & EMIT_BURST)
            {
                // Single precision: a burst of 15 yields 14.
                if (emitter.due == 0)
                    emitter.due = static_cast<int32_t>(1.0f / emitter.interval);
            }
            else
            {
                emitter.due = static_cast<int32_t>((emitter.accumulator + dt) / emitter.interval);
                emitter.accumulator =
                    emitter.accumulator + dt - static_cast<float>(emitter.due) * emitter.interval;
            }
            if (emitter.due > 0)
                m_pending.push_back(&emitter);
            ++i;
        }
    }

    int32_t m_highWater = 0;
    std::vector<std::unique_ptr<Emitter>> m_emitters;
    std::vector<ParticleT> m_pool;
    // The ring of emitters still due in this update; kept to avoid allocating per update.
    std::vector<Emitter*> m_pending;
};
