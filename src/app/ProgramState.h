#pragma once

// Every piece of program-wide state of the logic back to program start: the
// current system and the Load page's staging, the file information, TOP 10's
// counter, the random generators, the system-file source, the pattern
// numbers, the exchange of system numbers, the catalogue scratch rows, the
// analysis data (candidate draws, coverage, win table) and the main window's
// title (no sink, no-system caption). The configuration is not touched.
// For tests: one call before and after each test that changes any of it.
void ResetProgramState();
