#pragma once

#include "config/CfgNode.h"

// A number value, written in decimal. It is clamped to its bounds only when
// both bounds are non-zero; a lower bound of 0 means no clamping at all.
class CCfgNodeNum : public CCfgNode
{
public:
    CCfgNodeNum(int nId, int nMin, int nMax, int nValue);

    int GetKind() const override { return kCfgKindNum; }
    int GetNum() const override { return m_nValue; }
    void SetNum(int nValue) override;

private:
    int m_nValue = 0;
    int m_nMax;  // 0 = none
    int m_nMin;  // 0 = none
};
