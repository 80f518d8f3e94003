#pragma once
// The level map, the screen "map": the islands with one point per level, the road through the
// opened ones, ruins over the land not won yet, sun rays, clouds, the sea's sound, and the two
// collection awards on every visit.

#include "engine/audio/AmbienceBed.h"
#include "game/scene/MapBaseWidget.h"

class cMapWidget : public cMapBaseWidget
{
public:
    cMapWidget();

    void Activate() override;
    void Deactivate() override;
    void SetLevelName(const std::string& name) override;
    void StartLevel() override;
    cObject* CreateObject(int type, int id) override;
    void StepGame() override;
    int OnEditorCommand(int tool, const std::string& command, int value) override;

    float GetAmbientTimer() const { return m_ambientTimer; }

protected:
    // A point's hint stays off that point and, where it can, off the other points' medals.
    void GetHintAvoid(const cHintPopup& popup, std::vector<rect>& own, std::vector<rect>& neighbours) override;

private:
    // "achieve_bronze" when every level has a medal, then "achieve_gold" when every one is gold.
    void AwardCollections();
    void FillPalette(const std::string& page);

    float m_ambientTimer = 0.0f;
    vgk::cAmbienceBed m_sea;
};
