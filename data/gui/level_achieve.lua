-- The popup of a completed achievement; it passes every click through to the level.
function FillWindow(win)
  ui.window(win, false)
  ignoreCtrl(ui.frame(win, "frame", 332, 560, 360, 110, "tooltip"), true)
  ignoreCtrl(ui.image(win, "image", "achieve_gold", 348, 575, 80, 80), true)
  ignoreCtrl(ui.label(win, "caption", "[achieve_popup]", 440, 620, 236, 32, ui.fonts.small, align.Left + align.Middle, "amber"), true)
  ignoreCtrl(ui.label(win, "name", "", 440, 584, 236, 36, ui.fonts.text, align.Left + align.Middle), true)
end
