#pragma once
// The application object's framework base: profiles, achievements, level buffers, windows,
// screens by name, sprite lookups and drawing services. One instance (a cTolvar), reached
// through g_middle by every screen, window function and level object.

#include "engine/base/MathTypes.h"
#include "game/framework/SpriteInfoEx.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

class cBatch;
class cByteBuffer;
class cFilePath;
class cMessageBoxWF;
class cParticleManager;
class cPlayerBase;

namespace vgk
{
class cTexture;
class cWidget;
class cWindow;
class cWindowFunction;
}  // namespace vgk

struct cAchievementInfo
{
    std::string id;
    std::string descriptionKey;
    int32_t points = 0;
};

// First argument of ShowMessageBox: low byte the icon, second byte the buttons.
enum eMessageBoxFlags
{
    MB_ICON_ERROR = 0x01,
    MB_ICON_INFO = 0x02,
    MB_ICON_WARNING = 0x04,
    MB_ICON_QUESTION = 0x08,
    MB_BUTTONS_OK = 0x100,
    MB_BUTTONS_OKCANCEL = 0x200,
    MB_BUTTONS_YESNO = 0x400,
};

// What a message box shows for its flags; keepCaptions when the button bits name no set.
struct cMessageBoxLook
{
    std::string icon;
    std::string first;
    std::string second;
    bool keepCaptions = false;
};
cMessageBoxLook GetMessageBoxLook(int flags);

// The colour code put in front of a missing resource amount.
extern std::string g_shortfallColor;

class cMiddle
{
public:
    cMiddle();
    cMiddle(const cMiddle&) = delete;
    cMiddle& operator=(const cMiddle&) = delete;
    // The virtual operations below keep this slot order.
    virtual ~cMiddle();

    virtual int Init();
    // Both answer 0, or the cause (an errno value) of the first write that failed.
    virtual int Save();
    virtual int SaveProfiles();
    virtual void OnSplashEnd();
    virtual void OnLoadingComplete();
    virtual cPlayerBase* CreatePlayer(const std::string& id) = 0;
    virtual std::string NewPlayer(const std::string& name);
    // 0 deleted, 1 no active profile, 2 the active profile, 3 not a listed profile.
    virtual int DeletePlayer(const std::string& id);
    // 0, or the cause of a failed save of the current player, who then stays logged on.
    virtual int Logon(const std::string& id);
    // Empty for an id that is not of the form "plr" and digits.
    virtual std::string GetProfilePath(const std::string& id);
    virtual std::string FindPlayerId(const std::string& name);
    virtual vgk::cWindow* LoadWindow(const std::string& name, const std::string& layout,
                                     vgk::cWindowFunction* function);
    virtual void OpenWindow(const std::string& name, int openMode);
    virtual void CloseAllWindows();
    virtual void OnWindowHidden(const std::string& name);
    virtual int GetOpenMode();
    virtual void ShowMessageBox(int flags, const std::string& text, const std::string& command);
    virtual cBatch* GetBatch();
    virtual cSpriteInfoEx GetSpriteInfoEx(const std::string& name);
    virtual float GetSpriteDuration(const std::string& name);
    virtual void DrawTextCentered(const std::string& text, float x, float y);
    virtual void DrawWidescreenBars(cBatch* batch);
    virtual void AddAchievement(const std::string& id, const std::string& descriptionKey,
                                int32_t points);
    virtual unsigned GetAchievementCount();
    virtual unsigned FindAchievement(const std::string& id);
    virtual void PopupAchieve(const std::string& sprite, const std::string& titleKey);
    virtual void AddPlayerValueName(const std::string& name);
    virtual unsigned GetPlayerValueCount();
    virtual int GetResourceKindCount();
    virtual int GetLevelCount();
    virtual bool LoadLevelFiles();
    virtual void SaveLevelFiles();
    virtual void SaveMapFile();
    virtual void SaveAchieveFile();
    virtual void SaveMenuFile();
    virtual void SaveComicsFile();
    virtual unsigned MoveLevelUp(unsigned index);
    virtual unsigned MoveLevelDown(unsigned index);
    virtual void ClearLevelBuffer(unsigned index);
    virtual void ChangeScreen(const std::string& to, const std::string& from);
    virtual vgk::cWidget* GetCurrentWidget();
    virtual vec2 GetCursorGuiPos();
    virtual int GetVersion() = 0;
    virtual int GetLevelVersion() = 0;

    // seed = seed x 69069 + 1; min + (seed & 0x7FFF) mod (max - min + 1).
    int Random(int min, int max);

    // An error box with this text before the next window that opens, which follows once the
    // box is closed: the screen changes that come first would close a box shown at once. A
    // second notice before then is added below the first; an empty text withdraws them.
    void PostNotice(const std::string& text);
    const std::string& GetPendingNotice() const { return m_notice; }
    // The message box's command once the box has gone, with its result (0 Ok or Yes).
    void RunMessageBoxCommand(const std::string& command, int result);
    // The next free "plr%03i": ids that are listed or whose folder exists are skipped, so a
    // stale number never hands out a profile twice. The id is listed with an empty name.
    std::string AllocatePlayerId();
    // Reads "info.dat": the profile map, the next number and the stored active id. Whole
    // profiles on disk that it does not list (a save killed before the index) are listed too.
    // False when there was no index to read or it was damaged.
    bool ReadProfileIndex();
    void TakeInUnlistedProfiles();
    // The listed profile whose file was written last; empty when none has a file.
    std::string LastSavedProfile();
    // Removes the temporary files of saves killed before their rename, in the game's folders.
    void RemoveSaveLeftovers();
    // An installed window layout that could not be read or run, in a folder that the data set holds
    // (a test's stand-in data without that folder is not damaged); told at the start.
    void NoteDamagedData(const cFilePath& file);
    // Once at the start, in a box and on standard error: the installed data is damaged.
    void TellWhenDataIsDamaged();
    // A box at the start when the settings file could not be run and was kept beside.
    void TellOfDamagedSettings();
    // Once at the start, in a box and on standard error: the progress will not be kept, and why
    // (the settings or profile folder cannot be written, or the start's own saves failed).
    void TellWhenProgressCannotBeKept();
    // The cause (an errno value) of the last profile or settings write that failed in the
    // last Save, Logon or NewPlayer; 0 when they all went through.
    int GetSaveError() const { return m_saveError; }
    // The settings file's text from the current display form, volumes and locale.
    std::string FormatSettings() const;
    // While held (a screen is stepping), a screen change waits for the release: the screen
    // left would clear the scene its step is still walking. The last request wins.
    void HoldScreenChanges() { ++m_screenChangeHold; }
    void ReleaseScreenChanges();

    std::map<std::string, std::string>& GetProfiles() { return m_profiles; }
    cPlayerBase* GetActivePlayer() const { return m_player; }
    int32_t GetNextPlayerNumber() const { return m_nextPlayerNumber; }
    void SetNextPlayerNumber(int32_t number) { m_nextPlayerNumber = number; }
    const std::string& GetStoredActiveId() const { return m_storedActiveId; }
    const std::vector<cAchievementInfo>& GetAchievements() const { return m_achievements; }
    uint32_t GetSeed() const { return m_seed; }
    void SetSeed(uint32_t seed) { m_seed = seed; }
    cByteBuffer* GetLevelBuffer(unsigned index) const;
    cByteBuffer* GetMapBuffer() const { return m_mapBuffer; }
    cByteBuffer* GetAchieveBuffer() const { return m_achieveBuffer; }
    cByteBuffer* GetMenuBuffer() const { return m_menuBuffer; }
    cByteBuffer* GetComicsBuffer() const { return m_comicsBuffer; }
    // The weather set: rain, snow, star bursts and sun rays.
    cParticleManager* GetParticleManager() const { return m_particles.get(); }
    void SetMessageBox(cMessageBoxWF* messageBox) { m_messageBox = messageBox; }

    int m_editorSwitch = 0;
    // Players whose delete a kill interrupted, found by RemoveSaveLeftovers: the index may still
    // list them.
    std::set<std::string> m_interruptedDeletes;
    std::vector<std::string> m_damagedData;  // below "{StaticPath}", as the data set names them
    float m_clearColor[4] = {0.0f, 0.0f, 0.0f, 0.0f};

    // Seconds of the day times 1000, in single precision as the seed has always been made.
    static uint32_t SeedFromTime(int hour, int minute, int second);

protected:
    void CreateLevelBuffers();
    // A damaged index is kept aside, told, and the profiles on disk are taken in.
    void TakeInAfterADamagedIndex();
    // True when the change was kept for the release of the hold.
    bool DeferScreenChange(const std::string& to, const std::string& from);

    uint32_t m_seed = 0;
    cPlayerBase* m_player = nullptr;
    std::map<std::string, std::string> m_profiles;
    int32_t m_nextPlayerNumber = 0;
    std::string m_storedActiveId;
    int m_saveError = 0;
    std::string m_notice;
    std::vector<cAchievementInfo> m_achievements;
    std::vector<std::string> m_playerValueNames;
    cMessageBoxWF* m_messageBox = nullptr;
    int m_openMode = 0;
    vgk::cTexture* m_widescreenTexture = nullptr;
    std::vector<cByteBuffer*> m_levelBuffers;
    cByteBuffer* m_mapBuffer = nullptr;
    cByteBuffer* m_achieveBuffer = nullptr;
    cByteBuffer* m_menuBuffer = nullptr;
    cByteBuffer* m_comicsBuffer = nullptr;
    std::unique_ptr<cParticleManager> m_particles;
    int m_screenChangeHold = 0;
    bool m_screenChangeHeld = false;
    std::string m_heldScreenTo;
    std::string m_heldScreenFrom;
};

extern cMiddle* g_middle;

// A profile id as this game makes them: "plr" and one or more digits. Ids from files are
// folder names, so nothing else is ever accepted.
bool IsValidPlayerId(const std::string& id);
// The name a profile's folder takes while it is deleted ("plr001.deleted"): no id, so no start
// takes it in again; the next start removes what a kill left of it.
std::string DeletedProfileFolderName(const std::string& id);
bool IsDeletedProfileFolderName(const std::string& name);
