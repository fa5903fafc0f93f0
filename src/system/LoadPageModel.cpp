#include "system/LoadPageModel.h"

#include "system/CurrentSystem.h"
#include "system/FileInfo.h"
#include "system/LoadStaging.h"
#include "system/MainTitle.h"
#include "system/SystemFileReader.h"
#include "system/Top10.h"

CLoadPageModel::CLoadPageModel()
{
    ResetTop10Texts();
}

void CLoadPageModel::ResetTop10Texts()
{
    for (int i = 0; i < 10; ++i)
        m_top10Texts[i] =
            std::string(1, static_cast<char>('0' + (i + 1) / 10)) + static_cast<char>('0' + (i + 1) % 10);
}

void CLoadPageModel::Init()
{
    m_bApplyEnabled = false;
    m_bStepEnabled = false;
    m_bHintsEnabled = false;
    m_bParseOk = false;
    g_nRows = 0;
    g_bFileStaged = false;
    g_bCandidatesBuilt = false;
    g_systemName.clear();
    g_strSystemNumbers.clear();
}

void CLoadPageModel::BeginChoice()
{
    m_loadCaption = LoadCaption::Search;
    m_bHintsEnabled = false;
    m_bParseOk = false;
}

void CLoadPageModel::ChoiceCancelled()
{
    m_loadCaption = LoadCaption::Load;
}

void CLoadPageModel::ChooseFiles(const std::vector<std::string>& paths)
{
    const int n = ChooseSystemFiles(paths);
    if (n == 0) {
        ChoiceCancelled();
        return;
    }
    m_bStepEnabled = n > 1;
    ReadCurrentFile(true);
    if (m_bParseOk && n == 1)
        Apply();
}

void CLoadPageModel::StepBack()
{
    if (StepSystemFile(-1) >= 0)
        ReadCurrentFile(false);
}

void CLoadPageModel::StepNext()
{
    if (StepSystemFile(+1) >= 0)
        ReadCurrentFile(false);
}

void CLoadPageModel::ReadCurrentFile(bool bFromLoadButton)
{
    bool bImport = false;
    m_bParseOk = ReadSystemFile(g_nCurrentFile, bImport) == kSystemFileAccepted;
    if (m_bParseOk) {
        // The Load button names full systems and mixed lines "Import".
        m_loadCaption =
            (bFromLoadButton ? g_nMaxNumbersPerLine > 6 : bImport) ? LoadCaption::Import : LoadCaption::Load;
        m_bApplyEnabled = true;
    } else {
        m_loadCaption = LoadCaption::Load;
        m_bApplyEnabled = false;
        m_bHintsEnabled = false;
    }
}

int CLoadPageModel::Apply()
{
    const int result = ApplyStagedSystem();
    m_bApplyEnabled = false;
    if (result != kApplyOk)
        return result;
    m_bApplied = true;
    m_bHintsEnabled = true;
    m_bStepEnabled = false;
    ResetTop10Texts();
    return result;
}

void CLoadPageModel::Top10(std::uint32_t nowSeconds)
{
    const std::array<int, 10> numbers = RunTop10(nowSeconds);
    for (int i = 0; i < 10; ++i)
        m_top10Texts[i] = std::string(1, static_cast<char>('0' + numbers[i] / 10)) +
                          static_cast<char>('0' + numbers[i] % 10);
    m_bParseOk = true;
    m_bHintsEnabled = true;
    m_bApplied = true;
    m_bStepEnabled = false;
    m_bApplyEnabled = false;
    m_loadCaption = LoadCaption::Load;
    FileInfoClearRows();
}
