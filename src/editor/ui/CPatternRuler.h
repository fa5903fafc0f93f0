#pragma once

#include <QFont>
#include <QLabel>
#include <QPointer>

class QLineEdit;

// The ruler under the pattern-number edit: its text stands character for
// character under the characters of the edit above it, wherever the edit puts
// them (frame, margins, scrolling). Edit and ruler share one font in which
// every digit is a whole number of pixels wide, so a pair of digits in the
// ruler has the same pixels as the same pair in the edit.
class CPatternRuler : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;

    // Gives the edit and the ruler the shared font and follows the edit.
    void Follow(QLineEdit* edit);

    // Where the edit's first character starts, in the ruler's coordinates.
    int TextOrigin() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPointer<QLineEdit> m_edit;
};
