-- The dialogue at the start of a level: a face and a speech frame on each side.
function FillWindow(win)
  ui.window(win, true)
  ui.frame(win, "left_frame", 200, 40, 600, 160, "panel", 0.6)
  ui.text(win, "left_text", "", 224, 56, 552, 128, ui.fonts.text, align.Left + align.Middle)
  ui.frame(win, "right_frame", 224, 40, 600, 160, "panel", 0.6)
  ui.text(win, "right_text", "", 248, 56, 552, 128, ui.fonts.text, align.Left + align.Middle)
  ui.label(win, "hint", "[ClickToContinue]", 312, 8, 400, 28, ui.fonts.small, align.Center + align.Middle, "grey")
  ui.place(createFaceCtrl(win, "left_face"), 30, 40, 160, 160)
  ui.place(createFaceCtrl(win, "right_face"), 834, 40, 160, 160)
end
