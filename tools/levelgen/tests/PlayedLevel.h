#pragma once
// A generated level loaded into the real played level over the real application and started
// as the game starts it (raiders in their houses, units in their stations, items with their
// buildings), so that a check asks the level's own objects for their prices, products and
// reach instead of restating the rules. The objects' pictures have the data set's sizes.

#include "cmake/TempFolder.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vgk
{
class cTexture;
}

class cByteBuffer;
class cGame;
class cObject;
class cTolvar;
class cVamirWidget;

class cPlayedLevel
{
public:
    cPlayedLevel();
    ~cPlayedLevel();
    cPlayedLevel(const cPlayedLevel&) = delete;
    cPlayedLevel& operator=(const cPlayedLevel&) = delete;

    // The record at path, with its scenario's stock and goals, started; false with the reason
    // when it cannot be read or is not whole.
    bool Load(const std::string& path, std::string& error);
    bool Load(cByteBuffer& record, std::string& error);

    cVamirWidget& Level() { return *m_level; }
    // The loaded objects of exactly that type, or all of them for -1.
    std::vector<cObject*> Objects(int32_t type = -1);
    // A cell's walking cost as the record gives it, before the start marks what stands on it;
    // negative where no one walks and off the grid.
    float GroundCost(int32_t column, int32_t row) const;
    cObject* Find(int32_t id);

private:
    // The data set's world sprites, with their frames' sizes and offsets over a blank texture.
    void RegisterSprites();

    const cTempFolder m_folder{"levelgen-played"};
    const std::string m_root = m_folder.Path();
    std::shared_ptr<vgk::cTexture> m_texture;
    cGame* m_game = nullptr;
    cTolvar* m_app = nullptr;
    cVamirWidget* m_level = nullptr;
    std::vector<std::vector<float>> m_ground;  // by column, then row
};
