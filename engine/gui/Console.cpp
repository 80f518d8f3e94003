/*
 * Collects log and print output, edits one input line and draws both in a panel that slides over
 * the screen. OnChar only sets the sliding speed; Draw moves the panel, finds the font and works
 * out how many lines fit, so typing and paging depend on an earlier Draw. The caret counts code
 * points, not bytes. m_scroll is the index just past the lowest output line on view, so the line
 * count means the newest output is showing. m_historyIndex works the same way: the history size
 * means no entry is selected.
 */
#include "engine/gui/Console.h"

#include "compat/win32/Win32.h"
#include "engine/base/TextUtils.h"
#include "engine/files/DataManager.h"
#include "engine/files/FileSystem.h"
#include "engine/gui/EngineHost.h"
#include "engine/render/Batch.h"
#include "engine/render/Draw2D.h"
#include "engine/render/FontRegistry.h"
#include "engine/render/Render.h"

#include <algorithm>

namespace
{
constexpr int kBackquote = 0x60;
constexpr uint32_t kBackground = 0xDC000000;
constexpr uint32_t kYellow = 0xFFFFFF00;
constexpr uint32_t kWhite = 0xFFFFFFFF;
const rect kWholeTexture{0.0f, 0.0f, 1.0f, 1.0f};

// Byte offset of a code point index (the end for an index past the last one).
size_t Utf8Offset(const std::string& text, int index)
{
    const char* pos = text.data();
    const char* end = pos + text.size();
    for (int i = 0; i < index && pos < end; ++i)
        Utf8Next(pos, end);
    return static_cast<size_t>(pos - text.data());
}

// Batches must be flushed before this is called, or quads already queued would be drawn with the
// new state. A reference of 0 asks for no alpha test.
void SetBlending(bool on, float alphaReference)
{
    if (!g_render)
        return;
    if (on)
        g_render->SetBlend(D3DBLEND_SRCALPHA, D3DBLEND_INVSRCALPHA);
    else
        g_render->SetBlend(0, 0);
    if (alphaReference > 0.0f)
        g_render->SetAlphaTest(D3DCMP_GREATER, alphaReference);
    else
        g_render->SetAlphaTest(0, 0.0f);
}
} // namespace

cConsole::cConsole(float width, float screenHeight, float dropHeight)
    : m_width(width), m_screenHeight(screenHeight), m_dropHeight(dropHeight)
{
    LoadHistory();
    if (g_log)
        g_log->AddSink(this);
}

cConsole::~cConsole()
{
    // The log holds a plain pointer to this object, so it has to be taken out before the object
    // goes.
    if (g_log)
        g_log->RemoveSink(this);
}

void cConsole::LoadHistory()
{
    const cFilePath path(kHistoryPath);
    std::string text;
    // A missing or unreadable file just leaves the history empty.
    if (FileExists(path) && ReadText(&text, path) == DATA_OK)
        m_history = SplitString(text, "\n");
    // One past the last entry, so the first Up picks the newest.
    m_historyIndex = static_cast<int>(m_history.size());
}

int cConsole::Print(const char* format, const cFormatArg& a1, const cFormatArg& a2)
{
    m_scroll = m_output.Print(format, a1, a2);
    return m_scroll;
}

void cConsole::WriteLog(const char* sender, const char* level, const char* format,
                        const cFormatArg& a1, const cFormatArg& a2)
{
    m_output.WriteLog(sender, level, format, a1, a2);
    // New output brings the view back to the end, even if the user had paged up.
    m_scroll = static_cast<int>(m_output.GetLines().size());
}

void cConsole::WritePrint(const char* format, const cFormatArg& a1)
{
    Print(format, a1);
}

bool cConsole::Execute(const char* line)
{
    return g_engineHost && g_engineHost->RunConsoleLine(line ? line : "") == 0;
}

int cConsole::InputLength() const
{
    return static_cast<int>(Utf8Length(m_input));
}

void cConsole::SetInput(const std::string& text)
{
    m_input = text;
    m_caret = InputLength();
}

bool cConsole::OnChar(int character)
{
    if (character == kBackquote)
    {
        // Opening covers the drop height in half a unit of Draw's time: 300 high moves at 600. A
        // backquote during the slide turns it round. Before the first Draw the height is still 0,
        // so a second backquote then keeps it opening.
        if (IsClosed())
            m_speed = 2.0f * m_dropHeight;
        else if (m_speed == 0.0f)
            m_speed = -2.0f * m_dropHeight;
        else
            m_speed = -m_speed;
        return true;
    }
    if (IsClosed())
        return false;
    // Characters the font cannot show are swallowed without being inserted. The sign test comes
    // before the cast, which would turn a negative value into a huge code point.
    if (m_font && character >= 0 && m_font->HasGlyph(static_cast<uint32_t>(character)))
    {
        const size_t at = Utf8Offset(m_input, m_caret);
        std::string inserted;
        Utf8Append(inserted, static_cast<uint32_t>(character));
        m_input.insert(at, inserted);
        ++m_caret;
    }
    return true;
}

bool cConsole::OnKeyDown(int key)
{
    if (IsClosed())
        return false;
    const int count = static_cast<int>(GetLines().size());
    switch (key)
    {
    case VK_BACK:
        if (m_caret > 0)
        {
            // The caret steps back first, so the character erased is the one before it.
            --m_caret;
            m_input = Utf8Erase(m_input, static_cast<size_t>(m_caret), 1);
        }
        break;
    case VK_DELETE:
        if (m_caret < InputLength())
            m_input = Utf8Erase(m_input, static_cast<size_t>(m_caret), 1);
        break;
    case VK_LEFT:
        m_caret = std::max(m_caret - 1, 0);
        break;
    case VK_RIGHT:
        m_caret = std::min(m_caret + 1, InputLength());
        break;
    case VK_HOME:
        m_caret = 0;
        break;
    case VK_END:
        m_caret = InputLength();
        break;
    case VK_TAB:
        CompleteFromHistory();
        break;
    case VK_RETURN:
        Enter();
        break;
    case VK_UP:
        // With three entries the index starts at 3 and Up gives 2, the newest. It stops at 0, and
        // the check below covers an empty history.
        m_historyIndex = std::max(m_historyIndex - 1, 0);
        if (m_historyIndex < static_cast<int>(m_history.size()))
            SetInput(m_history[m_historyIndex]);
        break;
    case VK_DOWN:
        // Stepping past the newest entry reaches the history size and clears the input.
        m_historyIndex = std::min(m_historyIndex + 1, static_cast<int>(m_history.size()));
        if (m_historyIndex < static_cast<int>(m_history.size()))
            SetInput(m_history[m_historyIndex]);
        else
            SetInput(std::string());
        break;
    case VK_PRIOR:
        PageUp();
        break;
    case VK_NEXT:
        // The high bit says that the key is down now.
        if (GetAsyncKeyState(VK_LCONTROL) & 0x8000)
            m_scroll = count;
        else
            m_scroll = std::min(m_scroll + 1, count);
        break;
    default:
        break;
    }
    return true;
}

void cConsole::PageUp()
{
    const int count = static_cast<int>(GetLines().size());
    // One visible row belongs to the input line, so paging stops at m_visibleLines - 1, where the
    // oldest lines fill the rest.
    if (GetAsyncKeyState(VK_LCONTROL) & 0x8000)
        m_scroll = std::min(m_visibleLines - 1, count);
    else
        m_scroll = std::max(m_scroll - 1, m_visibleLines - 1);
    // The limit above can be -1 with no visible rows, or exceed a short output: 10 rows and 4
    // lines give 9, cut to 4 here.
    m_scroll = std::min(std::max(m_scroll, 0), count);
}

void cConsole::CompleteFromHistory()
{
    // The newest match wins, and an empty input matches the last entry. Another Tab finds the same
    // entry again, as any newer one starting with it would have matched before.
    for (auto it = m_history.rbegin(); it != m_history.rend(); ++it)
    {
        if (it->compare(0, m_input.size(), m_input) == 0)
        {
            SetInput(*it);
            return;
        }
    }
}

void cConsole::Enter()
{
    const std::string line = m_input;
    Execute(line.c_str());
    // An empty line is still executed but not stored, nor is a repeat of the last entry.
    if (!line.empty() && (m_history.empty() || m_history.back() != line))
        m_history.push_back(line);
    m_historyIndex = static_cast<int>(m_history.size());
    m_input.clear();
    m_caret = 0;
}

bool cConsole::Draw(float dt)
{
    // Looked up until found: the font scripts may run after the first frame.
    if (!m_font)
    {
        auto it = g_fontRegistry.find(kFontName);
        m_font = it != g_fontRegistry.end() ? it->second.get() : nullptr;
    }
    // Without the font nothing moves either, so the slide waits for it.
    if (!m_font)
        return false;
    // The fallback keeps the division by the line height below defined.
    const float lineHeight = m_font->GetHeight() != 0.0f ? m_font->GetHeight() : 1.0f;
    const float advance = m_font->GetSpacing() + m_font->GetGlyph(' ').dx;

    if (m_speed != 0.0f)
    {
        m_height += m_speed * dt;
        if (m_height <= 0.0f)
        {
            m_height = 0.0f;
            m_speed = 0.0f;
        }
        else if (m_height >= m_dropHeight)
        {
            m_height = m_dropHeight;
            m_speed = 0.0f;
        }
    }
    // Set before the early return, so a closed console reports no visible lines.
    m_visibleLines = static_cast<int>(m_height / lineHeight);
    if (m_height <= 0.0f)
        return false;
    if (!m_batch)
        m_batch = std::make_unique<cBatch>();

    const float W = m_width;
    const float bottom = m_screenHeight - m_height;
    Begin2D(W, m_screenHeight, false);
    SetBlending(true, 0.0f);
    m_batch->Clear();
    m_batch->PushQuad(nullptr, kWholeTexture, rect{0.0f, bottom, W, m_screenHeight}, kBackground);
    m_batch->Flush();
    SetBlending(false, 0.0f);

    m_batch->Clear();
    m_batch->PushQuad(nullptr, kWholeTexture, rect{0.0f, bottom - 1.0f, W, 1.0f}, kYellow);
    const int count = static_cast<int>(GetLines().size());
    if (count > 0)
    {
        const float n = static_cast<float>(count);
        // With height 200, 10 visible rows and 90 lines the bar is 20 long. It sits at the bottom
        // for scroll 90 and starts 180 up for scroll 9, just touching the top.
        const float length =
            m_height * std::min(1.0f, static_cast<float>(m_visibleLines - 1) / n);
        const float y = bottom + m_height * static_cast<float>(count - m_scroll) / n;
        m_batch->PushQuad(nullptr, kWholeTexture, rect{W - 2.0f, y, 2.0f, length}, kYellow);
    }
    m_batch->Flush();

    if (m_height > lineHeight)
        DrawText(bottom, lineHeight, advance);

    if (g_render)
    {
        g_render->SetVertexFormat(cVertexFormat::Vertex2D());
        g_render->SetViewport(0, 0, 0, 0);
    }
    return true;
}

void cConsole::DrawText(float bottom, float lineHeight, float advance)
{
    SetBlending(true, 0.05f);
    m_batch->Clear();
    m_batch->PushText(m_font, ">" + m_input, {0.0f, bottom}, kWhite);
    const cFontGlyph& caret = m_font->GetGlyph('_');
    m_batch->PushQuad(m_font->GetTexture(), rect{caret.u, caret.v, caret.cu, caret.cv},
                      rect{static_cast<float>(m_caret + 1) * advance, bottom, caret.fWidth,
                           m_font->GetHeight()},
                      kWhite);
    const int shown = std::min(m_visibleLines, static_cast<int>(GetLines().size()));
    // Rows go upwards from the line before m_scroll and stop when the output runs out.
    for (int i = 0; i < shown && m_scroll >= i + 1; ++i)
    {
        // Set anew for each line, so a colour change in one cannot carry over to the next.
        uint32_t color = kYellow;
        m_batch->PushColoredText(m_font, GetLines()[static_cast<size_t>(m_scroll - 1 - i)],
                                 {0.0f, bottom + static_cast<float>(i + 1) * lineHeight},
                                 &color);
    }
    m_batch->Flush();
    SetBlending(false, 0.0f);
}
