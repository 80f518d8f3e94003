#pragma once
// The real played level over the real application with an active profile, test sprites of
// known sizes, and a stand-in barrier that clears after its work like the real ones: it
// blocks its cell, costs food and opens the way when it is cleared.

#include "engine/files/Image.h"
#include "engine/gui/Console.h"
#include "engine/gui/LocaleTable.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureRegistry.h"
#include "game/framework/Achievements.h"
#include "game/framework/Player.h"
#include "game/framework/SpriteInfo.h"
#include "game/framework/tests/AppFixture.h"
#include "game/rules/VamirWidget.h"
#include "game/scene/FloatingTextList.h"
#include "game/scene/ObjectTypes.h"
#include "game/world/Barrier.h"
#include "game/world/Base.h"
#include "game/world/Build.h"
#include "game/world/GameEvents.h"
#include "game/world/Person.h"
#include "game/world/Worker.h"

#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

constexpr int32_t kBarrierActive = 2;
constexpr int32_t kBarrierCleared = 1;

// A barrier that never burns: the dispatcher asks every barrier whether it does.
class cTestBarrier : public cBarrier
{
public:
    explicit cTestBarrier(cBaseWidget* owner) : cBarrier(owner) {}

    void Init(const std::string& typeName) override
    {
        cGameObject::Init(typeName);
        AddAnimation("0", "tree00");
        SwitchAnimation("0");
        SetWorkTime(6.0f);
        SetState(kBarrierActive);
    }
    int32_t CheckOrder() override { return code ? *code : cGameObject::CheckOrder(); }
    cResources GetPrice() override
    {
        cResources price(4);
        price.amounts[RES_FOOD] = 20;
        return price;
    }
    int32_t OnStateChange(int32_t, int32_t newState) override
    {
        if (newState == kBarrierCleared)
        {
            MarkCells(false);
            GetOwner()->PostEvent(WEVT_PATHS_CHANGED, reinterpret_cast<intptr_t>(this));
        }
        return 0;
    }

    std::optional<int32_t> code;
};

// The level with the stand-in barrier in its factory, unless the real ones are asked for.
class cRulesLevel : public cVamirWidget
{
public:
    cObject* CreateObject(int type, int id) override
    {
        if (type != OBJ_BARRIER || !standInBarriers)
            return cVamirWidget::CreateObject(type, id);
        cObject* barrier = new cTestBarrier(this);
        AddObject(barrier, id);
        return barrier;
    }
    void PostEvent(int event, intptr_t param) override
    {
        posted.push_back({event, param});
        cVamirWidget::PostEvent(event, param);
    }
    int OnGameEvent(int event, intptr_t data) override
    {
        handled.push_back({event, data});
        return cVamirWidget::OnGameEvent(event, data);
    }
    // The screen has no hint style in the tests, so the hints are noted here.
    void ShowObjectHint(cGameObject* object, const std::string& text, float delay) override
    {
        hints.push_back(text);
        cVamirWidget::ShowObjectHint(object, text, delay);
    }
    bool HasResources(const cResources& amounts) const override
    {
        ++stockAsked;
        return cVamirWidget::HasResources(amounts);
    }
    const std::vector<PostedWidgetEvent>& Pending() const { return m_posted; }
    const std::list<FloatingText>& FloatingTexts() const { return m_floatingTexts->GetTexts(); }
    void SetFlags(int32_t flags) { m_flags = flags; }

    bool standInBarriers = true;
    mutable int stockAsked = 0;
    std::vector<PostedWidgetEvent> posted;
    std::vector<PostedWidgetEvent> handled;
    std::vector<std::string> hints;
};

class RulesTest : public AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        app->cMiddle::Init();
        RegisterAchievements(*app);
        app->Logon("");
        m_texture = std::make_shared<vgk::cTexture>("rules_test", cImage());
        g_textureRegistry["rules_test"] = m_texture;
        AddSprite("base0", 160, 96);
        AddSprite("tree00", 32, 32);
        for (const char* base : {"run", "bag", "pick", "gather", "repair", "wood", "srepair", "walk", "tap"})
            for (int i = 0; i < 8; ++i)
                AddSprite(std::string("worker_") + base + std::to_string(i), 16, 24, 4);
        for (const char* name : {"wait0", "wait0a", "wait0b", "sit0", "sit0a", "sit0b"})
            AddSprite(std::string("worker_") + name, 16, 24, 4);
        for (const char* name : {"idle0", "idle1", "idle2", "run0", "run1", "run2", "run3"})
            AddSprite(std::string("man_") + name, 16, 24, 2);
        (*gLocaleTable)["NeedMore"] = "Need more";
        (*gLocaleTable)["PathIsBlocked"] = "Blocked";
        (*gLocaleTable)["TaskRemain"] = "%i left";
        (*gLocaleTable)["TaskDone"] = "Done";
        level = new cRulesLevel();
        OpenGrid();
        g_middle->SetSeed(1);
    }
    void TearDown() override
    {
        g_spriteInfoMap.clear();
        g_textureRegistry.clear();
        m_texture.reset();
        AppTest::TearDown();
    }

    void AddSprite(const std::string& name, float w, float h, int frames = 1)
    {
        AddAnchoredSprite(name, w, h, w / 2.0f, h / 2.0f, frames);
    }
    // A sprite whose position point lies (dx, dy) from its lower left corner, as the data
    // set's figures stand on their feet.
    void AddAnchoredSprite(const std::string& name, float w, float h, float dx, float dy, int frames = 1)
    {
        std::vector<cTextureInfoExNode> nodes(static_cast<size_t>(frames));
        for (cTextureInfoExNode& node : nodes)
            node = cTextureInfoExNode{dx, dy, 0.0f, 0.0f, 1.0f, 1.0f, w, h};
        cTextureInfoEx* sprite = cTextureInfoEx::Create(name);
        sprite->SetFrames(10.0f, nodes.data(), frames);
        sprite->SetTexture(m_texture.get());
    }

    void OpenGrid()
    {
        for (int c = 0; c < 32; ++c)
            for (int r = 0; r < 24; ++r)
                level->SetCellKind(c, r, 0);
    }
    // A wall down column 16, but for the cell at row 12 where a barrier may stand.
    void BuildWall()
    {
        for (int r = 0; r < 24; ++r)
            if (r != 12)
                level->SetCellKind(16, r, -1);
    }

    template <typename T = cGameObject>
    T* Make(int type, const std::string& kind, const vec2& position)
    {
        cObject* object = level->CreateObject(type, 0);
        object->SetPosition(position);
        object->Init(kind);
        return static_cast<T*>(object);
    }

    // The base with its entrance node right of its footprint, where routes to it begin.
    cBase* MakeBase(const vec2& position)
    {
        auto* base = Make<cBase>(OBJ_BASE, "", position);
        cObject* node = Make<cObject>(OBJ_NODE, "", {position.x + 96.0f, position.y});
        node->SetData(base->GetId());
        return base;
    }

    // A burger bar named "burger0"; its tag is "<highest level>;<starting level>".
    cBuild* MakeBurger(const std::string& tag, const vec2& position)
    {
        cObject* burger = level->CreateObject(OBJ_BUILD, 0);
        burger->SetTag(tag);
        burger->SetPosition(position);
        burger->Init("burger");
        burger->SetName("burger0");
        return static_cast<cBuild*>(burger);
    }

    // The scene as the record of the level index, made current and played from its start.
    void StoreAndPlay(const std::string& name, int index = 1)
    {
        level->SetLevelName(name);
        Player()->currentLevel = index;
        level->SaveLevel(*g_middle->GetLevelBuffer(index), 100);
        ASSERT_TRUE(level->ReloadLevel());
        level->SetMode(MODE_GAME);
    }
    void Steps(int count)
    {
        for (int i = 0; i < count; ++i)
            level->Step();
    }

    template <typename T = cGameObject>
    std::vector<T*> All(int type)
    {
        std::vector<cObject*> found;
        level->FindObjectsOfType(found, type, -1);
        std::vector<T*> typed;
        for (cObject* object : found)
            typed.push_back(static_cast<T*>(object));
        return typed;
    }

    static cResources Amounts(int food, int wood, int money, int gas)
    {
        cResources amounts(4);
        amounts.amounts = {food, wood, money, gas};
        return amounts;
    }
    void SetStock(int food, int wood = 0, int money = 0, int gas = 0)
    {
        level->GetStock().amounts = {food, wood, money, gas};
    }
    static cPlayer* Player() { return g_tolvar->GetPlayer(); }

    int CountLog(const std::string& text) const
    {
        int count = 0;
        for (const std::string& line : g_game->GetConsole()->GetLines())
            if (line.find(text) != std::string::npos)
                ++count;
        return count;
    }

    cRulesLevel* level = nullptr;

private:
    std::shared_ptr<vgk::cTexture> m_texture;
};
