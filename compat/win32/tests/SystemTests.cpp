#include "cmake/TempFolder.h"
#include "compat/win32/Utf16.h"
#include "compat/win32/Win32Test.h"
#include "compat/win32/WindowState.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>

namespace
{
// Sets environment variables for one test and puts them back afterwards.
class EnvGuard
{
public:
    // A null value unsets the variable. The old state is saved before each change, so one name may
    // be set several times.
    void Set(const char* name, const char* value)
    {
        const char* old = std::getenv(name);
        m_saved.push_back({name, old ? old : "", old != nullptr});
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~EnvGuard()
    {
        // Undone newest first: when a name was set twice, its first saved value, the one from
        // before the test, is written last and stays.
        for (auto it = m_saved.rbegin(); it != m_saved.rend(); ++it)
        {
            if (it->had)
                setenv(it->name.c_str(), it->value.c_str(), 1);
            else
                unsetenv(it->name.c_str());
        }
    }

private:
    // had tells a variable that was unset from one that was set to an empty text.
    struct Saved { std::string name, value; bool had; };
    std::vector<Saved> m_saved;
};

TEST(Folders, AppDataFollowsXdgAndIsCreated)
{
    EnvGuard env;
    const cTempFolder temp("win32-test");
    // Two levels are missing here, so the parent "data" has to be created along with "home".
    const std::string base = temp.Path() + "/data/home";
    env.Set("XDG_DATA_HOME", base.c_str());
    char16_t path[MAX_PATH];
    ASSERT_EQ(SHGetFolderPathW(nullptr, CSIDL_APPDATA | CSIDL_FLAG_CREATE, nullptr, 0, path), S_OK);
    EXPECT_EQ(Win32Utf16ToUtf8(path), base);
    struct stat st{};
    ASSERT_EQ(stat(base.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u) << "the user's alone, as the XDG rules ask";
}

TEST(Folders, FoldersComeByteForByte)
{
    EnvGuard env;
    const cTempFolder temp("win32-test");
    // The byte 0xFF never occurs in UTF-8, so a path that went through UTF-16 on its way would
    // come back changed. The backslash must stay a plain character of the name.
    const std::string base = temp.Path() + "/da\\ta\xff";
    env.Set("XDG_DATA_HOME", base.c_str());
    env.Set("HOME", base.c_str());
    std::string path;
    ASSERT_TRUE(SHGetFolderPathBytes(CSIDL_APPDATA | CSIDL_FLAG_CREATE, path));
    EXPECT_EQ(path, base);
    struct stat st{};
    EXPECT_EQ(stat(base.c_str(), &st), 0);
    ASSERT_TRUE(SHGetFolderPathBytes(CSIDL_PROFILE, path));
    EXPECT_EQ(path, base);
    ASSERT_TRUE(GetModuleFileNameBytes(path));
    // Only the last part is compared, as the build folder differs from machine to machine.
    EXPECT_EQ(path.substr(path.rfind('/') + 1), "compat_win32_tests");
}

TEST(Folders, AppDataFallsBackToLocalShareAndProfileIsHome)
{
    EnvGuard env;
    const cTempFolder temp("win32-test");
    const std::string home = temp.Path();
    // The XDG rules have relative paths ignored, so the default below HOME is expected instead.
    env.Set("XDG_DATA_HOME", "relative/ignored");
    env.Set("HOME", home.c_str());
    char16_t path[MAX_PATH];
    ASSERT_EQ(SHGetFolderPathW(nullptr, CSIDL_APPDATA, nullptr, 0, path), S_OK);
    EXPECT_EQ(Win32Utf16ToUtf8(path), home + "/.local/share");
    ASSERT_EQ(SHGetFolderPathW(nullptr, CSIDL_PROFILE, nullptr, 0, path), S_OK);
    EXPECT_EQ(Win32Utf16ToUtf8(path), home);
}

// Never the program's folder: an XDG_DATA_HOME that cannot be made gives way to the default,
// and with neither there is no folder.
TEST(Folders, AnUnusableXdgDataHomeGivesWayToLocalShare)
{
    EnvGuard env;
    const cTempFolder temp("win32-test");
    const std::string home = temp.Path();
    const std::string file = home + "/a-file";
    FILE* made = std::fopen(file.c_str(), "w");
    ASSERT_NE(made, nullptr);
    std::fclose(made);
    const struct
    {
        const char* what;
        // Neither folder can be made: one would lie below a plain file, the other has a name far
        // over the system's length limit.
        std::string xdg;
    } cases[] = {{"a file on its way", file + "/share"}, {"longer than a path", "/" + std::string(5000, 'x')}};
    env.Set("HOME", home.c_str());
    for (const auto& c : cases)
    {
        env.Set("XDG_DATA_HOME", c.xdg.c_str());
        std::string path;
        ASSERT_TRUE(SHGetFolderPathBytes(CSIDL_APPDATA | CSIDL_FLAG_CREATE, path)) << c.what;
        EXPECT_EQ(path, home + "/.local/share") << c.what;
    }
    // Now HOME lies below the plain file as well, so the default cannot be made either and the
    // call fails.
    env.Set("HOME", (file + "/home").c_str());
    std::string path = "unchanged";
    EXPECT_FALSE(SHGetFolderPathBytes(CSIDL_APPDATA | CSIDL_FLAG_CREATE, path));
    EXPECT_EQ(path, "unchanged");
    // Without the creation the folder is named all the same: saves fail there, nowhere else.
    ASSERT_TRUE(SHGetFolderPathBytes(CSIDL_APPDATA, path));
    // The loop's last case is still set, so the overlong path comes back as it is: without the
    // create flag nothing is tried on disk.
    EXPECT_EQ(path, cases[1].xdg);
}

// A relative HOME names a folder below wherever the game was started: no folder, as for a
// relative XDG_DATA_HOME; only an unset HOME gives way to the account's home.
TEST(Folders, ARelativeHomeNamesNoFolder)
{
    EnvGuard env;
    env.Set("XDG_DATA_HOME", nullptr);
    for (const char* home : {"relhome", "./relhome", "~/x"})
    {
        // Even "~/x" counts as relative: the tilde is expanded by a shell, not by the system.
        env.Set("HOME", home);
        std::string path = "unchanged";
        EXPECT_FALSE(SHGetFolderPathBytes(CSIDL_APPDATA | CSIDL_FLAG_CREATE, path)) << home;
        EXPECT_FALSE(SHGetFolderPathBytes(CSIDL_APPDATA, path)) << home;
        EXPECT_FALSE(SHGetFolderPathBytes(CSIDL_PROFILE, path)) << home;
        EXPECT_EQ(path, "unchanged") << home;
    }
    // An absolute XDG_DATA_HOME does without HOME.
    const cTempFolder temp("win32-test");
    const std::string base = temp.Path();
    env.Set("XDG_DATA_HOME", base.c_str());
    std::string path;
    ASSERT_TRUE(SHGetFolderPathBytes(CSIDL_APPDATA | CSIDL_FLAG_CREATE, path));
    EXPECT_EQ(path, base);
}

TEST(Folders, ModuleFileNameIsThisExecutable)
{
    char16_t path[MAX_PATH];
    const DWORD n = GetModuleFileNameW(nullptr, path, MAX_PATH);
    ASSERT_GT(n, 0u);
    EXPECT_NE(Win32Utf16ToUtf8(path).find("compat_win32_tests"), std::string::npos);
    // Three units cannot hold the path, and the result is 0 rather than a shortened name.
    EXPECT_EQ(GetModuleFileNameW(nullptr, path, 3), 0u);  // does not fit
}

TEST(Locale, LanguageFromTheEnvironment)
{
    // LC_ALL outranks LANG, which is why "fr_CA" wins over German. Only the two letters before a
    // separator count; "C", "POSIX" and "x1_Y" name no language, which an empty text stands for.
    const struct { const char* lcAll; const char* lang; const char* expected; } cases[] = {
        {nullptr, "de_DE.UTF-8", "de"},
        {"fr_CA", "de_DE.UTF-8", "fr"},
        {nullptr, "ja_JP@euro", "ja"},
        {nullptr, "pt-BR", "pt"},
        {nullptr, "C", ""},
        {nullptr, "POSIX", ""},
        {nullptr, nullptr, ""},
        {nullptr, "x1_Y", ""},
    };
    for (const auto& c : cases)
    {
        EnvGuard env;
        env.Set("LC_ALL", c.lcAll);
        // LC_MESSAGES ranks between LC_ALL and LANG, so a value from the machine running the test
        // would decide the cases where LC_ALL is unset.
        env.Set("LC_MESSAGES", nullptr);
        env.Set("LANG", c.lang);
        char16_t name[85] = {};
        const int n = GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SISO639LANGNAME, name, 85);
        // When the call gives 0, an empty text is compared instead of the buffer.
        EXPECT_EQ(Win32Utf16ToUtf8(n ? name : u""), c.expected) << (c.lang ? c.lang : "(none)");
    }
}

TEST(SingleInstance, UnsafeRuntimeFolderIsNotUsed)
{
    EnvGuard env;
    const cTempFolder openFolder("win32-test");
    const std::string open = openFolder.Path();
    // Open to everyone, the folder is refused, and a private one named after the user id below
    // TMPDIR is expected instead.
    chmod(open.c_str(), 0777);
    const cTempFolder tmpFolder("win32-test");
    const std::string tmp = tmpFolder.Path();
    env.Set("XDG_RUNTIME_DIR", open.c_str());
    env.Set("TMPDIR", tmp.c_str());
    EXPECT_EQ(Win32RuntimeDir(), tmp + "/quorvel-" + std::to_string(getuid()));
}

// Another user made "quorvel-<uid>" in a shared temp folder first (open to others here, which
// the superuser cannot tell from another's): the next private name serves every start alike, and
// the folder passed over is told.
TEST(SingleInstance, AForeignTempFolderGivesWayToAPrivateOneBesideIt)
{
    EnvGuard env;
    const cTempFolder tmpFolder("win32-test");
    const std::string tmp = tmpFolder.Path();
    const std::string first = tmp + "/quorvel-" + std::to_string(getuid());
    ASSERT_EQ(mkdir(first.c_str(), 0777), 0);
    // The mode given to mkdir is cut by the umask, so only this chmod surely opens the folder to
    // others.
    ASSERT_EQ(chmod(first.c_str(), 0777), 0);
    env.Set("XDG_RUNTIME_DIR", nullptr);
    env.Set("TMPDIR", tmp.c_str());
    std::string passedOver;
    EXPECT_EQ(Win32RuntimeDir(&passedOver), first + "-1");
    EXPECT_EQ(passedOver, first);
    // "-1" exists by now, but it is the user's own and private, so it is taken again instead of
    // moving on to "-2".
    EXPECT_EQ(Win32RuntimeDir(), first + "-1") << "a second start meets the first";
    // Every name taken: none is used, and the first is still told.
    for (int n = 1; n < 10; ++n)
    {
        const std::string name = first + "-" + std::to_string(n);
        // Fails for "-1", which was made above; the chmod that follows opens it like the others,
        // so "-1" to "-9" are all unusable.
        mkdir(name.c_str(), 0700);
        ASSERT_EQ(chmod(name.c_str(), 0777), 0);
    }
    passedOver.clear();
    EXPECT_EQ(Win32RuntimeDir(&passedOver), "");
    EXPECT_EQ(passedOver, first);
    // Negative control: the user's own private folder is used and nothing is told.
    ASSERT_EQ(chmod(first.c_str(), 0700), 0);
    // Emptied first, so that a name left from the call before cannot pass for a new report.
    passedOver.clear();
    EXPECT_EQ(Win32RuntimeDir(&passedOver), first);
    EXPECT_EQ(passedOver, "");
}

// A virtual key of 0 means that the key has no counterpart, as for Caps Lock. Letters map to their
// capitals: SDLK_a gives 'A', 65.
TEST(KeyMap, SdlKeysBecomeVirtualKeys)
{
    const struct { SDL_Keycode sdl; int vk; } cases[] = {
        {SDLK_BACKSPACE, 8}, {SDLK_TAB, 9}, {SDLK_RETURN, 13}, {SDLK_ESCAPE, 27},
        {SDLK_SPACE, 32}, {SDLK_PAGEUP, 0x21}, {SDLK_PAGEDOWN, 0x22}, {SDLK_END, 0x23},
        {SDLK_HOME, 0x24}, {SDLK_LEFT, 0x25}, {SDLK_UP, 0x26}, {SDLK_RIGHT, 0x27},
        {SDLK_DOWN, 0x28}, {SDLK_DELETE, 0x2E}, {SDLK_0, '0'}, {SDLK_9, '9'}, {SDLK_a, 'A'},
        {SDLK_z, 'Z'}, {SDLK_F2, 113}, {SDLK_EQUALS, 0xBB}, {SDLK_COMMA, 0xBC},
        {SDLK_MINUS, 0xBD}, {SDLK_PERIOD, 0xBE}, {SDLK_LCTRL, VK_CONTROL}, {SDLK_CAPSLOCK, 0},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(Win32VirtualKeyFromSdl(c.sdl), c.vk) << SDL_GetKeyName(c.sdl);
        // The way back is checked by going from virtual key to SDL key and forward again. Keys
        // without a counterpart and VK_CONTROL are left out.
        if (c.vk && c.vk != VK_CONTROL)
        {
            EXPECT_EQ(Win32VirtualKeyFromSdl(Win32SdlKeyFromVirtualKey(c.vk)), c.vk);
        }
    }
}

TEST(InputState, TestOverridesAnswerKeyAndCursorQueries)
{
    Win32Test_Reset();
    Win32Test_SetKeyDown(VK_LCONTROL, true);
    // Bit 0x8000 says that the key is down at this moment.
    EXPECT_TRUE(GetAsyncKeyState(VK_LCONTROL) & 0x8000);
    EXPECT_FALSE(GetAsyncKeyState(VK_LBUTTON) & 0x8000);
    Win32Test_SetCursorClientPos(12, 34);
    POINT p{};
    GetCursorPos(&p);
    EXPECT_EQ(p.x, 12);
    EXPECT_EQ(p.y, 34);
    // A plain TEST has no TearDown, so the held key and the cursor position are cleared here,
    // before they can reach a later test.
    Win32Test_Reset();
}

TEST(Utf16, TextRoundTripsAndBadBytesBecomeReplacement)
{
    // One, two and four bytes become four UTF-16 units: U+1F600 lies above 0xFFFF and takes the
    // surrogate pair D83D DE00.
    EXPECT_EQ(Win32Utf8ToUtf16("A\xC3\xA9\xF0\x9F\x98\x80"), std::u16string(u"A\u00E9\U0001F600"));
    EXPECT_EQ(Win32Utf16ToUtf8(u"A\u00E9\U0001F600"), "A\xC3\xA9\xF0\x9F\x98\x80");
    // 0xC3 announces a second byte that never comes; the text still converts, with one U+FFFD in
    // its place.
    EXPECT_EQ(Win32Utf8ToUtf16("\xC3"), std::u16string(u"\uFFFD"));
    EXPECT_EQ(Win32Utf8ToUtf16("\xC0\xAF"), std::u16string(u"\uFFFD"));  // overlong
}
}  // namespace
