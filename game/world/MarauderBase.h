#pragma once
// The marauder spawner: every few seconds of unpaused play it sends a new marauder to a random
// raidable building it can reach. The data is the interval in whole seconds (0 or negative:
// never); a name limits the raids to buildings of exactly that name.

#include "game/world/EditorBox.h"

class cMarauderBase : public cEditorBox
{
public:
    explicit cMarauderBase(cBaseWidget* owner) : cEditorBox(owner, "MAR") {}

    // The raiders it sends come during play: their pictures are wanted with the level's.
    void Init(const std::string& typeName) override;
    void Update() override;
    int32_t GetTypeId() const override { return OBJ_MARAUDER_BASE; }
    bool IsKindOf(int32_t type) const override
    {
        return type == OBJ_MARAUDER_BASE || cGameObject::IsKindOf(type);
    }
    int32_t HitTest(const vec2&) override { return 0; }

    float GetSpawnTimer() const { return m_spawnTimer; }

private:
    void Spawn();

    float m_spawnTimer = 0.0f;
};
