-- The level editor's toolbars: commands at the top left, the palette along the bottom.
function FillWindow(win)
  ui.window(win, false)
  ui.place(createEditorToolbarCtrl(win, "first"), 0, 728, 200, 40)
  ui.place(createEditorToolbarCtrl(win, "second"), 0, 0, 1024, 40)
end
