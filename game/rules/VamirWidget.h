#pragma once
// The played level, the screen "level": it makes the world objects, turns clicks into orders
// for the nearest free unit, counts the goals, pays and earns, runs the level clock and ends
// the level with a rating, a score and the player's record. One instance, g_vamirWidget.

#include "game/framework/EscapeWF.h"
#include "engine/audio/AmbienceBed.h"
#include "engine/base/LinearTween.h"
#include "game/framework/LevelScreen.h"
#include "game/rules/LevelBonuses.h"
#include "game/rules/LevelScript.h"
#include "game/rules/Lightning.h"
#include "game/rules/TaskList.h"
#include "game/rules/TimeRating.h"
#include "game/rules/Training.h"
#include "game/world/WorldLevel.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class cBuild;
class cItem;
class cPlayerLevel;
class cTrainingWF;
class cWanderingSpriteList;

class cVamirWidget : public cWorldLevel,
                     public cEscapeLevel,
                     public cHudLevel,
                     public cResultsLevel
{
public:
    cVamirWidget();
    ~cVamirWidget() override;

    void Step() override;
    void Activate() override;
    void Deactivate() override;
    // The screen base's, also for the escape and game-over windows.
    int SetMode(int mode) override;
    void SetLevelName(const std::string& name) override;
    // False, loading nothing, when the profile's level is missing or empty: played, it could
    // never end.
    bool ReloadLevel() override;
    // A damaged record is not played: cleared, and the player is told on the map.
    bool CanStartLoadedLevel() override;
    void StartLevel() override;
    void ClearLevel() override;
    void OnDrawLayer(cBatch* batch, int layer) override;
    void StepGame() override;
    int OnGameEvent(int event, intptr_t data) override;
    int OnModeEntered() override;
    int OnObjectClicked(cObject* object) override;
    vec2 GetCellSize() const override;
    bool FindPathToObject(cMan* unit, cObject* target, int32_t part) override;
    void ResizeGrid() override;
    bool PayResources(const cResources& amounts) override;
    void AddResources(const cResources& amounts) override;
    // RunOrder's test mode: what a click on that part of the target would answer now.
    int32_t TestOrder(cGameObject* target, int32_t part) override;
    bool CanGiveOrder(cGameObject* target, int32_t part, bool showHint) override;
    void ProcessOrders() override;
    void RefreshRefusal(cGameObject* target) override;
    void ClearGoals() override;

    // Added after the last operation of cLevelWidget.
    int GetTimeRating() const override;
    float GetElapsedTime() const override;
    int GetScore() const override;
    virtual int GetFreedUnitCount() const;
    int GetRepairedCount() const override;
    int GetTotalIncome() const override;

    // Mode 1 rechecks the unreachable objects, 2 the reachable ones, 3 all.
    void UpdateReachability(int mode);

    // The world objects' view of the level.
    cBase* GetBase() override { return m_base; }
    void SetBase(cBase* base) override { m_base = base; }
    cStation* GetPoliceStation() override { return m_policeStation; }
    cStation* GetFireStation() override { return m_fireStation; }
    cStation* GetHospital() override { return m_hospital; }
    cVehicle* GetVehicle(eJob job) override;
    void SetVehicle(eJob job, cVehicle* vehicle) override { m_vehicles[job] = vehicle; }
    cTrain* GetTrain() override { return m_train; }
    void SetTrain(cTrain* train) override { m_train = train; }
    cGameObject* GetDynamiteBarrier() override { return m_dynamiteBarrier; }
    bool HasFasterWorkers() override { return m_bonuses.IsRunning(BONUS_FAST_PEOPLE); }
    bool IsBonusRunning(int32_t kind) override { return m_bonuses.IsRunning(kind); }
    cGameObject* FindNearestMarauderBase(cMan* unit) override;
    void CountRepairedBuilding() override { ++m_repairedCount; }
    void CountOccupation() override { --m_occupations; }
    void SetPersonPutToWork() override { m_personPutToWork = true; }
    int32_t ChangeBarrierCount(int32_t counter, int32_t delta) override;
    void LowerFireAllowance() override { --m_barrierFiresAllowed; }
    int32_t AddFreeChips(int32_t change) override { return m_freeChips += change; }
    int32_t AddFreeRabbits(int32_t change) override { return m_freeRabbits += change; }

    // Fire, barriers and bases over the whole level.
    virtual void SpreadFire(bool heatBuildings);
    void SwitchBarriers(const std::string& name, bool on) override;
    // Bonuses: started by a taken item, stopped by the tick when their time is used up.
    void StartBonus(int32_t index, cItem* item) override;
    virtual void StopBonus(int index);
    static void ShowBonusSlot(float seconds, const std::string& kind);
    // Weather and the storm's lightning.
    virtual void SetWeather(const std::string& name);
    virtual void UpdateLightning();
    virtual void DrawLightning(cBatch* batch);
    // The scripted events of the level, the last part of every step.
    virtual void RunLevelScript();
    // The current tutorial step, null without one.
    cTraining* GetTraining() const { return m_training.get(); }
    void SetTraining(std::unique_ptr<cTraining> step) { m_training = std::move(step); }
    // The hint window's function; the level finds the one of window "training" itself.
    void SetTrainingWindow(cTrainingWF* window) { m_trainingWindow = window; }

    // The windows' view of the level.
    std::string GetLevelName() const override { return m_levelName; }
    int GetTrainingState() const override;
    // The HUD's top bar and goal panels and the shown tutorial arrow: an object's popup is not
    // drawn under them.
    void GetHintKeepClear(std::vector<rect>& areas) const override;
    int GetResource(int kind) const override;
    float GetTimeLimit() const override { return m_timeLimit; }
    float GetProductionTimer() const override { return m_incomePhase; }
    int GetGoalCount() const override { return static_cast<int>(m_tasks.GetCount()); }
    std::string GetGoalIcon(int index) const override;
    std::string GetGoalTextKey(int index) const override;
    std::pair<std::string, std::string> GetGoalTexts(int index) const override;
    // The end of the level keeps the hover off for good.
    void SetHoverBlocked(bool blocked) override;

    cTaskList& GetTasks() { return m_tasks; }
    const std::string& GetLoseText() const { return m_loseText; }
    void SetLoseText(const std::string& text) { m_loseText = text; }
    void SetTimeLimit(float seconds) { m_timeLimit = seconds; }
    void SetDynamiteBarrier(cGameObject* barrier) override { m_dynamiteBarrier = barrier; }
    void SetDynamiteTaken() override { m_dynamiteTaken = true; }
    float GetBonusTimer(int kind) const { return m_bonuses.GetTimer(kind); }
    const cLightning& GetLightning() const { return m_lightning; }
    const cLevelScript& GetScript() const { return m_script; }
    const std::string& GetAmbienceName() const { return m_ambienceName; }
    vgk::cSound* GetAmbienceLoop() const { return m_ambienceLoop; }
    const std::string& GetMusicName() const { return m_musicName; }
    bool HasLevelEnded() const { return m_levelEnded; }
    // The person a slot button's click would send: one waiting in the base, else one on the
    // way back to it; null when none is.
    cMan* FindPersonForSlot();
    // The person a press on the building's slot button (part 2 or 3) sends, null when the
    // press sends none: the button is not live, a person is already on the way to that slot,
    // or nobody is free. The game's press and a player's choice both ask it.
    cMan* FindPersonForSlotButton(cBuild* building, int32_t part);
    // How many clicks gave an order so far: a queued order, a person sent to a slot, a vehicle
    // called.
    int GetOrdersGiven() const { return m_ordersGiven; }

private:
    cLevelStations GetStationSlots() override { return {m_policeStation, m_fireStation, m_hospital}; }
    // The first building of that type over all layers; null without one.
    cBuild* FindFirstBuilding(int type);
    // A posted object among the level's objects; null for 0 and for one gone since.
    cObject* FindPostedObject(intptr_t handle) const;
    // Event handlers of OnGameEvent.
    // The right button: every order and every walk to one is called off.
    void CancelOrders();
    void RecountTasks(int type);
    void OnTaskDone(int index);
    void EndLevel();
    void RecordWin(cPlayerLevel& record, eTimeRating rating);
    void AwardLevelAchievements(eTimeRating rating);
    void OnPathsChanged(cObject* opener);
    void OnBarrierChanged();
    void OnUnitArrived(cGameObject* object, cMan* unit);
    void OnTimeWarning(int kind);
    // A vehicle's job is over: what it stood over becomes its cargo and it flies or sails home.
    void OnVehicleHome(eJob job);
    // The terminal is free again and the next train is timed.
    void OnTrainLeft();

    // Parts of StartLevel.
    void PlaceStartingPersons(cBase* base, const std::vector<cObject*>& persons);
    void PlaceUnitsInStation(const std::vector<cObject*>& units, cObject* station);
    void LinkItems(const std::vector<cObject*>& items);
    void OccupyRaidedBuildings(const std::vector<cObject*>& marauders,
                               const std::vector<cObject*>& buildings);
    // The helicopter waits at its heliport, the boat at its seaport, the train learns its track.
    void PlaceVehicles();

    // Parts of the click and the dispatch.
    // A waiting person or a boat item: the helicopter or the boat is called at once.
    // The one procedure of an order: its code now (the target's own check, then the stock for
    // its price, cLevelWidget::TestOrder) and, when told to carry it out and allowed,
    // CarryOutOrder. A press on an intact building's slot button is its slot's order instead.
    // The click, the player's question and the dispatcher's test all ask it.
    int32_t RunOrder(cGameObject* target, int32_t part, bool carryOut);
    // An order its test allowed, paid and done: the vehicle called or the unit sent (without a
    // unit, or without its way, ORDER_BUSY: the order waits unpaid).
    int32_t CarryOutOrder(cGameObject* target, int32_t part, cMan* unit);
    // The press lands on an intact building's slot button (part 2 or 3).
    static bool IsSlotPress(cGameObject* target, int32_t part);
    // A slot's order: the person FindPersonForSlotButton names, sent there at once when told to
    // carry it out (ORDER_BUSY without a way); ORDER_NO_PERSON_IN_BASE for a live button with
    // nobody to send, ORDER_NOTHING_TO_DO for any other press that sends none.
    int32_t RunSlotOrder(cBuild* building, int32_t part, bool carryOut);
    // Takes the order's price from the stock and floats it, in red, over the target.
    void PayOrder(cGameObject& target, const cResources& price);
    // RunOrder's test of a queued order, its own mark on the target not counted as a rival's
    // booking.
    int32_t TestQueuedOrder(const cOrder& order);
    // The refusal's hint for the code, or the end of an old one when it is allowed.
    void AnswerClick(cGameObject* target, int32_t code);
    // A shortfall's text also names what of it the workers carry to the base: the stock
    // counts a cut tree's wood only once it is there.
    std::string RefusalText(int32_t code, cGameObject* target);
    // Of the missing kinds, what the workers carry.
    cResources CargoOnTheWay(const cResources& missing);
    // The popup saying why the order was refused; code is the OrderStatus it stands for.
    void ShowRefusal(cGameObject* target, const std::string& text, int32_t code);
    int UnitKindFor(cGameObject* target) const;
    // The counting side neighbour of the target's cell nearest to where the unit should stand;
    // false when none counts.
    bool FindApproachPoint(cGameObject* target, const std::vector<vec2>& points, vec2& out);
    // The unit's own cell, or where that is closed, the open cell beside it nearest to it.
    GridCell WalkableCellOf(cObject* unit) const;

    // What the level leaves running when its clock stops: the tick's own part.
    void StepClock();
    // Half the income again of the buildings a running production bonus names.
    void PayProductionBonus(const bool running[3]);
    // The ambience sample every 35 s of steps.
    void StepAmbience();
    void StopAmbienceLoop();
    void StepTrain();
    // The scenario row of the level name, or the defaults without one.
    void ApplyScenario(const std::string& name);
    // The level end waits while a talk or a cutscene pauses the level.
    void DeliverPendingEnd();
    // The tutorial's part of the tick; a key or a click in the hint's frame ends a modal hint.
    void FindTrainingWindow();
    void StepTraining();
    bool IsModalHintShown() const;
    void CloseModalHint();
    // True when the press fell on a shown modal hint's frame: it closes the hint once that takes answers.
    bool CloseModalHintAtCursor();

    cTaskList m_tasks;
    std::string m_loseText;
    cBase* m_base = nullptr;
    cStation* m_hospital = nullptr;
    cGameObject* m_dynamiteBarrier = nullptr;
    cStation* m_policeStation = nullptr;
    cStation* m_fireStation = nullptr;
    // The boat and the helicopter by their jobs.
    std::map<eJob, cVehicle*> m_vehicles;
    cTrain* m_train = nullptr;
    // Each departing train takes the cargo; the timer runs to the next departure.
    LinearTween m_trainTimer;
    float m_trainInterval = 0.0f;
    cResources m_trainCargo;
    std::unique_ptr<cWanderingSpriteList> m_wanderingSprites;
    float m_clock = 0.0f;
    float m_timeLimit = 0.0f;
    float m_incomePhase = 0.0f;
    bool m_timeWarningSent = false;
    bool m_overTime = false;
    cLevelBonuses m_bonuses;
    cLightning m_lightning;
    cLevelScript m_script;
    std::string m_ambienceName;
    LinearTween m_ambienceTimer;
    // The ambience sample: it starts with the level and each play of the timer takes it on.
    vgk::cAmbienceBed m_ambienceBed;
    // The rain's or the storm's loop, or null.
    vgk::cSound* m_ambienceLoop = nullptr;
    std::string m_musicName;
    int32_t m_freedUnits = 0;
    int32_t m_repairedCount = 0;
    int32_t m_totalIncome = 0;
    int m_incomeSoundTake = 0;
    float m_medicTimer = 360.0f;
    int32_t m_occupations = 0;
    bool m_dynamiteTaken = false;
    // Barrier fires still allowed by the level's award for few fires (its row's amount).
    int32_t m_barrierFiresAllowed = 0;
    bool m_personPutToWork = false;
    int32_t m_barrierCounts[3] = {0, 0, 0};
    int32_t m_freeChips = 0;
    int32_t m_freeRabbits = 0;
    // Separate from the pause: a level end that comes during a talk waits for its end.
    bool m_levelEnded = false;
    int m_ordersGiven = 0;
    bool m_levelEndPending = false;
    std::unique_ptr<cTraining> m_training;
    cTrainingWF* m_trainingWindow = nullptr;
    LinearTween m_trainingTimeout;
    // A level that could not be loaded: the next step goes back to the map.
    bool m_returnToMap = false;
};
