/*
 * Builds the About page. The constructor binds the banner button, the three link labels and the
 * clock to their control ids. OnInitDialog first runs the base initialisation, then applies the
 * button look, sets each link's target and underline, widens the version labels and starts the
 * clock.
 */
#include "app/CAboutPage.h"

#include <QLabel>

#include "app/ui/AboutPageTemplate.h"
#include "app/ui/MakerInfo.h"

namespace {

constexpr int kBitmapBanner = 168;

}  // namespace

CAboutPage::CAboutPage() : CDialog(kDlg139)
{
    // The banner is a disabled button that still shows its picture in colour.
    m_buttonTable = {
        {IDC_ABOUT_BANNER,
         &m_btnBanner,
         {.image = ButtonLook::Image::Bitmaps,
          .hover = kBitmapBanner,
          .transHover = RGB(255, 255, 255),
          .bEmbossDisabled = false}},
    };
    // ApplyButtonLooks later styles the buttons from this same table, so each entry's id, button
    // and look stay together.
    for (const ButtonBinding& row : m_buttonTable)
        BindControl(row.controlId, row.button);
    BindControl(IDC_ABOUT_HOMEPAGE, &m_linkHomePage);
    BindControl(IDC_ABOUT_CONTACT_MAIL, &m_linkContactMail);
    BindControl(IDC_ABOUT_SUPPORT_MAIL, &m_linkSupportMail);
    BindControl(IDC_ABOUT_CLOCK, &m_clock);
}

CAboutPage::~CAboutPage() = default;

bool CAboutPage::OnInitDialog()
{
    CDialog::OnInitDialog();
    ApplyButtonLooks(m_buttonTable);

    m_linkHomePage.SetLinkUrl(QString::fromUtf8(kMakerHomePage));
    m_linkHomePage.SetUnderlineMode(CLinkLabel::UnderlineAlways);
    // The contact link opens a new mail with a fixed subject; the support link's subject names the
    // maker's host.
    m_linkContactMail.SetLinkUrl(QStringLiteral("mailto:") + QString::fromUtf8(kMakerContactMail) +
                                 QStringLiteral("?subject=Frage zum Lottoprogramm KAVO"));
    m_linkContactMail.SetUnderlineMode(CLinkLabel::UnderlineAlways);
    m_linkSupportMail.SetLinkUrl(QStringLiteral("mailto:") + QString::fromUtf8(kMakerSupportMail) +
                                 QStringLiteral("?subject=Frage zu ") + QString::fromUtf8(kMakerHost));
    m_linkSupportMail.SetUnderlineMode(CLinkLabel::UnderlineAlways);

    // The version and its date show whole in any dialog font.
    for (auto* label : findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        const QString t = label->text();
        // Only labels whose text equals the version text or its date are widened, to at least
        // their size hint; their height stays as laid out.
        if (t == QString::fromUtf8(kVersionText) || t == QString::fromUtf8(kVersionDate))
            label->resize(std::max(label->width(), label->sizeHint().width()), label->height());
    }

    // Face, large digits, small digits; the day before the month.
    m_clock.Start(250, 251, 252, 0);
    return true;
}
