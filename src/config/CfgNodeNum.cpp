/*
 * Builds number nodes and stores their values, clamping only when both bounds are non-zero.
 */
#include "config/CfgNodeNum.h"

CCfgNodeNum::CCfgNodeNum(int nId, int nMin, int nMax, int nValue) : CCfgNode(nId), m_nMax(nMax), m_nMin(nMin)
{
    // The start value goes through SetNum, so it gets the same clamping as later writes.
    SetNum(nValue);
}

void CCfgNodeNum::SetNum(int nValue)
{
    // Example: bounds 6 and 40 turn 50 into 40 and 3 into 6, while bounds 0 and 2000 leave 5000
    // unchanged.
    if (m_nMin != 0 && m_nMax != 0) {
        if (nValue < m_nMin)
            nValue = m_nMin;
        else if (nValue > m_nMax)
            nValue = m_nMax;
    }
    m_nValue = nValue;
}
