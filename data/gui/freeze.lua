-- Per layer: frozen (not selectable) and hidden in the editor.
function FillWindow(win)
  ui.window(win, true)
  ui.frame(win, "panel", 312, 104, 400, 560)
  ui.label(win, "lbFreeze", "[freeze_frozen]", 352, 600, 150, 32, ui.fonts.text, align.Center + align.Middle, "amber")
  ui.label(win, "lbHide", "[freeze_hidden]", 522, 600, 150, 32, ui.fonts.text, align.Center + align.Middle, "amber")
  for i = 0, 9 do
    local y = 560 - i * 36
    ui.check(win, "freeze" .. i, tostring(i), 392, y, 100, 32)
    ui.check(win, "hide" .. i, tostring(i), 562, y, 100, 32)
  end
  ui.button(win, "freeze-", "-", 352, 190, 60, 36)
  ui.button(win, "freeze+", "+", 432, 190, 60, 36)
  ui.button(win, "hide-", "-", 532, 190, 60, 36)
  ui.button(win, "hide+", "+", 612, 190, 60, 36)
  ui.button(win, "close", "[button_ok]", 412, 130, 200)
end
