-- The dialogue at the start of a level: a face and a speech bubble on each side. Each bubble
-- sits towards its speaker, its tail pointing at the face; the listener's face is dimmed.
function FillWindow(win)
  ui.window(win, true)
  ui.frame(win, "left_frame", 214, 40, 540, 160, "panel", 0.6)
  ui.text(win, "left_text", "", 238, 56, 492, 128, ui.fonts.text, align.Left + align.Middle)
  ui.image(win, "left_tail", "tail_left", 176, 96, 48, 48)
  ui.frame(win, "right_frame", 270, 40, 540, 160, "panel", 0.6)
  ui.text(win, "right_text", "", 294, 56, 492, 128, ui.fonts.text, align.Left + align.Middle)
  ui.image(win, "right_tail", "tail_right", 800, 96, 48, 48)
  ui.label(win, "hint", "[ClickToContinue]", 312, 8, 400, 28, ui.fonts.small, align.Center + align.Middle, "grey")
  ui.place(createFaceCtrl(win, "left_face"), 30, 40, 160, 160)
  ui.place(createFaceCtrl(win, "right_face"), 834, 40, 160, 160)
end
