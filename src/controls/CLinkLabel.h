#pragma once

#include <QFont>
#include <QLabel>

#include "controls/ColorRef.h"
#include "platform/CDialog.h"

// A static text that works as a hyperlink: link colour, hover colour while the
// pointer is over it, visited colour after the link was opened; underlined
// always, never or only while hovered; the target as tooltip; a hand cursor;
// a click opens the target (https:, http: or mailto:) through the platform.
class CLinkLabel : public QLabel, public CBoundControl
{
    Q_OBJECT
public:
    // Underline modes.
    enum Underline : int { UnderlineHover = -1, UnderlineNever = 0, UnderlineAlways = 1 };
    static constexpr COLORREF kLinkColor = 0xE47508;     // RGB(8, 117, 228)
    static constexpr COLORREF kVisitedColor = 0x999999;  // RGB(153, 153, 153)
    static constexpr COLORREF kHoverColor = 0x00B6F2;    // RGB(242, 182, 0)
    // Result of a successful OpenLink (results above 32 mean success).
    static constexpr int kOpened = 33;
    // Result when the target is refused or nothing can open it.
    static constexpr int kNoAssociation = 31;

    explicit CLinkLabel(QWidget* parent = nullptr);
    ~CLinkLabel() override;

    void SetLinkUrl(const QString& url);
    void SetLinkUrl(const char* url) { SetLinkUrl(QString::fromUtf8(url)); }
    QString GetLinkUrl() const { return m_strUrl; }
    void SetUnderlineMode(int mode);
    int GetUnderlineMode() const { return m_nUnderline; }
    void SetAutoSize(bool on) { m_bAutoSize = on; }
    // Sizes the label to its text, keeping its left edge, centre or right edge
    // by its alignment.
    void FitToText();
    // Opens the target; above 32 on success, else a shell error code.
    int OpenLink(const QString& url);
    // "Unable to open hyperlink:" with the text for the code, in a message box.
    void ShowOpenError(int code);
    static QString OpenErrorText(int code);

    bool IsHovering() const { return m_bHovering; }
    bool IsVisited() const { return m_bVisited; }
    // The colour the text is drawn in now.
    COLORREF CurrentColor() const;

    void PreSubclassWindow(const DlgItem& item) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void OnClicked();
    void StartHover();
    void EndHover();
    void ApplyFont();

    COLORREF m_crLink = kLinkColor;
    COLORREF m_crVisited = kVisitedColor;
    COLORREF m_crHover = kHoverColor;
    bool m_bHovering = false;
    bool m_bVisited = false;
    int m_nUnderline = UnderlineHover;
    bool m_bAutoSize = true;
    bool m_bBound = false;
    QString m_strUrl;
    QFont m_fontUnderline;
    QFont m_fontNormal;
};
