#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// What the Load page shows, and the steps of its handlers. The page keeps one
// instance, calls the step that belongs to a handler and then shows View();
// the file-information rows are g_fileInfo[0 .. g_nFileInfoRows - 1]
// (FileInfo.h), the title arrives through the title sink (MainTitle.h).
class CLoadPageModel
{
public:
    enum class LoadCaption {
        Load,    // "Load", icon 154
        Import,  // "Import", icon 266
        Search,  // "Suchen", icon 149, while the file dialog is open
    };

    // The page's controls as the model wants them shown.
    struct LoadPageView
    {
        bool bParseOk = false;                        // the last file read was accepted
        LoadCaption loadCaption = LoadCaption::Load;  // the Load button
        bool bApplyEnabled = false;                   // "Übernehmen"
        bool bApplied = false;       // Übernehmen reads "Übernommen!" (from the first Apply or TOP 10 on)
        bool bStepEnabled = false;   // Back and Next
        bool bHintsEnabled = false;  // the three hint statics
        std::array<std::string, 10> top10Texts;  // the ten statics beside TOP 10
    };

    CLoadPageModel();

    const LoadPageView& View() const { return m_view; }

    // The caption and icon of the Load button for a LoadCaption.
    static const char* LoadCaptionText(LoadCaption caption);
    static int LoadCaptionIcon(LoadCaption caption);
    // The caption of "Übernehmen".
    const char* ApplyCaptionText() const;

    // Dialog initialisation: the page's own state at start. The current
    // system is left as it is (at program start it is empty).
    void Init();

    // "Load" pressed, before the file dialog opens.
    void BeginChoice();
    // The file dialog was cancelled (or returned no path): only the Load
    // button's look changes back; the earlier choice, Back and Next stay.
    void ChoiceCancelled();
    // The file dialog was confirmed: reads the first file; when exactly one
    // file was chosen and it is accepted, applies it at once.
    void ChooseFiles(const std::vector<std::string>& paths);

    // "Back" and "Next": read the previous or next chosen file (wrapping).
    // Do nothing when no file is chosen.
    void StepBack();
    void StepNext();

    // "Übernehmen": applies the staged file. Answers ApplyResult.
    int Apply();

    // TOP 10, with the current time in seconds since 1970.
    void Top10(std::uint32_t nowSeconds);

    // Save (bExport false) and Export. Before the file dialog: the message
    // that refuses them when there is no current system, else empty; the
    // file name the dialog offers.
    static std::string WriteRefusal();
    static std::string OfferedFileName();
    // The file written for the chosen path: ".iiv" or ".txt" added when its
    // name has no extension.
    static std::string WrittenPath(const std::string& chosenPath, bool bExport);
    // The question to ask before writing when that file exists already
    // (answered "Ja" it is replaced, else nothing is written); empty when
    // there is nothing to ask.
    static std::string ReplaceQuestion(const std::string& chosenPath, bool bExport);
    // Writes the current system to WrittenPath(chosenPath); answers the
    // message to show, empty when none.
    static std::string Write(const std::string& chosenPath, bool bExport);

private:
    void ReadCurrentFile(bool bFromLoadButton);
    void ResetTop10Texts();

    LoadPageView m_view;
};
