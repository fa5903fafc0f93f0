/*
 * Drives the Load page through the view state in m_view, which the page reads. Choosing, stepping,
 * reading, applying, TOP 10 and writing each call into the system-file, staging, TOP 10 and writer
 * functions, then set the page's enabled flags, captions and TOP 10 texts. Reading a file stages
 * it, and Apply makes it current. A single chosen file that reads well is applied at once.
 */
#include "system/LoadPageModel.h"

#include <filesystem>
#include <system_error>

#include "system/CurrentSystem.h"
#include "system/FileInfo.h"
#include "system/LoadStaging.h"
#include "system/MainTitle.h"
#include "system/NumberText.h"
#include "system/SystemFileReader.h"
#include "system/SystemFileWriter.h"
#include "system/Top10.h"

CLoadPageModel::CLoadPageModel()
{
    ResetTop10Texts();
}

void CLoadPageModel::ResetTop10Texts()
{
    // Puts the place numbers 1 to 10, as two-digit texts, in the TOP 10 slots.
    for (int i = 0; i < 10; ++i)
        m_view.top10Texts[i] = TwoDigitText(i + 1);
}

const char* CLoadPageModel::LoadCaptionText(LoadCaption caption)
{
    switch (caption) {
        case LoadCaption::Import:
            return "Import";
        case LoadCaption::Search:
            return "Suchen";
        case LoadCaption::Load:
            break;
    }
    return "Load";
}

int CLoadPageModel::LoadCaptionIcon(LoadCaption caption)
{
    switch (caption) {
        case LoadCaption::Import:
            return 266;
        case LoadCaption::Search:
            return 149;
        case LoadCaption::Load:
            break;
    }
    return 154;
}

const char* CLoadPageModel::ApplyCaptionText() const
{
    return m_view.bApplied ? "Übernommen!" : "Übernehmen";
}

void CLoadPageModel::Init()
{
    m_view.bApplyEnabled = false;
    m_view.bStepEnabled = false;
    m_view.bHintsEnabled = false;
    m_view.bParseOk = false;
}

void CLoadPageModel::BeginChoice()
{
    m_view.loadCaption = LoadCaption::Search;
    m_view.bHintsEnabled = false;
    m_view.bParseOk = false;
}

void CLoadPageModel::ChoiceCancelled()
{
    m_view.loadCaption = LoadCaption::Load;
}

void CLoadPageModel::ChooseFiles(const std::vector<std::string>& paths)
{
    const int n = ChooseSystemFiles(paths);
    // No file chosen counts as a cancelled choice and puts the Load caption back.
    if (n == 0) {
        ChoiceCancelled();
        return;
    }
    // Stepping is offered only with more than one file; a single file that reads well goes
    // straight to Apply.
    m_view.bStepEnabled = n > 1;
    ReadCurrentFile(true);
    if (m_view.bParseOk && n == 1)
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
    m_view.bParseOk = ReadSystemFile(g_nCurrentFile, bImport) == kSystemFileAccepted;
    // On success from the Load button, the caption follows the longest line read, where more than
    // six numbers means Import; when stepping, the reader's own import flag decides.
    if (m_view.bParseOk) {
        // The Load button names full systems and mixed lines "Import".
        m_view.loadCaption =
            (bFromLoadButton ? g_nMaxNumbersPerLine > 6 : bImport) ? LoadCaption::Import : LoadCaption::Load;
        m_view.bApplyEnabled = true;
    } else {
        // A refused file disables Apply and hints but leaves stepping as it was, so another chosen
        // file can still be reached.
        m_view.loadCaption = LoadCaption::Load;
        m_view.bApplyEnabled = false;
        m_view.bHintsEnabled = false;
    }
}

int CLoadPageModel::Apply()
{
    const int result = ApplyStagedSystem();
    // Apply is disabled whatever the outcome; only a new successful read enables it again.
    m_view.bApplyEnabled = false;
    if (result != kApplyOk)
        return result;
    m_view.bApplied = true;
    m_view.bHintsEnabled = true;
    m_view.bStepEnabled = false;
    // After a successful apply the slots show place numbers again and stepping ends.
    ResetTop10Texts();
    return result;
}

void CLoadPageModel::Top10(std::uint32_t nowSeconds)
{
    const std::array<int, 10> numbers = RunTop10(nowSeconds);
    for (int i = 0; i < 10; ++i)
        m_view.top10Texts[i] = TwoDigitText(numbers[i]);
    // TOP 10 counts as a parsed and applied system for the page's flags, and it hides the file
    // information rows while keeping their texts.
    m_view.bParseOk = true;
    m_view.bHintsEnabled = true;
    m_view.bApplied = true;
    m_view.bStepEnabled = false;
    m_view.bApplyEnabled = false;
    m_view.loadCaption = LoadCaption::Load;
    FileInfoClearRows();
}

std::string CLoadPageModel::WriteRefusal()
{
    return CurrentSystem().loaded ? std::string() : std::string(kNoSystemMessage);
}

std::string CLoadPageModel::OfferedFileName()
{
    return DefaultSystemFileName(std::string(CurrentSystem().name));
}

std::string CLoadPageModel::WrittenPath(const std::string& chosenPath, bool bExport)
{
    return WithDefaultExtension(chosenPath, bExport ? "txt" : "iiv");
}

std::string CLoadPageModel::ReplaceQuestion(const std::string& chosenPath, bool bExport)
{
    const std::filesystem::path path(WrittenPath(chosenPath, bExport));
    // A folder of that name is no file to replace: writing reports it.
    std::error_code error;
    // No question is asked when nothing is at the path (checked without following links), when a
    // folder is there, or when the status check fails.
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, error)) ||
        std::filesystem::is_directory(std::filesystem::status(path, error)))
        return {};
    return "Die Datei \"" + path.filename().string() +
           "\" ist bereits vorhanden.\r\nMöchten Sie sie ersetzen?";
}

std::string CLoadPageModel::Write(const std::string& chosenPath, bool bExport)
{
    const std::string path = WrittenPath(chosenPath, bExport);
    std::string message;
    if (bExport)
        ExportCurrentSystem(path, message);
    else
        SaveCurrentSystem(path, message);
    return message;
}
