/*
 * Builds an item node from its key and its value-row count.
 */
#include "config/CfgNodeItem.h"

#include <utility>

CCfgNodeItem::CCfgNodeItem(int nId, std::string strKey, int nValues)
    : CCfgNode(nId), m_strKey(std::move(strKey)), m_nValues(nValues)
{
}
