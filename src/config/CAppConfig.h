/*
 * Keeps window position, size and maximized flag as ints in v, indexed by the enum ids; opening
 * and saving touch nothing and return 0.
 */
#pragma once
#include <string>
/* Counting from 2, kCfgWindowMaximized is 6, the last slot of v. */
enum { kCfgWindowX = 2, kCfgWindowY, kCfgWindowWidth, kCfgWindowHeight, kCfgWindowMaximized };
struct CAppConfig { int v[7] = {0,0,197,142,630,460,0}; int OpenAndSave(const std::string&) { return 0; } int GetNum(int id) { return v[id]; } void SetNum(int id, int x) { v[id] = x; } int Save() { return 0; } };
inline CAppConfig g_cfg; inline void ResetAppConfigForTests() { g_cfg = CAppConfig(); } inline std::string g_strCfgFileName = "kavo.cfg";
