-- The popup of a completed achievement; it passes every click through to the level.
function FillWindow(win)
  ui.window(win, false)
  -- At the bottom, clear of the results window's title and of the bonus badges.
  ignoreCtrl(ui.frame(win, "frame", 332, 28, 360, 110, "tooltip"), true)
  ignoreCtrl(ui.image(win, "image", "achieve_gold", 348, 43, 80, 80), true)
  ignoreCtrl(ui.label(win, "caption", "[achieve_popup]", 440, 88, 236, 32, ui.fonts.small, align.Left + align.Middle, "amber"), true)
  ignoreCtrl(ui.label(win, "name", "", 440, 52, 236, 36, ui.fonts.text, align.Left + align.Middle), true)
end
