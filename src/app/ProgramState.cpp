/*
 * Puts the program-wide logic state back to how it was at start by calling each module's own reset
 * in turn.
 */
#include "app/ProgramState.h"

#include "analysis/AnalysisSnapshot.h"
#include "catalogue/CatalogueApply.h"
#include "editor/PatternNumbers.h"
#include "editor/RandomPatternNumbers.h"
#include "editor/SystemNumberSwap.h"
#include "system/CurrentSystem.h"
#include "system/FileInfo.h"
#include "system/MainTitle.h"
#include "system/MersenneTwister.h"
#include "system/SystemFileReader.h"
#include "system/Top10.h"

void ResetProgramState()
{
    ResetCurrentSystem();
    ResetFileInfo();
    ResetTop10();
    ResetRandomGenerators();
    SetSystemFileSource(nullptr);
    ResetPatternNumbers();
    ResetRandomPatternNumbers();
    ResetSystemNumberSwap();
    ResetCatalogueScratch();
    ResetAnalysisData();
    // The sink is cleared first, so the no-system caption set next goes to no window.
    SetMainTitleSink(nullptr);
    SetTitleNoSystem();
}
