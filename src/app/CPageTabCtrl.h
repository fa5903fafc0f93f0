#pragma once

#include <QWidget>

#include <array>
#include <memory>

class CDialog;
class QTabBar;

// The main window's tab control: owns the six pages, lays them out below the
// tab row and shows the page whose tab the user presses. A hidden page keeps
// its whole state; the page shown is told so (CDialog::ActivatePage), at
// start for page 0 and after every switch for the new page.
class CPageTabCtrl : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kPageCount = 6;

    CPageTabCtrl();
    ~CPageTabCtrl() override;

    // Adds a tab (the main window adds the six texts before InitPages).
    void InsertItem(int index, const QString& text);
    // Creates the page windows as children and shows page 0.
    void InitPages();
    void LayoutPages();

    int CurrentPage() const { return m_nCurPage; }
    CDialog* Page(int index) const;
    QTabBar* TabBar() const { return m_pTabBar; }
    // The page area in the tab control's coordinates.
    QRect PageRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The left mouse button went down on the tab row, after the tab bar's own
    // handling: shows the page of the selected tab unless it is shown already.
    void OnLButtonDown();

    std::array<CDialog*, kPageCount> m_pages{};
    int m_nCurPage = 0;
    int m_nPageCount = kPageCount;
    QTabBar* m_pTabBar;
};
