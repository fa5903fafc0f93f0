/*
 * Builds a bool node, folding any non-zero start value to 1.
 */
#include "config/CfgNodeBool.h"

CCfgNodeBool::CCfgNodeBool(int nId, int bValue) : CCfgNode(nId), m_bValue(bValue ? 1 : 0) {}
