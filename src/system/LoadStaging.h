#pragma once

#include <string>
#include <vector>

// The chosen files and the step from the staged file to the current system.

// At most this many chosen paths are taken; further ones are ignored.
inline constexpr int kMaxChosenFiles = 11;

// Takes the chosen paths (in the dialog's order, at most kMaxChosenFiles)
// into g_selectedFiles and starts at the first: g_nCurrentFile = 0. Answers
// the number taken. An empty choice changes nothing and answers 0.
int ChooseSystemFiles(const std::vector<std::string>& paths);

// Moves g_nCurrentFile by delta (+1 Next, -1 Back), wrapping within the
// choice. Answers the new index, or -1 (nothing changed) when no file is
// chosen.
int StepSystemFile(int delta);

enum ApplyResult : int {
    kApplyOk = 0,
    kApplyNothingStaged = 1,
};

// Makes the staged file the current system: its rows, the six-number
// expansion of seven-number rows, the system numbers and their texts, the
// presence flag and the title (name + " - KAVO"). Empties g_loadedRows.
// Without an accepted file waiting (g_bFileStaged false) nothing changes.
int ApplyStagedSystem();
