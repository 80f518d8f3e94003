#pragma once
// A generated level loaded into the real played level over the real application, so that a
// check asks the level's own objects for their prices, products and reach instead of
// restating the rules.

#include <cstdint>
#include <string>
#include <vector>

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

    // The record at path, with its scenario's stock and goals; false with the reason when it
    // cannot be read or is not whole.
    bool Load(const std::string& path, std::string& error);
    bool Load(cByteBuffer& record, std::string& error);

    cVamirWidget& Level() { return *m_level; }
    // The loaded objects of exactly that type, or all of them for -1.
    std::vector<cObject*> Objects(int32_t type = -1);
    cObject* Find(int32_t id);

private:
    std::string m_root;
    cGame* m_game = nullptr;
    cTolvar* m_app = nullptr;
    cVamirWidget* m_level = nullptr;
};
