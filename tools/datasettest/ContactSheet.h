#pragma once
// Pages that show the game's pictures side by side at the size they have in a level, drawn over
// a running level so that its top bar and a price hint show the resource icons on their grounds:
// page 0 every building kind standing and broken, the barriers and the bridge sites; page 1 the
// talk faces of every speaker; page 2 the goal icons and the achievements' medals.

#include <string>

class cBaseWidget;
class cBatch;

constexpr int kContactSheetPages = 3;

// The picture's name of a page: "contact_world", "contact_faces", "contact_icons".
std::string ContactSheetName(int page);
// Loads the pictures the pages show and puts a price hint with every resource on the screen.
void PrepareContactSheet(cBaseWidget& level);
void DrawContactSheet(cBatch* batch, int page);
