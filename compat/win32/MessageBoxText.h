#pragma once
// A message box's text as the box shows it. Windows wraps a box's long lines to the screen;
// SDL's X11 box draws each line whole, so a long one runs off a 1024-pixel screen at both ends.

#include <string>

// Lines of at most columns characters (UTF-8 code points), broken at blanks; a word longer than
// a line (a long path) is cut where the line ends. Line breaks of the text stay.
std::string Win32WrapMessageBoxText(const std::string& text, size_t columns);
