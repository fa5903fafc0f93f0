#pragma once

#include <QFont>
#include <QRect>
#include <QString>

class CDialog;
class QLabel;

// The count of chosen numbers and its word ("49" "Zahlen") in a large font:
// the template's two small labels cannot hold it, so the pair takes the free
// row of its group box, from below the box's title down to the control under
// the labels and from the count's left edge to the word label's right edge.
// The font keeps its size where the widest texts fit that row, else it takes
// the largest pixel size that fits.
struct CountLabelsLayout
{
    QFont font;
    QRect count;  // page coordinates
    QRect word;
};

// The free row for the labels 'countId' and 'wordId' above control 'belowId'.
QRect CountLabelsRow(const CDialog& page, int countId, int wordId, int belowId);

CountLabelsLayout FitCountLabels(const QFont& wanted, const QRect& row, const QString& widestCount,
                                 const QString& widestWord);

// Applies a layout to the two labels.
void ApplyCountLabels(const CountLabelsLayout& layout, QLabel& count, QLabel& word);
