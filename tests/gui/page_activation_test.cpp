#include <QTabBar>

#include <vector>

#include "GuiTestSupport.h"
#include "app/CPageTabCtrl.h"
#include "platform/CDialog.h"

namespace {

// The six pages inside a bare tab control; every activation is recorded
// with whether its page was already visible when it was told.
class PageActivationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const char* tabs[] = {"Load des Systems", "Analyse",    "Zerizuzuzidezav",
                              "Generieren",       "Tippabgabe", "About"};
        for (int i = 0; i < CPageTabCtrl::kPageCount; ++i) {
            m_tabs.InsertItem(i, QString::fromUtf8(tabs[i]));
            CDialog* page = m_tabs.Page(i);
            QObject::connect(page, &CDialog::pageActivated, page, [this, i, page] {
                m_activated.push_back(i);
                m_visibleWhenTold.push_back(page->isVisible());
            });
        }
        m_tabs.resize(800, 500);
        m_tabs.show();
        m_tabs.InitPages();
    }

    CPageTabCtrl m_tabs;
    std::vector<int> m_activated;
    std::vector<bool> m_visibleWhenTold;
};

TEST_F(PageActivationTest, TheShownPageIsToldOnceAtStartAndOnEverySwitch)
{
    EXPECT_EQ(m_activated, std::vector<int>({0}));

    QTabBar* bar = m_tabs.TabBar();
    ClickTab(bar, 3);
    ClickTab(bar, 3);  // the tab already shown: no second activation
    ClickTab(bar, 1);
    ClickTab(bar, 0);
    EXPECT_EQ(m_activated, std::vector<int>({0, 3, 1, 0}));
    EXPECT_EQ(m_tabs.CurrentPage(), 0);
    EXPECT_EQ(m_visibleWhenTold, std::vector<bool>(4, true)) << "a page is told once it is shown";
}

}  // namespace
