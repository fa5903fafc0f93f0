#include "app/CPageTabCtrl.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>
#include <QWheelEvent>

#include <functional>

#include "analysis/ui/CAnalysePage.h"
#include "app/CAboutPage.h"
#include "editor/ui/CGeneratePage.h"
#include "system/ui/CLoadPage.h"
#include "tickets/ui/CTicketSubmitPage.h"
#include "wincheck/ui/CWinCheckPage.h"

namespace {

// Tabs change only on a left mouse press on a tab: not by the keyboard (the
// control is no tab stop), not by another button and not by the mouse wheel.
// The tab bar's own handling runs first and selects the tab; the owner then
// shows the page of the selected tab.
class PageTabBar : public QTabBar
{
public:
    PageTabBar(CPageTabCtrl* owner, std::function<void()> onLButtonDown)
        : QTabBar(owner), m_onLButtonDown(std::move(onLButtonDown))
    {
    }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        QTabBar::mousePressEvent(event);
        if (event->button() == Qt::LeftButton)
            m_onLButtonDown();
    }
    void wheelEvent(QWheelEvent* event) override { event->ignore(); }

private:
    std::function<void()> m_onLButtonDown;
};

}  // namespace

CPageTabCtrl::CPageTabCtrl() : m_pTabBar(new PageTabBar(this, [this] { OnLButtonDown(); }))
{
    m_pages[0] = new CLoadPage;
    m_pages[1] = new CAnalysePage;
    m_pages[2] = new CWinCheckPage;
    m_pages[3] = new CGeneratePage;
    m_pages[4] = new CTicketSubmitPage;
    m_pages[5] = new CAboutPage;
    m_nPageCount = kPageCount;

    m_pTabBar->setFocusPolicy(Qt::NoFocus);
    m_pTabBar->setDrawBase(false);
    m_pTabBar->setExpanding(false);
    m_pTabBar->setUsesScrollButtons(false);
    setFocusPolicy(Qt::NoFocus);
}

CPageTabCtrl::~CPageTabCtrl()
{
    for (CDialog*& page : m_pages) {
        delete page;
        page = nullptr;
    }
}

void CPageTabCtrl::InsertItem(int index, const QString& text)
{
    m_pTabBar->insertTab(index, text);
    m_pTabBar->setGeometry(QRect(QPoint(2, 0), m_pTabBar->sizeHint()));
}

CDialog* CPageTabCtrl::Page(int index) const
{
    return index >= 0 && index < m_nPageCount ? m_pages[index] : nullptr;
}

void CPageTabCtrl::InitPages()
{
    m_nCurPage = 0;
    for (CDialog* page : m_pages)
        page->Create(this);
    m_pages[0]->show();
    for (int i = 1; i < m_nPageCount; ++i)
        m_pages[i]->hide();
    LayoutPages();
    m_pages[0]->ActivatePage();
}

QRect CPageTabCtrl::PageRect() const
{
    const QRect tab0 = m_pTabBar->tabRect(0).translated(m_pTabBar->pos());
    const QRect client = rect();
    // The page area's right and bottom edges lie outside it (exclusive).
    const int tabBottom = tab0.y() + tab0.height();
    return {tab0.x(), tabBottom + 1, client.width() - tab0.x() - 1, client.height() - tabBottom - 2};
}

void CPageTabCtrl::LayoutPages()
{
    const QRect r = PageRect();
    for (int i = 0; i < m_nPageCount; ++i) {
        m_pages[i]->setGeometry(r);
        m_pages[i]->raise();
        m_pages[i]->setVisible(i == m_nCurPage);
    }
}

void CPageTabCtrl::OnLButtonDown()
{
    // The tab bar has handled the press: a tab pressed is now the selected one.
    const int focusedTab = m_pTabBar->currentIndex();
    if (focusedTab < 0 || focusedTab >= m_nPageCount || focusedTab == m_nCurPage)
        return;
    m_pages[m_nCurPage]->hide();
    m_nCurPage = focusedTab;
    m_pages[m_nCurPage]->show();
    m_pages[m_nCurPage]->setFocus();
    m_pages[m_nCurPage]->ActivatePage();
}

void CPageTabCtrl::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QStyleOptionTabWidgetFrame opt;
    opt.initFrom(this);
    const QRect tab0 = m_pTabBar->tabRect(0).translated(m_pTabBar->pos());
    opt.rect = rect().adjusted(0, tab0.bottom(), 0, 0);
    opt.tabBarSize = m_pTabBar->sizeHint();
    opt.shape = QTabBar::RoundedNorth;
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &opt, &p, this);
}

void CPageTabCtrl::resizeEvent(QResizeEvent*)
{
    if (m_pages[0] && m_pages[0]->IsCreated())
        LayoutPages();
}
