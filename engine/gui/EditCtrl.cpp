/*
 * Turns key and character messages into edits of a text that a derived class stores, reached
 * through GetEditText and SetText. An edit reads the text, writes back a changed copy and then
 * notifies, so a listener already finds the new text. The selected-whole flag decides whether an
 * edit starts from the old text or from nothing.
 */
#include "engine/gui/EditCtrl.h"

#include "engine/audio/Sound.h"
#include "engine/base/TextUtils.h"
#include "engine/gui/GuiMessage.h"

namespace vgk
{

namespace
{
constexpr int kKeyBackspace = 8;
constexpr int kKeyEnter = 13;

// Characters an edit box never takes: grave accent, tilde, diaeresis and cedilla.
bool IsRefused(int code)
{
    return code == 96 || code == 126 || code == 168 || code == 184;
}

// Surrogates, 0xD800 to 0xDFFF, have no valid UTF-8 form, so they must not reach Utf8Append.
bool IsScalarValue(int code)
{
    return code >= 0 && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}
} // namespace

int cEditCtrl::OnMessage(int message, int p1, int p2)
{
    switch (message)
    {
    case GUI_KEYDOWN:
        if (p1 == kKeyBackspace)
        {
            const std::string text = GetEditText();
            if (!text.empty())
            {
                SetText(m_allSelected ? std::string() : Utf8Erase(text, Utf8Length(text) - 1, 1), 0);
                Notify(GUI_EDITCHANGED, 0);
            }
            m_allSelected = false;
        }
        else if (p1 == kKeyEnter)
            Notify(GUI_KILLFOCUS, 0);
        return 0;
    case GUI_CHAR:
        if (!IsRefused(p1) && IsScalarValue(p1))
        {
            // The flag is read before it is cleared: a selected text counts as empty, so a box at
            // its maximum length still takes the replacing character.
            std::string text = m_allSelected ? std::string() : GetEditText();
            m_allSelected = false;
            if (Utf8Length(text) < m_maxLength)
            {
                Utf8Append(text, static_cast<uint32_t>(p1));
                SetText(text, 0);
                Notify(GUI_EDITCHANGED, 0);
            }
        }
        PlaySoundOnce("typing");
        return 0;
    case GUI_KILLFOCUS:
        m_allSelected = false;
        Notify(GUI_EDITDONE, 0);
        break;
    default:
        break;
    }
    return cCtrl::OnMessage(message, p1, p2);
}

} // namespace vgk
