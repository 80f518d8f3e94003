// The path variables and the user's language, from the window system's folders and locale.

#include "engine/base/TextUtils.h"
#include "engine/files/FileSystem.h"
#include "engine/files/PathVariables.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformPaths.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace
{
const char kAppSuffix[] = "/Morvane/tessik/Quorvel";
// Where nothing, not even the superuser, can make a folder: the stand-in for a user data folder
// the system does not name.
const char kNoFolder[] = "/dev/null";
char g_languageName[85];
std::string g_appPathFallback;
bool g_hasUserDataFolder = true;
int g_appFolderOpenError = 0;
std::string g_foreignAppFolder;

// The first of the game's folders below the data home that another user owns, or empty: that
// user could move away or swap what the game keeps there.
std::string FolderOfAnotherUser(const std::string& dataHome)
{
    std::string folder = dataHome;
    const std::string suffix = kAppSuffix;
    for (size_t at = 1; at <= suffix.size(); ++at)
    {
        if (at != suffix.size() && suffix[at] != '/')
            continue;
        folder = dataHome + suffix.substr(0, at);
        struct stat info;
        if (stat(folder.c_str(), &info) == 0 && info.st_uid != geteuid())
            return folder;
    }
    return std::string();
}
}  // namespace

// The folders come byte for byte: a name that is not UTF-8, or holds a backslash, names
// another folder once converted.
void InitPaths(HINSTANCE)
{
    std::string exe;
    if (GetModuleFileNameBytes(exe))
        SetPathVariable(PATHVAR_EXE, exe.substr(0, exe.rfind('/')));
    SetPathVariable(PATHVAR_STATIC, GetPathVariable(PATHVAR_EXE) + "/data");

    g_appPathFallback.clear();
    g_hasUserDataFolder = true;
    std::string appData;
    if (!SHGetFolderPathBytes(CSIDL_APPDATA | CSIDL_FLAG_CREATE, appData))
    {
        // No user data folder can be made: the saves fail where it should be and the start
        // says so; they never go beside the program or to the root.
        g_hasUserDataFolder = SHGetFolderPathBytes(CSIDL_APPDATA, appData);
        if (!g_hasUserDataFolder)
            appData = kNoFolder;
        g_appPathFallback = appData + kAppSuffix;
    }
    // Another user's folder is not used at all: nothing is read from it or saved into it.
    g_foreignAppFolder = g_hasUserDataFolder ? FolderOfAnotherUser(appData) : std::string();
    SetPathVariable(PATHVAR_APP, (g_foreignAppFolder.empty() ? appData : kNoFolder) + kAppSuffix);
    CreateFolder(GetPathVariableToken(PATHVAR_APP));
    // An older start made it open to every user: the profiles and the log are the user's alone.
    g_appFolderOpenError = 0;
    if (!MakeFolderPrivate(cFilePath(GetPathVariableToken(PATHVAR_APP))) && errno != ENOENT && errno != ENOTDIR)
        g_appFolderOpenError = errno;

    std::string user;
    if (SHGetFolderPathBytes(CSIDL_PROFILE, user))
        SetPathVariable(PATHVAR_USER, user);
}

const std::string& AppPathFallback()
{
    return g_appPathFallback;
}

bool HasUserDataFolder()
{
    return g_hasUserDataFolder;
}

const std::string& ForeignAppFolder()
{
    return g_foreignAppFolder;
}

int AppFolderOpenToOthers()
{
    return g_appFolderOpenError;
}

const char* GetSystemLanguage()
{
    char16_t name[85] = {};
    const int count = GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SISO639LANGNAME, name, 85);
    std::vector<uint16_t> units;
    for (int i = 0; i < count && name[i] && name[i] != u'-'; ++i)
        units.push_back(name[i]);
    std::memset(g_languageName, 0, sizeof(g_languageName));
    const std::string utf8 = Utf16ToUtf8(units);
    if (utf8.empty() || utf8.size() >= sizeof(g_languageName))
        return "en";
    std::memcpy(g_languageName, utf8.data(), utf8.size());
    return g_languageName;
}
