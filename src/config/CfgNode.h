#pragma once

#include <string>

// Node kinds; the same numbers as the kinds of the schema rows.
inline constexpr int kCfgKindEnd = -1;
inline constexpr int kCfgKindSection = 0;
inline constexpr int kCfgKindItem = 1;
inline constexpr int kCfgKindString = 2;
inline constexpr int kCfgKindNum = 3;
inline constexpr int kCfgKindBool = 4;

// One node of the configuration tree, built from one schema row. The base
// answers every accessor with its empty default; each kind overrides only its
// own accessors, so a bool node asked for a number answers 0 and setting a
// number on a string node changes nothing.
class CCfgNode
{
public:
    explicit CCfgNode(int nId) : m_nId(nId) {}
    CCfgNode(const CCfgNode&) = delete;
    CCfgNode& operator=(const CCfgNode&) = delete;
    virtual ~CCfgNode();

    // The node's kind (kCfgKindSection ... kCfgKindBool).
    virtual int GetKind() const = 0;

    virtual std::string GetSectionName() const { return {}; }
    virtual std::string GetItemName() const { return {}; }
    virtual int GetValueCount() const { return 0; }
    virtual std::string GetString() const { return {}; }
    virtual void SetString(const std::string&) {}
    virtual int GetBool() const { return 0; }
    virtual void SetBool(int) {}
    virtual int GetNum() const { return 0; }
    virtual void SetNum(int) {}

    int GetId() const { return m_nId; }

protected:
    int m_nId;  // the schema row id
};
