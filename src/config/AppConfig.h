#pragma once

#include <string>

#include "config/CfgStore.h"

// The program's configuration, built from g_cfgSchema: every value holds its
// default from construction on, and no file is attached until Load.
class CAppConfig : public CCfgStore
{
public:
    CAppConfig();
    ~CAppConfig() override;

    // Back to the state after construction: defaults, no lines, no file, not
    // dirty. Nothing is written.
    void ResetToDefaults();
};

// The one configuration of the program, built before main() runs.
extern CAppConfig g_cfg;
// "kavo.cfg": the configuration file, relative to the current directory at start-up.
extern std::string g_strCfgFileName;

// The message when the configuration file can be neither created nor written.
inline constexpr const char* kCfgFileErrorText =
    "Die Konfigurationsdatei kavo.cfg kann nich geöffnet oder angelegt werden!";

// Puts g_cfg back to its defaults without a file and g_strCfgFileName back to
// "kavo.cfg" (for tests).
void ResetAppConfig();
