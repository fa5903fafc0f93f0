#pragma once

#include <string>

#include "config/CfgNode.h"

// An item line: its key and the number of value nodes that follow it.
class CCfgNodeItem : public CCfgNode
{
public:
    CCfgNodeItem(int nId, std::string strKey, int nValues);

    int GetKind() const override { return kCfgKindItem; }
    std::string GetItemName() const override { return m_strKey; }
    int GetValueCount() const override { return m_nValues; }

private:
    std::string m_strKey;
    int m_nValues;  // number of value nodes that follow
};
