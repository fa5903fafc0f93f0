/*
 * Builds the ticket submission page and keeps it in step with its model. The constructor ties each
 * service, option and ticket button to a control and a click handler, and OnInitDialog styles the
 * buttons before it calls m_model.Init() and shows the page. Every handler works the same way:
 * where the login edits are involved it reads them in, runs one model step with a fresh
 * CurrentTicketSystem(), and then repaints the lamps, texts and ticket buttons from the model's
 * accessors. All choices and stored values live in the model. The page holds only the controls and
 * the strings it exchanges with the edits.
 */
#include "tickets/ui/CTicketSubmitPage.h"

#include <QLineEdit>

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "config/AppConfig.h"
#include "controls/ButtonLook.h"
#include "platform/FontFit.h"
#include "system/CurrentSystem.h"
#include "tickets/ui/TicketSubmitPageTemplate.h"

namespace {

// Icons of the page.
enum TicketPageIcon : int {
    kIconLampLit = 160,
    kIconLampDark = 161,
    // Unlike the lamp icons, the duration icon is set once at start-up and never changes with a
    // choice.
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

// The option buttons with lamps, index as TicketOption.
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
// kLampIds covers only the eleven lamp buttons. The duration button appears only here, so it gets
// a click handler but no slot in m_btnOption.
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
std::span<const TicketOption> LampsOf(TicketOption option)
{
    static constexpr TicketOption kSpiel77[] = {TicketOption::Spiel77Yes, TicketOption::Spiel77No};
    static constexpr TicketOption kSuper6[] = {TicketOption::Super6Yes, TicketOption::Super6No};
    static constexpr TicketOption kGluecksspirale[] = {TicketOption::GluecksspiraleYes,
                                                       TicketOption::GluecksspiraleNo};
    static constexpr TicketOption kDraw[] = {TicketOption::DrawBoth, TicketOption::DrawWednesday,
                                             TicketOption::DrawSaturday};
    static constexpr TicketOption kSubscription[] = {TicketOption::SubscriptionYes,
                                                     TicketOption::SubscriptionNo};
    // Each option returns its whole group, because one choice also darkens its partners. A click
    // on Super6No, for example, repaints both Super6Yes and Super6No from the model.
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
    // Duration has no lamp, so ShowOptionLamps gets an empty span and repaints nothing.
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

// This is built once at run time because it joins kTipp24WebDomain into the text. The static keeps
// the string alive, so the c_str() that OnInitDialog stores in a ButtonLook stays valid after the
// call.
const std::string& Tipp24Hint()
{
    static const std::string hint =
        std::string("Bequeme Übertragung Ihrer Lottotipps\n\ronline übers Internet zu ") + kTipp24WebDomain +
        "\n\r- einfach die entsprechenden Schaltflächen \"Schein XX\" betätigen.\n\rAb 01.01.2009 "
        "beachten "
        "Sie bitte die Bedingungen des GlüStV.\n\rAb 01.02.2011 müssen Sie sich bei tipp24 unbedingt "
        "separat einloggen.\n\rInternetverbindung ist erforderlich";
    return hint;
}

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
    // Each handler calls this at the moment of its click, so every model step sees the system as
    // it is then rather than at page start.
    const CurrentSystemView system = CurrentSystem();
    return {system.loaded, system.rows, system.nNumbersPerRow};
}

}  // namespace

// The lambdas capture i, option and t by value, so each handler keeps the number of its own button
// rather than the loop's final value.
CTicketSubmitPage::CTicketSubmitPage() : CDialog(kDlg256), m_model(g_cfg)
{
    for (int i = 0; i < kServiceCount; ++i) {
        const int id = kServiceIds[i];
        BindControl(id, &m_btnService[static_cast<std::size_t>(i)]);
        OnCommand(id, BN_CLICKED, [this, i] { OnServiceButton(i); });
    }
    // m_btnOption and kLampIds share their indexing, so entry i of each belongs to the same lamp.
    for (std::size_t i = 0; i < m_btnOption.size(); ++i)
        BindControl(kLampIds[i], &m_btnOption[i]);
    for (const OptionButton& b : kOptionButtons) {
        const TicketOption option = b.option;
        OnCommand(b.id, BN_CLICKED, [this, option] { OnOptionButton(option); });
    }
    BindControl(IDC_TICKET_CONNECT, &m_btnConnect);
    BindControl(IDC_TICKET_FILL_TICKETS, &m_btnFillTickets);
    BindControl(IDC_TICKET_DURATION, &m_btnDuration);
    OnCommand(IDC_TICKET_PLAYER_NAME, EN_SETFOCUS, &CTicketSubmitPage::OnSetFocusPlayerName);
    OnCommand(IDC_TICKET_PASSWORD, EN_SETFOCUS, &CTicketSubmitPage::OnSetFocusPassword);
    OnCommand(IDC_TICKET_CONNECT, BN_CLICKED, &CTicketSubmitPage::OnConnect);
    OnCommand(IDC_TICKET_FILL_TICKETS, BN_CLICKED, &CTicketSubmitPage::OnFillTickets);
    // Ticket t is bound to entry t - 1. Its control id comes from TicketButtonControlId, whose id
    // ranges do not follow ticket order.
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

void CTicketSubmitPage::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_TICKET_PLAYER_NAME, m_strPlayerName);
    DDX_Text(pDX, IDC_TICKET_PASSWORD, m_strPassword);
    DDX_Text(pDX, IDC_TICKET_STAKE, m_strStake);
}

bool CTicketSubmitPage::OnInitDialog()
{
    // Fills the login edits and the stake display from their strings.
    CDialog::OnInitDialog();

    // The service buttons and the duration button, each icon with its shade.
    using Image = ButtonLook::Image;
    // Every look carries the hover shade. Only the second further service is given a separate rest
    // icon; the other looks keep ImageNone.
    const auto lamp = [](int icon, const char* hint = nullptr, int rest = CImageButton::ImageNone) {
        return ButtonLook{
            .image = Image::Icons, .hover = icon, .rest = rest, .shade = kHoverShade, .hint = hint};
    };
    // Service 0 starts lit and the others start dark. This look holds only until the model's
    // choice is painted after Init.
    const std::pair<int, ButtonLook> looks[] = {
        {IDC_TICKET_SERVICE_TIPP24, lamp(kIconLampLit, Tipp24Hint().c_str())},
        {IDC_TICKET_SERVICE_LOTTOBAY, lamp(kIconLampDark, kLottobayHint)},
        {IDC_TICKET_SERVICE_MORE1, lamp(kIconLampLit, kFurtherServiceHint, kIconLampDark)},
        {IDC_TICKET_SERVICE_MORE2, lamp(kIconLampDark, kFurtherServiceHint)},
        {IDC_TICKET_SERVICE_MORE3, lamp(kIconLampDark, kFurtherServiceHint)},
        {IDC_TICKET_SERVICE_MORE4, lamp(kIconLampDark, kFurtherServiceHint)},
        {IDC_TICKET_SERVICE_MORE5, lamp(kIconLampDark, kFurtherServiceHint)},
        {IDC_TICKET_SERVICE_MORE6, lamp(kIconLampDark, kFurtherServiceHint)},
        {IDC_TICKET_SERVICE_MORE7, lamp(kIconLampDark, kFurtherServiceHint)},
        {IDC_TICKET_SERVICE_MORE8, lamp(kIconLampDark, kFurtherServiceHint)},
        {IDC_TICKET_SERVICE_MORE9, lamp(kIconLampDark, kFurtherServiceHint)},
        {IDC_TICKET_DURATION, lamp(kIconDuration)},
        {IDC_TICKET_CONNECT, ButtonLook{.hint = kConnectHint}},
        {IDC_TICKET_FILL_TICKETS, ButtonLook{.hint = kFillTicketsHint}},
    };
    std::vector<ButtonBinding> table;
    for (const auto& [id, look] : looks)
        table.push_back({id, Button(id), look});
    ApplyButtonLooks(table);
    // lottobay is chosen through the configuration file only.
    m_btnService[kServiceLottobay].setEnabled(false);

    // Init must run before the lamps and login values are read, because those come from the model.
    m_model.Init();
    // With false, only services 0 and 1 are repainted, so the further services keep their start
    // look until the first service click repaints all of them.
    ShowServiceLamps(false);

    // The login values go into the login edits, which stay hidden and
    // read-only: nothing logs in from this page.
    const TicketLogin& login = m_model.Login();
    m_strPlayerName = login.name;
    m_strPassword = login.password;
    // When the stored name is the placeholder, the edits keep the placeholder text that the dialog
    // start already put there.
    if (login.name != "Optional") {
        SetDlgItemText(IDC_TICKET_PLAYER_NAME, Utf8(m_strPlayerName));
        SetDlgItemText(IDC_TICKET_PASSWORD, Utf8(m_strPassword));
    }
    for (int id : {IDC_TICKET_PLAYER_NAME, IDC_TICKET_PASSWORD}) {
        if (auto* edit = Item<QLineEdit>(id))
            edit->setReadOnly(true);
        ShowDlgItem(id, false);
    }
    ShowDlgItem(IDC_TICKET_CONNECT, false);

    // The option lamps, every icon change with its shade: a lamp set more
    // than once is lighter under the pointer.
    for (const LampStep& step : m_model.StartLampSteps())
        ShowLamp(m_btnOption[static_cast<std::size_t>(step.lamp)], step.bLit, true);

    // The stake field is disabled, so it shows text but takes no input.
    if (auto* stake = Item<QLineEdit>(IDC_TICKET_STAKE)) {
        QFont font = stake->font();
        font.setPixelSize(kStakeFontPixels);
        font.setBold(true);
        font.setStyleStrategy(QFont::PreferQuality);
        // Smaller where the stake needs it.
        KeepEditTextWhole(stake, font);
        stake->setEnabled(false);
    }
    ShowTexts();
    ShowTicketButtons();
    return true;
}

// ------------------------------------------------------------------ showing

void CTicketSubmitPage::ShowLamp(CImageButton& button, bool bLit, bool bShade)
{
    // Lamps have no rest icon. Only calls with bShade set lighten the hover background; service
    // lamps pass false and keep the shade from their ButtonLook.
    button.SetButtonIcons(bLit ? kIconLampLit : kIconLampDark, CImageButton::ImageNone);
    if (bShade)
        button.ShadeColor(CImageButton::ColorBkIn, kHoverShade, true);
}

void CTicketSubmitPage::ShowServiceLamps(bool bAll)
{
    // Two lamps at start-up, every service lamp after a service click.
    const int nShown = bAll ? kServiceCount : 2;
    for (int i = 0; i < nShown; ++i)
        ShowLamp(m_btnService[static_cast<std::size_t>(i)], m_model.IsServiceLit(i), false);
}

void CTicketSubmitPage::ShowOptionLamps(const TicketOption option)
{
    for (const TicketOption lamp : LampsOf(option))
        ShowLamp(m_btnOption[static_cast<std::size_t>(lamp)], m_model.IsLit(lamp), true);
}

void CTicketSubmitPage::ShowTexts()
{
    // The string is updated first, so that a later UpdateData(false) writes this stake rather than
    // an older one.
    m_strStake = m_model.StakeText();
    SetDlgItemText(IDC_TICKET_STAKE, Utf8(m_strStake));
    SetDlgItemText(IDC_TICKET_DURATION, Utf8(m_model.DurationText()));
    SetDlgItemText(IDC_TICKET_GROUP_DURATION, Utf8(m_model.DurationCaption()));
    SetDlgItemText(IDC_TICKET_GROUP_STAKE, QStringLiteral("Spieleinsatz"));
}

void CTicketSubmitPage::ShowTicketButton(int ticket)
{
    // A hint is set only when it is non-empty, so an empty hint leaves the button's earlier
    // tooltip in place. The link passes only when it is an https address.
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
    // Reading the edits before the step means that the UpdateData(false) after it writes back what
    // was typed, not older strings.
    UpdateData(true);
    m_model.ChooseService(nService, CurrentTicketSystem());
    ShowServiceLamps(true);
    UpdateData(false);
    ShowTexts();
    ShowTicketButtons();
}

void CTicketSubmitPage::OnOptionButton(TicketOption option)
{
    // The duration button leaves the login edits alone.
    const bool bExchange = option != TicketOption::Duration;
    if (bExchange)
        UpdateData(true);
    m_model.ChooseOption(option, CurrentTicketSystem());
    ShowOptionLamps(option);
    if (bExchange)
        UpdateData(false);
    ShowTexts();
    ShowTicketButtons();
}

void CTicketSubmitPage::OnFillTickets()
{
    // Seconds since 1970, cut to 32 bits as FillTickets takes them.
    const auto now = static_cast<std::uint32_t>(Platform::Now());
    const int result = m_model.FillTickets(CurrentTicketSystem(), now);
    // The model changed nothing here, so the page only reports the error and skips the repaint.
    if (result == CTicketSubmitPageModel::kFillNoRows) {
        Platform::MessageBox(QString::fromUtf8(kTicketNoRowsMessage), MB_OK | MB_ICONERROR);
        return;
    }
    // The edits are read in only on success. The other results still repaint, so the buttons show
    // that the model now has no tickets.
    if (result == CTicketSubmitPageModel::kFillDone)
        UpdateData(true);
    ShowTexts();
    ShowTicketButtons();
}

void CTicketSubmitPage::OnTicketButton(int ticket)
{
    // The button has tried to open its address already, before this handler runs.
    const bool bOpenFailed = m_btnTicket[static_cast<std::size_t>(ticket - 1)].LinkOpenFailed();
    // There is no repaint here: the model leaves the button armed with its link, and that is
    // already what it shows.
    if (m_model.TicketClicked(ticket, bOpenFailed) == CTicketSubmitPageModel::kTicketNotOpened) {
        Platform::MessageBox(Utf8(TicketNotOpenedMessage(ticket)), MB_OK | MB_ICONERROR);
        return;
    }
    // A click changes only its own ticket, so only that one button is repainted.
    ShowTicketButton(ticket);
}

// `value` is one of the two bound login strings. It is read in first, cleared only if it still
// holds the placeholder, and written back so the edit shows empty; any other text stays.
void CTicketSubmitPage::ClearOptional(std::string& value)
{
    UpdateData(true);
    if (value == "Optional")
        value.clear();
    UpdateData(false);
}
