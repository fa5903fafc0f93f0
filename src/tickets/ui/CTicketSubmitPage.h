#pragma once

#include <array>
#include <string>

#include "controls/CImageButton.h"
#include "platform/CDialog.h"
#include "tickets/TicketSubmitPageModel.h"

// The page "Tippabgabe": the order options, the stake, and the rows of the
// current system as tickets of twelve rows, each behind a button that opens
// the ticket's order address in the browser. The handlers call the page's
// model with the current system and then show what it answers.
class CTicketSubmitPage : public CDialog
{
    Q_OBJECT
public:
    CTicketSubmitPage();
    ~CTicketSubmitPage() override;

    // The image button with this control id, or nullptr.
    CImageButton* Button(int controlId) const;
    const CTicketSubmitPageModel& Model() const { return m_model; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
    // Enter and Escape do nothing on this page.
    void OnOK() override {}
    void OnCancel() override {}

private:
    void OnServiceButton(int nService);
    void OnOptionButton(TicketOption option);
    void OnFillTickets();
    void OnTicketButton(int ticket);
    void OnConnect() {}
    // Focus on a login edit: "Optional" makes room for typing.
    void OnSetFocusPlayerName() { ClearOptional(m_strPlayerName); }
    void OnSetFocusPassword() { ClearOptional(m_strPassword); }
    void ClearOptional(std::string& value);

    // A lamp: lit (icon 160) or dark (icon 161); shaded buttons get a lighter
    // hover background with every change.
    static void ShowLamp(CImageButton& button, bool bLit, bool bShade);
    void ShowServiceLamps(bool bAll);
    void ShowOptionLamps(const TicketOption option);
    void ShowTexts();
    void ShowTicketButton(int ticket);
    void ShowTicketButtons();

    CTicketSubmitPageModel m_model;
    // The texts of the login edits and the stake display.
    std::string m_strPlayerName = "Optional";
    std::string m_strPassword = "Optional";
    std::string m_strStake = "0.00 EUR";
    // Index as the services: 0 tipp24, 1 lottobay, 2 to 10 further services.
    std::array<CImageButton, kServiceCount> m_btnService;
    // Index as TicketLamp.
    std::array<CImageButton, 11> m_btnOption;
    CImageButton m_btnConnect;
    CImageButton m_btnFillTickets;
    CImageButton m_btnDuration;
    // Entry t - 1 is the button of ticket t.
    std::array<CImageButton, kMaxTickets> m_btnTicket;
};
