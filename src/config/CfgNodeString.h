/*
 * Declares the string node kind. It reports kCfgKindString and overrides only GetString and
 * SetString, so every other accessor answers the base default.
 */
#pragma once

#include <string>

#include "config/CfgNode.h"

// A string value, written in double quotes.
class CCfgNodeString : public CCfgNode
{
public:
    CCfgNodeString(int nId, std::string strValue);

    int GetKind() const override { return kCfgKindString; }
    std::string GetString() const override { return m_strValue; }
    void SetString(const std::string& strValue) override { m_strValue = strValue; }

private:
    std::string m_strValue;
};
