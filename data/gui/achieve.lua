-- Over the achievements screen: the player's score and the way back.
function FillWindow(win)
  ui.window(win, false)
  ui.frame(win, "scoreback", 362, 700, 300, 56, "header")
  ui.label(win, "lbScore", "[achieve_score]", 380, 700, 180, 56, ui.fonts.text, align.Left + align.Middle)
  ui.label(win, "score", "0", 560, 700, 84, 56, ui.fonts.title, align.Right + align.Middle, "amber")
  ui.button(win, "back", "[button_back]", 24, 20, 200)
end
