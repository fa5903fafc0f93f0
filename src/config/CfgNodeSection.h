#pragma once

#include <string>

#include "config/CfgNode.h"

// A section of the file: its name between the square brackets.
class CCfgNodeSection : public CCfgNode
{
public:
    CCfgNodeSection(int nId, std::string strName);

    int GetKind() const override { return kCfgKindSection; }
    std::string GetSectionName() const override { return m_strName; }

private:
    std::string m_strName;
};
