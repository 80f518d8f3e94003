// The talk scene: two speakers in window "talk", one line shown per key press or click.

#include "engine/audio/Sound.h"
#include "engine/gui/Ctrl.h"
#include "engine/gui/LocaleTable.h"
#include "game/framework/BaseWF.h"
#include "game/framework/FaceCtrl.h"
#include "game/framework/Middle.h"
#include "game/scene/LevelWidget.h"
#include "game/scene/TargetJob.h"

namespace
{
// Indexed by side and used as the prefix of the control names: side 0 with "_face" gives
// "left_face".
const char* const kSideNames[2] = {"left", "right"};

cFaceCtrl* FindFace(int32_t side)
{
    // The cast gives null both for a missing control and for one of another type, so callers test
    // a single case.
    return dynamic_cast<cFaceCtrl*>(FindControl("talk", std::string(kSideNames[side]) + "_face"));
}

vgk::cCtrl* FindSideControl(int32_t side, const char* part)
{
    return FindControl("talk", std::string(kSideNames[side]) + "_" + part);
}

void AppendLine(std::vector<TalkLine>& lines, TalkLine line)
{
    // The textures are requested when the line is added, ahead of its showing. This must come
    // before the move, which empties the strings of line.
    RequestFaceTextures(line.face, line.eye, line.mouth);
    lines.push_back(std::move(line));
}
}  // namespace

void cLevelWidget::ClearTalk()
{
    m_talkLines.clear();
    m_talkIndex = 0;
    for (int32_t side = 0; side < 2; ++side)
    {
        // Absent controls are passed over, so clearing also works when the window lacks some of
        // them.
        for (const char* part : {"frame", "text", "tail"})
            if (vgk::cCtrl* control = FindSideControl(side, part))
                control->Show(false);
        if (cFaceCtrl* face = FindFace(side))
        {
            face->SetFace("", "", "");
            face->SetListening(false);
        }
    }
}

void cLevelWidget::AddTalkLine(int32_t side, const std::string& speaker, const std::string& textKey)
{
    AppendLine(m_talkLines, {side, speaker + "_face", "", "", textKey});
}

void cLevelWidget::AddAnimatedTalkLine(int32_t side, const std::string& speaker,
                                       const std::string& eyeVariant, const std::string& textKey)
{
    // Speaker "king" with variant "sad" gives "king_eye_sad", without a variant "king_eye". Face
    // and mouth have no variants.
    const std::string eye = eyeVariant.empty() ? speaker + "_eye" : speaker + "_eye_" + eyeVariant;
    AppendLine(m_talkLines, {side, speaker + "_face", eye, speaker + "_mouth", textKey});
}

bool cLevelWidget::IsTalkOver() const
{
    // An empty list counts as over from the start.
    return m_talkIndex >= static_cast<int32_t>(m_talkLines.size());
}

void cLevelWidget::StartTalk()
{
    cFaceCtrl* faces[2] = {FindFace(0), FindFace(1)};
    if (!faces[0] || !faces[1])
    {
        SkipTalk();
        return;
    }
    // Each side gets the face of its own first line before the window opens, so the listener is
    // already there while the other speaks. The loop stops once both are set.
    bool set[2] = {false, false};
    for (const TalkLine& line : m_talkLines)
    {
        if ((line.side == 0 || line.side == 1) && !set[line.side])
        {
            faces[line.side]->SetFace(line.face, line.eye, line.mouth);
            set[line.side] = true;
        }
        if (set[0] && set[1])
            break;
    }
    BeginCutscene();
    g_middle->OpenWindow("talk", 2);
    m_talkIndex = 0;
    NextTalkLine();
}

void cLevelWidget::NextTalkLine()
{
    // Past the last line a call changes nothing and does not close the scene; that is left to
    // EndTalk or SkipTalk.
    if (IsTalkOver())
        return;
    const TalkLine& line = m_talkLines[static_cast<size_t>(m_talkIndex)];
    // A side other than 0 or 1 is shown on the right.
    const int32_t side = line.side == 0 ? 0 : 1;
    cFaceCtrl* face = FindFace(side);
    vgk::cCtrl* frame = FindSideControl(side, "frame");
    vgk::cCtrl* text = FindSideControl(side, "text");
    vgk::cCtrl* otherFrame = FindSideControl(1 - side, "frame");
    vgk::cCtrl* otherText = FindSideControl(1 - side, "text");
    // Everything needed is checked before the first change, so a bubble is never left half
    // switched. The tails are optional and tested on their own below.
    if (!face || !FindFace(1 - side) || !frame || !text || !otherFrame || !otherText)
    {
        SkipTalk();
        return;
    }
    face->SetFace(line.face, line.eye, line.mouth);
    // Who speaks shows at a glance: the bubble's tail points at the speaker, the listener's
    // face is smaller and darker.
    face->SetListening(false);
    FindFace(1 - side)->SetListening(true);
    frame->Show(true);
    text->SetText(WithCallPrices((*gLocaleTable)[line.textKey]), 0);
    text->Show(true);
    otherFrame->Show(false);
    otherText->Show(false);
    if (vgk::cCtrl* tail = FindSideControl(side, "tail"))
        tail->Show(true);
    if (vgk::cCtrl* otherTail = FindSideControl(1 - side, "tail"))
        otherTail->Show(false);
    PlaySoundOnce("hint");
    // The index already names the next line while this one is on screen: with 3 lines IsTalkOver
    // turns true as soon as the third is shown.
    ++m_talkIndex;
}

void cLevelWidget::SkipTalk()
{
    // The index goes to the end first, so that IsTalkOver already holds when EndTalk runs.
    m_talkIndex = static_cast<int32_t>(m_talkLines.size());
    EndTalk();
}

void cLevelWidget::EndTalk()
{
    EndCutscene();
    g_middle->OpenWindow("level", 2);
}
