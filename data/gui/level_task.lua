-- The description of the goal under the pointer, beside the goal panel.
function FillWindow(win)
  ui.window(win, false)
  ignoreCtrl(ui.frame(win, "frame", 548, 560, 300, 96, "tooltip"), true)
  ignoreCtrl(ui.text(win, "text", "", 562, 568, 272, 80, ui.fonts.small, align.Center + align.Middle), true)
end
