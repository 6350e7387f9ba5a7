#pragma once

class MDIFrm;

// Gives the main window its Fensterkit menus at load and releases the library's objects at
// exit. Without the library the menus stay plain and nothing is said.
void installWindowEffects(MDIFrm &frame);
