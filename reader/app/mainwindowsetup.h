#pragma once

#include <memory>

class MDIFrm;
class ProgramSession;

// Builds the main window with every window the program has and wires them to each other:
// the place where the parts of the program meet.
std::unique_ptr<MDIFrm> createMainWindow(ProgramSession &session);
