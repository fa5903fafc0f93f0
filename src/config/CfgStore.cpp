/*
 * Holds the configuration as typed nodes built from a schema table, and carries their values to
 * and from the item lines of the CCfgFile base. BuildFromSchema must run before any read or write.
 * ReadAll and WriteAll walk the nodes in schema order. A section node sets the section for the
 * items after it, and each item claims the value nodes that follow it. Get and Set calls reach a
 * node by id through FindNode's linear search.
 */
#include "config/CfgStore.h"

#include "config/CfgNodeBool.h"
#include "config/CfgNodeItem.h"
#include "config/CfgNodeNum.h"
#include "config/CfgNodeSection.h"
#include "config/CfgNodeString.h"
#include "config/DecimalInt.h"

namespace {

bool IsValueKind(int kind)
{
    return kind == kCfgKindString || kind == kCfgKindNum || kind == kCfgKindBool;
}

// Only the ASCII letters a to z change; every other byte, including those above 127, stays as it
// is.
std::string UpperAscii(std::string s)
{
    for (char& c : s) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
    return s;
}

// Takes a token of the file into a value node.
void TakeToken(CCfgNode& node, const std::string& token)
{
    // A token the node's kind cannot read leaves the node's value unchanged, such as a number
    // token without leading digits or a bool token like "yes". For a bool, a leading integer wins,
    // so "2x" gives 1. Otherwise TRUE, T, FALSE and F count in any letter case.
    int n = 0;
    switch (node.GetKind()) {
        case kCfgKindString:
            node.SetString(token);
            break;
        case kCfgKindNum:
            if (ParseDecimalInt(token, n))
                node.SetNum(n);
            break;
        case kCfgKindBool: {
            const std::string upper = UpperAscii(token);
            if (ParseDecimalInt(upper, n))
                node.SetBool(n != 0 ? 1 : 0);
            else if (upper == "TRUE" || upper == "T")
                node.SetBool(1);
            else if (upper == "FALSE" || upper == "F")
                node.SetBool(0);
            break;
        }
        default:
            break;
    }
}

// The text of a value node on an item line.
std::string ValueText(const CCfgNode& node)
{
    switch (node.GetKind()) {
        case kCfgKindString:
            // Strings go between double quotes with nothing escaped; a bool is written as 1 or 0,
            // which TakeToken reads back.
            return "\"" + node.GetString() + "\"";
        case kCfgKindNum:
            return FormatDecimalInt(node.GetNum());
        case kCfgKindBool:
            return node.GetBool() ? "1" : "0";
        default:
            return {};
    }
}

}  // namespace

CCfgStore::~CCfgStore()
{
    if (m_bDirty)
        WriteAll();
    m_nodes.clear();
    // ~CCfgFile writes the file while it is dirty.
}

void CCfgStore::ClearStore()
{
    m_nodes.clear();
    Clear();
}

void CCfgStore::BuildFromSchema(const CfgSchemaRow* rows)
{
    // The table must end with a kCfgKindEnd row. A null text becomes an empty string, and a row of
    // any other kind makes no node.
    for (const CfgSchemaRow* r = rows; r->nKind != kCfgKindEnd; ++r) {
        const std::string text = r->pszText ? r->pszText : "";
        switch (r->nKind) {
            case kCfgKindSection:
                m_nodes.push_back(std::make_unique<CCfgNodeSection>(r->nId, text));
                break;
            case kCfgKindItem:
                m_nodes.push_back(std::make_unique<CCfgNodeItem>(r->nId, text, r->nMin));
                break;
            case kCfgKindString:
                m_nodes.push_back(std::make_unique<CCfgNodeString>(r->nId, text));
                break;
            case kCfgKindNum:
                m_nodes.push_back(std::make_unique<CCfgNodeNum>(r->nId, r->nMin, r->nMax, r->nDefault));
                break;
            case kCfgKindBool:
                m_nodes.push_back(std::make_unique<CCfgNodeBool>(r->nId, r->nDefault));
                break;
            default:
                break;
        }
    }
}

int CCfgStore::Load(const std::string& path)
{
    CCfgFile::Load(path);
    ReadAll();
    return kOk;
}

int CCfgStore::Save()
{
    WriteAll();
    return CCfgFile::Save();
}

int CCfgStore::OpenAndSave(const std::string& path)
{
    Load(path);
    const int result = Save();
    // A name that resolves to no path leaves nothing to write: that is a failure too.
    return m_strPath.empty() ? kErrFile : result;
}

void CCfgStore::ReadAll()
{
    // Items before any section node look in the section "". k counts the value nodes after the
    // current item, and value k takes token k + 1, since token 0 is no value. With tokens
    // Size,3,7, two value nodes get 3 and 7, and a third keeps its value.
    std::string section;
    bool bReadable = false;
    TokenArray tokens;
    int nTokens = 0;
    int k = 0;
    for (const auto& node : m_nodes) {
        const int kind = node->GetKind();
        if (kind == kCfgKindSection) {
            section = node->GetSectionName();
        } else if (kind == kCfgKindItem) {
            bReadable = Find(section, node->GetItemName()) == kOk;
            if (bReadable) {
                tokens = m_tokens;
                nTokens = m_nTokens;
            } else {
                // A missing item marks the store dirty, and nTokens 0 leaves every one of its
                // value nodes at the value it holds.
                m_bDirty = 1;
                nTokens = 0;
            }
            k = 0;
        } else if (IsValueKind(kind)) {
            if (bReadable && k < nTokens - 1)
                TakeToken(*node, tokens[static_cast<std::size_t>(k + 1)]);
            ++k;
        }
    }
    if (m_bDirty)
        Save();
}

void CCfgStore::WriteAll()
{
    std::string section;
    for (std::size_t i = 0; i < m_nodes.size(); ++i) {
        const CCfgNode& node = *m_nodes[i];
        const int kind = node.GetKind();
        if (kind == kCfgKindSection) {
            section = node.GetSectionName();
            continue;
        }
        if (kind != kCfgKindItem)
            continue;

        std::string line = node.GetItemName();
        const bool bExisted = Find(section, line) == kOk;
        const int nValues = node.GetValueCount();
        // A kept line leaves i on the item, so its value nodes are passed over by the kind test
        // above on the next turns.
        if (bExisted && HoldsItsStringsAsRead(i, nValues))
            continue;
        // Takes at most nValues nodes and stops at the first node that holds no value. An item
        // with numbers 3 and 7 gives "Size 3,7".
        for (int v = 0; v < nValues && i + 1 < m_nodes.size() && IsValueKind(m_nodes[i + 1]->GetKind());
             ++v) {
            ++i;
            line += (v == 0 ? " " : ",");
            line += ValueText(*m_nodes[i]);
        }
        if (bExisted) {
            // Values beyond the schema's stay; a remark token ends the line.
            for (int t = nValues + 1; t < m_nTokens; ++t) {
                const std::string& token = m_tokens[static_cast<std::size_t>(t)];
                if (!token.empty() && token[0] == ';') {
                    line += " " + token;
                    break;
                }
                line += "," + token;
            }
        }
        WriteItem(section, line, 0);
    }
    m_bDirty = 1;
}

bool CCfgStore::HoldsItsStringsAsRead(std::size_t itemIndex, int nValues) const
{
    // A string holding a double quote cannot be written back faithfully
    // (there is no escape), nor can the words of a remark after its first:
    // a line of strings whose values did not change (the login keys, which
    // only the user writes) stays byte for byte as it was read.
    if (nValues < 1 || m_nTokens < nValues + 1)
        return false;
    // Token v + 1 is the v-th value of the line, skipping token 0 as ReadAll does; any non-string
    // node or differing text means the line is rebuilt.
    for (int v = 0; v < nValues; ++v) {
        const std::size_t at = itemIndex + 1 + static_cast<std::size_t>(v);
        if (at >= m_nodes.size() || m_nodes[at]->GetKind() != kCfgKindString ||
            m_nodes[at]->GetString() != m_tokens[static_cast<std::size_t>(v + 1)])
            return false;
    }
    return true;
}

CCfgNode* CCfgStore::FindNode(int nId, std::size_t* pNext) const
{
    // The first node with the id wins; a later node with the same id is never reached here.
    for (std::size_t i = 0; i < m_nodes.size(); ++i) {
        if (m_nodes[i]->GetId() == nId) {
            if (pNext)
                *pNext = i + 1;
            return m_nodes[i].get();
        }
    }
    return nullptr;
}

std::string CCfgStore::GetString(int nId) const
{
    const CCfgNode* node = FindNode(nId);
    return node ? node->GetString() : std::string();
}

int CCfgStore::GetNum(int nId) const
{
    const CCfgNode* node = FindNode(nId);
    return node ? node->GetNum() : 0;
}

void CCfgStore::SetString(int nId, const std::string& strValue)
{
    if (CCfgNode* node = FindNode(nId))
        node->SetString(strValue);
    m_bDirty = 1;
}

void CCfgStore::SetNum(int nId, int nValue)
{
    if (CCfgNode* node = FindNode(nId))
        node->SetNum(nValue);
    m_bDirty = 1;
}
