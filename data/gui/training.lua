-- A tutorial step: the hint frame and text stay here; the arrow moves to the step's focus.
function FillWindow(win)
  ui.window(win, false)
  local arrow = ui.place(createAnimationCtrl(win, "arrow"), 0, 0, 64, 64)
  setCtrlTexture(arrow, "gui_arrow", 0)
  ui.frame(win, "frame", 262, 540, 500, 140, "tooltip")
  ui.text(win, "text", "", 282, 552, 460, 116, ui.fonts.text, align.Center + align.Middle)
end
