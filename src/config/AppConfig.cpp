#include "config/AppConfig.h"

#include "config/CfgSchema.h"

// Defined in this order: the configuration first, then its file name.
CAppConfig g_cfg;
std::string g_strCfgFileName = "kavo.cfg";

CAppConfig::CAppConfig()
{
    BuildFromSchema(g_cfgSchema);
}

CAppConfig::~CAppConfig() = default;

void CAppConfig::ResetToDefaults()
{
    ClearStore();
    BuildFromSchema(g_cfgSchema);
}

void ResetAppConfig()
{
    g_cfg.ResetToDefaults();
    g_strCfgFileName = "kavo.cfg";
}
