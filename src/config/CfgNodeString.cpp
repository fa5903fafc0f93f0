/*
 * Builds a string node, moving the given value into it.
 */
#include "config/CfgNodeString.h"

#include <utility>

CCfgNodeString::CCfgNodeString(int nId, std::string strValue) : CCfgNode(nId), m_strValue(std::move(strValue))
{
}
