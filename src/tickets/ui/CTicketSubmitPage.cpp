#include "tickets/ui/CTicketSubmitPage.h"

#include <QLineEdit>

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>

#include "config/AppConfig.h"
#include "system/CurrentSystem.h"
#include "tickets/ui/TicketSubmitPageTemplate.h"

namespace {

// Icons of the page.
enum TicketPageIcon : int {
    kIconLampLit = 160,
    kIconLampDark = 161,
    kIconDuration = 262,
};

// The background of a button under the pointer is lightened by this.
constexpr int kHoverShade = 30;

// The stake display: bold, 20 pixels high.
constexpr int kStakeFontPixels = 20;

// The service buttons, index as the services.
constexpr int kServiceIds[kServiceCount] = {
    IDC_TICKET_SERVICE_TIPP24, IDC_TICKET_SERVICE_LOTTOBAY, IDC_TICKET_SERVICE_MORE1,
    IDC_TICKET_SERVICE_MORE2,  IDC_TICKET_SERVICE_MORE3,    IDC_TICKET_SERVICE_MORE4,
    IDC_TICKET_SERVICE_MORE5,  IDC_TICKET_SERVICE_MORE6,    IDC_TICKET_SERVICE_MORE7,
    IDC_TICKET_SERVICE_MORE8,  IDC_TICKET_SERVICE_MORE9,
};

// The option buttons with lamps, index as TicketLamp.
constexpr int kLampIds[] = {
    IDC_TICKET_SPIEL77_YES,      IDC_TICKET_SPIEL77_NO,         IDC_TICKET_SUPER6_YES,
    IDC_TICKET_SUPER6_NO,        IDC_TICKET_GLUECKSSPIRALE_YES, IDC_TICKET_GLUECKSSPIRALE_NO,
    IDC_TICKET_DRAW_BOTH,        IDC_TICKET_DRAW_WEDNESDAY,     IDC_TICKET_DRAW_SATURDAY,
    IDC_TICKET_SUBSCRIPTION_YES, IDC_TICKET_SUBSCRIPTION_NO,
};

// The option buttons and what they choose.
struct OptionButton
{
    int id;
    TicketOption option;
};
constexpr OptionButton kOptionButtons[] = {
    {IDC_TICKET_SPIEL77_YES, TicketOption::Spiel77Yes},
    {IDC_TICKET_SPIEL77_NO, TicketOption::Spiel77No},
    {IDC_TICKET_SUPER6_YES, TicketOption::Super6Yes},
    {IDC_TICKET_SUPER6_NO, TicketOption::Super6No},
    {IDC_TICKET_GLUECKSSPIRALE_YES, TicketOption::GluecksspiraleYes},
    {IDC_TICKET_GLUECKSSPIRALE_NO, TicketOption::GluecksspiraleNo},
    {IDC_TICKET_DRAW_BOTH, TicketOption::DrawBoth},
    {IDC_TICKET_DRAW_WEDNESDAY, TicketOption::DrawWednesday},
    {IDC_TICKET_DRAW_SATURDAY, TicketOption::DrawSaturday},
    {IDC_TICKET_SUBSCRIPTION_YES, TicketOption::SubscriptionYes},
    {IDC_TICKET_SUBSCRIPTION_NO, TicketOption::SubscriptionNo},
    {IDC_TICKET_DURATION, TicketOption::Duration},
};

// The lamps an option button sets: its own group.
std::span<const TicketLamp> LampsOf(TicketOption option)
{
    static constexpr TicketLamp kSpiel77[] = {TicketLamp::Spiel77Yes, TicketLamp::Spiel77No};
    static constexpr TicketLamp kSuper6[] = {TicketLamp::Super6Yes, TicketLamp::Super6No};
    static constexpr TicketLamp kGluecksspirale[] = {TicketLamp::GluecksspiraleYes,
                                                     TicketLamp::GluecksspiraleNo};
    static constexpr TicketLamp kDraw[] = {TicketLamp::DrawBoth, TicketLamp::DrawWednesday,
                                           TicketLamp::DrawSaturday};
    static constexpr TicketLamp kSubscription[] = {TicketLamp::SubscriptionYes, TicketLamp::SubscriptionNo};
    switch (option) {
        case TicketOption::Spiel77Yes:
        case TicketOption::Spiel77No:
            return kSpiel77;
        case TicketOption::Super6Yes:
        case TicketOption::Super6No:
            return kSuper6;
        case TicketOption::GluecksspiraleYes:
        case TicketOption::GluecksspiraleNo:
            return kGluecksspirale;
        case TicketOption::DrawBoth:
        case TicketOption::DrawWednesday:
        case TicketOption::DrawSaturday:
            return kDraw;
        case TicketOption::SubscriptionYes:
        case TicketOption::SubscriptionNo:
            return kSubscription;
        case TicketOption::Duration:
            break;
    }
    return {};
}

// Tooltips; lines are joined by "\n\r".
constexpr char kLottobayHint[] =
    "Bequeme Übertragung Ihrer Lottotipps\n\ronline übers Internet\n\rzu unserem Partner lottobay\n\r"
    "- einfach die entsprechenden Schaltflächen \"Schein XX\" betätigen.\n\rInternetverbindung ist "
    "erforderlich";
constexpr char kFurtherServiceHint[] = "Weitere Lottoannahmeservice-Partner";
constexpr char kConnectHint[] =
    "Aufbau der Verbindung zum Lotto-Annahmeservice\n\rAngaben von Spielernamen und Passwort\n\rsind bei "
    "tipp24 und lottobay nicht unbedingt erforderlich.\n\rWarnung: Das Speichern des Passworts ist ein "
    "Sicherheitsrisiko!\n\rEine Anmeldung / NeuRegistrierung zur Lottoscheinabgabe ist auch später "
    "möglich.\n\rInternetverbindung ist erforderlich";
constexpr char kFillTicketsHint[] =
    "Ausfüllen der Schaltflächen ScheinXX mit den Lottozahlen\n\rdes aktuellen Lottosystems.\n\rNach "
    "Veränderung der Spielparameter wie Spiel77 usw.\n\rist diese Schaltfläche erneut zu betätigen!";

std::string Tipp24Hint()
{
    return std::string("Bequeme Übertragung Ihrer Lottotipps\n\ronline übers Internet zu ") +
           kTipp24WebDomain +
           "\n\r- einfach die entsprechenden Schaltflächen \"Schein XX\" betätigen.\n\rAb 01.01.2009 "
           "beachten "
           "Sie bitte die Bedingungen des GlüStV.\n\rAb 01.02.2011 müssen Sie sich bei tipp24 unbedingt "
           "separat einloggen.\n\rInternetverbindung ist erforderlich";
}

// How a button looks from the start: its icons, whether its hover background
// is lightened, and its tooltip (none when empty).
struct ButtonLook
{
    int id;
    int icon;      // 0: none
    int restIcon;  // second icon, shown while the pointer is elsewhere
    bool bShade;
    std::string hint;
};

QString Utf8(const std::string& s)
{
    return QString::fromStdString(s);
}

// Only web addresses over https are ever handed to a ticket button.
bool IsOrderAddress(const std::string& link)
{
    return link.starts_with("https://");
}

// The current system as the tickets see it: whether one is applied, its valid
// rows and its numbers per row.
TicketSystem CurrentTicketSystem()
{
    const auto nRows = std::min(static_cast<std::size_t>(std::max(g_nRows, 0)), g_systemRows.size());
    return {g_bSystemLoaded, std::span<const SystemRow>(g_systemRows.data(), nRows), g_nNumbersPerRow};
}

}  // namespace

CTicketSubmitPage::CTicketSubmitPage() : CDialog(kDlg256), m_model(g_cfg)
{
    for (int i = 0; i < kServiceCount; ++i) {
        const int id = kServiceIds[i];
        BindControl(id, &m_btnService[static_cast<std::size_t>(i)]);
        OnCommand(id, BN_CLICKED, [this, i] { OnServiceButton(i); });
    }
    for (std::size_t i = 0; i < m_btnOption.size(); ++i)
        BindControl(kLampIds[i], &m_btnOption[i]);
    for (const OptionButton& b : kOptionButtons) {
        const TicketOption option = b.option;
        OnCommand(b.id, BN_CLICKED, [this, option] { OnOptionButton(option); });
    }
    BindControl(IDC_TICKET_CONNECT, &m_btnConnect);
    BindControl(IDC_TICKET_FILL_TICKETS, &m_btnFillTickets);
    BindControl(IDC_TICKET_DURATION, &m_btnDuration);
    OnCommand(IDC_TICKET_CONNECT, BN_CLICKED, &CTicketSubmitPage::OnConnect);
    OnCommand(IDC_TICKET_FILL_TICKETS, BN_CLICKED, &CTicketSubmitPage::OnFillTickets);
    for (int t = 1; t <= kMaxTickets; ++t) {
        const int id = TicketButtonControlId(t);
        BindControl(id, &m_btnTicket[static_cast<std::size_t>(t - 1)]);
        OnCommand(id, BN_CLICKED, [this, t] { OnTicketButton(t); });
    }
}

CTicketSubmitPage::~CTicketSubmitPage() = default;

CImageButton* CTicketSubmitPage::Button(int controlId) const
{
    return Item<CImageButton>(controlId);
}

bool CTicketSubmitPage::OnInitDialog()
{
    CDialog::OnInitDialog();

    // The option lamps start dark; the model's choices light them below.
    const ButtonLook looks[] = {
        {IDC_TICKET_SERVICE_TIPP24, kIconLampLit, 0, true, Tipp24Hint()},
        {IDC_TICKET_SERVICE_LOTTOBAY, kIconLampDark, 0, true, kLottobayHint},
        {IDC_TICKET_SERVICE_MORE1, kIconLampLit, kIconLampDark, true, kFurtherServiceHint},
        {IDC_TICKET_SERVICE_MORE2, kIconLampDark, 0, true, kFurtherServiceHint},
        {IDC_TICKET_SERVICE_MORE3, kIconLampDark, 0, true, kFurtherServiceHint},
        {IDC_TICKET_SERVICE_MORE4, kIconLampDark, 0, true, kFurtherServiceHint},
        {IDC_TICKET_SERVICE_MORE5, kIconLampDark, 0, true, kFurtherServiceHint},
        {IDC_TICKET_SERVICE_MORE6, kIconLampDark, 0, true, kFurtherServiceHint},
        {IDC_TICKET_SERVICE_MORE7, kIconLampDark, 0, true, kFurtherServiceHint},
        {IDC_TICKET_SERVICE_MORE8, kIconLampDark, 0, true, kFurtherServiceHint},
        {IDC_TICKET_SERVICE_MORE9, kIconLampDark, 0, true, kFurtherServiceHint},
        {IDC_TICKET_SPIEL77_YES, kIconLampDark, 0, true, {}},
        {IDC_TICKET_SPIEL77_NO, kIconLampDark, 0, true, {}},
        {IDC_TICKET_SUPER6_YES, kIconLampDark, 0, true, {}},
        {IDC_TICKET_SUPER6_NO, kIconLampDark, 0, true, {}},
        {IDC_TICKET_GLUECKSSPIRALE_YES, kIconLampDark, 0, true, {}},
        {IDC_TICKET_GLUECKSSPIRALE_NO, kIconLampDark, 0, true, {}},
        {IDC_TICKET_DRAW_BOTH, kIconLampDark, 0, true, {}},
        {IDC_TICKET_DRAW_WEDNESDAY, kIconLampDark, 0, true, {}},
        {IDC_TICKET_DRAW_SATURDAY, kIconLampDark, 0, true, {}},
        {IDC_TICKET_SUBSCRIPTION_YES, kIconLampDark, 0, true, {}},
        {IDC_TICKET_SUBSCRIPTION_NO, kIconLampDark, 0, true, {}},
        {IDC_TICKET_DURATION, kIconDuration, 0, true, {}},
        {IDC_TICKET_CONNECT, 0, 0, false, kConnectHint},
        {IDC_TICKET_FILL_TICKETS, 0, 0, false, kFillTicketsHint},
    };
    for (const ButtonLook& look : looks) {
        CImageButton& button = *Button(look.id);
        if (look.icon != 0)
            button.SetButtonIcons(look.icon, look.restIcon);
        if (look.bShade)
            button.ShadeColor(CImageButton::ColorBkIn, kHoverShade, true);
        if (!look.hint.empty())
            button.SetHintText(look.hint.c_str(), true);
    }
    // lottobay is chosen through the configuration file only.
    m_btnService[kServiceLottobay].setEnabled(false);

    m_model.Init();
    ShowServiceLamps(false);

    // The login box stays empty: nothing logs in from here, and the stored
    // password is never read out.
    if (m_model.LoginName() != "Optional")
        SetDlgItemText(IDC_TICKET_PLAYER_NAME, Utf8(m_model.LoginName()));
    for (int id : {IDC_TICKET_PLAYER_NAME, IDC_TICKET_PASSWORD}) {
        if (auto* edit = Item<QLineEdit>(id))
            edit->setReadOnly(true);
        ShowDlgItem(id, false);
    }
    ShowDlgItem(IDC_TICKET_CONNECT, false);

    for (std::size_t i = 0; i < m_btnOption.size(); ++i)
        ShowLamp(m_btnOption[i], m_model.IsLit(static_cast<TicketLamp>(i)), false);

    if (auto* stake = Item<QLineEdit>(IDC_TICKET_STAKE)) {
        QFont font = stake->font();
        font.setPixelSize(kStakeFontPixels);
        font.setBold(true);
        font.setStyleStrategy(QFont::PreferQuality);
        stake->setFont(font);
        stake->setEnabled(false);
    }
    ShowTexts();
    ShowTicketButtons();
    return true;
}

// ------------------------------------------------------------------ showing

void CTicketSubmitPage::ShowLamp(CImageButton& button, bool bLit, bool bShade)
{
    button.SetButtonIcons(bLit ? kIconLampLit : kIconLampDark, CImageButton::ImageNone);
    if (bShade)
        button.ShadeColor(CImageButton::ColorBkIn, kHoverShade, true);
}

void CTicketSubmitPage::ShowServiceLamps(bool bAll)
{
    const int nShown = bAll ? kServiceCount : 2;
    for (int i = 0; i < nShown; ++i)
        ShowLamp(m_btnService[static_cast<std::size_t>(i)], m_model.IsServiceLit(i), false);
}

void CTicketSubmitPage::ShowOptionLamps(const TicketOption option)
{
    for (const TicketLamp lamp : LampsOf(option))
        ShowLamp(m_btnOption[static_cast<std::size_t>(lamp)], m_model.IsLit(lamp), true);
}

void CTicketSubmitPage::ShowTexts()
{
    SetDlgItemText(IDC_TICKET_STAKE, Utf8(m_model.StakeText()));
    SetDlgItemText(IDC_TICKET_DURATION, Utf8(m_model.DurationText()));
    SetDlgItemText(IDC_TICKET_GROUP_DURATION, Utf8(m_model.DurationCaption()));
    SetDlgItemText(IDC_TICKET_GROUP_STAKE, QStringLiteral("Spieleinsatz"));
}

void CTicketSubmitPage::ShowTicketButton(int ticket)
{
    const TicketButtonView& view = m_model.TicketButton(ticket);
    CImageButton& button = m_btnTicket[static_cast<std::size_t>(ticket - 1)];
    button.SetShadowed(view.bShadowed);
    button.SetLinkUrl(IsOrderAddress(view.link) ? view.link.c_str() : "");
    if (!view.hint.empty())
        button.SetHintText(view.hint.c_str(), true);
    button.setHidden(!view.bVisible);
}

void CTicketSubmitPage::ShowTicketButtons()
{
    for (int t = 1; t <= kMaxTickets; ++t)
        ShowTicketButton(t);
}

// ------------------------------------------------------------------ handlers

void CTicketSubmitPage::OnServiceButton(int nService)
{
    m_model.ChooseService(nService, CurrentTicketSystem());
    ShowServiceLamps(true);
    ShowTexts();
    ShowTicketButtons();
}

void CTicketSubmitPage::OnOptionButton(TicketOption option)
{
    m_model.ChooseOption(option, CurrentTicketSystem());
    ShowOptionLamps(option);
    ShowTexts();
    ShowTicketButtons();
}

void CTicketSubmitPage::OnFillTickets()
{
    const auto now = static_cast<std::uint32_t>(Platform::Now());
    if (m_model.FillTickets(CurrentTicketSystem(), now) == CTicketSubmitPageModel::kFillNoRows) {
        Platform::MessageBox(QString::fromUtf8(kTicketNoRowsMessage), MB_OK | MB_ICONERROR);
        return;
    }
    ShowTexts();
    ShowTicketButtons();
}

void CTicketSubmitPage::OnTicketButton(int ticket)
{
    // The button has opened its address already, before this handler runs.
    m_model.TicketClicked(ticket);
    ShowTicketButton(ticket);
}
