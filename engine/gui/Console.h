#pragma once
// The drop-down developer console over the top of the screen: it shows the log lines in their
// colours, keeps a command history and runs each entered line as Lua through the engine host.
// The backquote character slides it open and closed. It registers itself with the log, if
// there is one, once its history is loaded.

#include "engine/log/LogLines.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

class cBatch;

namespace vgk
{
class cFont;
}

class cConsole : public cLogSink
{
public:
    // The output keeps at most this many lines, oldest out first.
    static constexpr size_t kMaxLines = cLogLines::kMaxLines;
    static constexpr const char* kFontName = "a_fontsystem14";
    static constexpr const char* kHistoryPath = "{StaticPath}/conf/concom.txt";

    // Loads the history.
    cConsole(float width, float screenHeight, float dropHeight);
    ~cConsole() override;
    cConsole(const cConsole&) = delete;
    cConsole& operator=(const cConsole&) = delete;

    // Formats and appends; a text without a final line end stays pending and the next
    // print continues it. Answers the line count.
    int Print(const char* format, const cFormatArg& a1 = g_emptyFormatArg,
              const cFormatArg& a2 = g_emptyFormatArg);
    void WriteLog(const char* sender, const char* level, const char* format,
                  const cFormatArg& a1, const cFormatArg& a2) override;
    void WritePrint(const char* format, const cFormatArg& a1) override;

    // Runs the line as Lua; true when it ran without error.
    bool Execute(const char* line);
    // True when consumed: every key while open, none while closed.
    bool OnKeyDown(int key);
    // The backquote toggles and is always consumed; other characters only while open.
    bool OnChar(int character);
    // Slides by the frame time and draws; true when something was drawn.
    bool Draw(float dt);

    const std::deque<std::string>& GetLines() const { return m_output.GetLines(); }
    const std::vector<std::string>& GetHistory() const { return m_history; }
    const std::string& GetInput() const { return m_input; }
    int GetCaret() const { return m_caret; }
    int GetScroll() const { return m_scroll; }
    int GetVisibleLines() const { return m_visibleLines; }
    float GetHeight() const { return m_height; }
    float GetSpeed() const { return m_speed; }
    float GetDropHeight() const { return m_dropHeight; }
    // What the last Draw left in its batch (the text); null before the first drawing.
    const cBatch* GetBatch() const { return m_batch.get(); }

private:
    bool IsClosed() const { return m_height <= 0.0f; }
    int InputLength() const;
    void SetInput(const std::string& text);
    void Enter();
    void CompleteFromHistory();
    void PageUp();
    void LoadHistory();
    void DrawText(float bottom, float lineHeight, float advance);

    cLogLines m_output;
    int m_visibleLines = 0;
    int m_scroll = 0;
    std::vector<std::string> m_history;
    int m_historyIndex = 0;
    std::string m_input;
    int m_caret = 0;
    float m_height = 0.0f;
    float m_speed = 0.0f;
    float m_width;
    float m_screenHeight;
    float m_dropHeight;
    vgk::cFont* m_font = nullptr;
    std::unique_ptr<cBatch> m_batch;
};
