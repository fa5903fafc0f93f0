#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "config/CfgFile.h"
#include "config/CfgNode.h"
#include "config/CfgSchema.h"

// The configuration as typed values: one node per schema row, read from the
// file's item lines and written back into them. Values are addressed by the id
// of their schema row. Set... changes memory only and marks the store dirty;
// Save rebuilds every item line and writes the whole file.
class CCfgStore : public CCfgFile
{
public:
    CCfgStore() = default;
    // Writes the file when anything changed since the last successful save.
    ~CCfgStore() override;

    // Creates one node per row up to the end row and appends it.
    void BuildFromSchema(const CfgSchemaRow* rows);

    // Rebuilds the item lines, then writes the file; 0, or -1 when it cannot
    // be written (the values stay in memory and the store stays dirty).
    int Save() override;
    // Reads the file and takes every value found; missing values keep what
    // they hold, and when any item was missing the file is written at once.
    // Always 0: a missing or unreadable file is no error.
    int Load(const std::string& path) override;
    // Load, then Save; Save's result, or -1 when no file path is known.
    int OpenAndSave(const std::string& path);

    void ReadAll();
    void WriteAll();

    // The first node with `nId`, or nullptr. `pNext` receives the index after it.
    CCfgNode* FindNode(int nId, std::size_t* pNext = nullptr) const;

    // Unknown ids answer "" and 0 and are not stored; Set... still marks the
    // store dirty.
    std::string GetString(int nId) const;
    int GetNum(int nId) const;
    void SetString(int nId, const std::string& strValue);
    void SetNum(int nId, int nValue);

protected:
    // Drops the nodes and detaches the file (for a fresh start in tests).
    void ClearStore();
    // True when the item at m_nodes[itemIndex] holds only string values and
    // each equals the token the item's line, just found, gives it: the line
    // then stays exactly as it stands.
    bool HoldsItsStringsAsRead(std::size_t itemIndex, int nValues) const;

    std::vector<std::unique_ptr<CCfgNode>> m_nodes;  // in schema order
};
