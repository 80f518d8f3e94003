#pragma once
// A game object that walks: it follows the path finder's waypoints one straight segment at a
// time, plays walking animations chosen by direction, keeps a target and one of its places,
// walks out of blocked cells and can leave a fading trail of its own frame.

#include "game/framework/SpriteAnim.h"
#include "game/scene/GameObject.h"
#include "game/scene/LinearTweenVec2.h"
#include "game/scene/PathGrid.h"

#include <string>
#include <vector>

class cMan;

// The data of OBJMSG_ARRIVED, WEVT_MAN_ARRIVED and WEVT_MAN_RETARGET.
struct ManTargetEvent
{
    cMan* man = nullptr;
    cObject* target = nullptr;
    int32_t part = 0;
};

// A fading copy of a frame.
struct Footprint
{
    vgk::cTexture* texture = nullptr;
    vec2 uv[4];
    vec2 corners[4];
    float life = 0.7f;
};

// States of the walk; derived classes add their own numbers.
enum eManState
{
    MAN_IDLE = -1,
    MAN_WALKING = 2,
    MAN_HALTED = 3,
};

class cMan : public cGameObject
{
public:
    explicit cMan(cBaseWidget* owner);
    ~cMan() override;

    void Update() override;
    void Render() override;
    int32_t OnMessage(int32_t message, intptr_t data) override;
    int32_t GetTypeId() const override { return OBJ_MAN; }
    bool IsKindOf(int32_t type) const override { return type == OBJ_MAN || cGameObject::IsKindOf(type); }

    // Added after the last operation of cGameObject, in this order.
    virtual void RenderFootprints();
    virtual void StartMove();
    virtual void FollowPath(const std::vector<vec2>& path, cObject* target, int32_t part);
    virtual void SetTarget(cObject* target, int32_t part);
    virtual void GoToWaypoint(int32_t index);
    virtual void NextWaypoint();
    virtual vec2 GetHeading();
    virtual void PlayDirectedAnimation(const std::string& name, const vec2& direction, int mode);
    virtual void UpdateDirectedAnimation(const vec2& direction, int mode);
    virtual void SetFootprints(bool on);
    virtual void AddFootprint();
    virtual void CheckStuck();
    virtual void CheckAhead();
    virtual bool IsFree();
    // What the order cost comes back when the unit does not carry it out.
    virtual void RefundPrice();

    // The order the dispatcher paid for: the target's job then, and the price, cleared when
    // the work starts.
    void SetOrder(eJob job, const cResources& price)
    {
        m_orderJob = job;
        m_orderPrice = price;
    }
    eJob GetOrderJob() const { return m_orderJob; }
    const cResources& GetOrderPrice() const { return m_orderPrice; }
    cObject* GetTarget() const { return m_target; }
    int32_t GetTargetPart() const { return m_targetPart; }
    const std::vector<vec2>& GetPath() const { return m_path; }
    int32_t GetWaypoint() const { return m_waypoint; }
    const LinearTweenVec2& GetMove() const { return m_move; }
    const std::vector<Footprint>& GetTrail() const { return m_trail; }
    bool IsRerouting() const { return m_reroute; }
    void SetDirectionCount(int32_t count) { m_directionCount = count; }

protected:
    // Sets the move's duration from its ends at its speed; a tiny one arrives at once.
    void RestartMove();
    // The level's sector of the direction among the direction count.
    int32_t DirectionSectorOf(const vec2& direction) const;
    // Whether the cell lies in the footprint of the target.
    bool IsInTargetFootprint(const GridCell& cell) const;
    // Delivered to the screen at once, not posted.
    void ReportToScreen(int event, cObject* target, int32_t part);
    // The job this kind of unit does at its targets; none for a unit that takes no orders.
    virtual eJob GetOwnJob() const { return JOB_NONE; }
    // The target still needs the job the order paid for (a unit sent without an order, its
    // own kind's): asked on the arrival and at every step of the work.
    bool IsOwnJob(cObject* target) const;

    std::vector<vec2> m_path;
    int32_t m_waypoint = 0;
    LinearTweenVec2 m_move;
    std::string m_animationBase;
    int32_t m_directionCount = 4;
    cObject* m_target = nullptr;
    int32_t m_targetPart = 0;
    bool m_trailOn = false;
    int32_t m_trailCounter = 0;
    std::vector<Footprint> m_trail;
    int32_t m_stuckCounter = 5;
    bool m_reroute = false;
    int32_t m_aheadCounter = 5;
    cResources m_orderPrice;
    eJob m_orderJob = JOB_NONE;
    cSpriteAnim m_shadow;
};
