/*
 * Builds a section node, moving the given name into it.
 */
#include "config/CfgNodeSection.h"

#include <utility>

CCfgNodeSection::CCfgNodeSection(int nId, std::string strName) : CCfgNode(nId), m_strName(std::move(strName))
{
}
