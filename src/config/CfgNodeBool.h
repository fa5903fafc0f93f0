/*
 * Declares the bool node kind, which reports kCfgKindBool and keeps its value as 0 or 1,
 * normalising it both when built and in SetBool.
 */
#pragma once

#include <string>

#include "config/CfgNode.h"

// A bool value, written as 0 or 1.
class CCfgNodeBool : public CCfgNode
{
public:
    CCfgNodeBool(int nId, int bValue);

    int GetKind() const override { return kCfgKindBool; }
    int GetBool() const override { return m_bValue; }
    void SetBool(int bValue) override { m_bValue = bValue ? 1 : 0; }

private:
    int m_bValue;  // 0 or 1
};
