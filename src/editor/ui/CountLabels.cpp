/*
 * Lays out the count and its word in a large font across the free row of their group box.
 * CountLabelsRow finds that row from the dialog template, FitCountLabels picks the font and splits
 * the row between the two labels, and ApplyCountLabels gives the labels that font, geometry and
 * alignment. The row comes back empty when any of the three ids is missing from the template.
 */
#include "editor/ui/CountLabels.h"

#include <QFontMetrics>
#include <QLabel>

#include "platform/CDialog.h"
#include "platform/FontFit.h"

namespace {

const DlgItem* FindItem(const DlgTemplate& tpl, int id)
{
    for (const DlgItem& item : tpl.items)
        if (item.id == id)
            return &item;
    return nullptr;
}

}  // namespace

QRect CountLabelsRow(const CDialog& page, int countId, int wordId, int belowId)
{
    const DlgTemplate& tpl = page.Template();
    const DialogUnits& du = page.Units();
    const DlgItem* count = FindItem(tpl, countId);
    const DlgItem* word = FindItem(tpl, wordId);
    const DlgItem* below = FindItem(tpl, belowId);
    if (!count || !word || !below)
        return {};
    // The innermost group box around the count label; its title takes one
    // line, its frame two units on the left.
    int top = du.ToPixelsY(count->y);
    int left = du.ToPixelsX(count->x);
    // A value of -1 means no enclosing group box has been found yet; with none, the row starts at
    // the count label's own top-left corner.
    int boxHeight = -1;
    for (const DlgItem& item : tpl.items) {
        const bool around = item.kind == CtlKind::GroupBox && item.x <= count->x && item.y <= count->y &&
                            item.x + item.cx >= count->x + count->cx &&
                            item.y + item.cy >= count->y + count->cy;
        // Of all group boxes that enclose the count label, the one with the smallest height wins,
        // which is the innermost.
        if (around && (boxHeight < 0 || item.cy < boxHeight)) {
            boxHeight = item.cy;
            // The row starts one line of the page font below the box's top, under its title.
            top = du.ToPixelsY(item.y) + QFontMetrics(page.font()).height();
            left = du.ToPixelsX(item.x + 2);
        }
    }
    const int right = du.ToPixelsX(word->x + word->cx);
    const int bottom = du.ToPixelsY(below->y);
    return QRect(left, top, right - left, bottom - top);
}

CountLabelsLayout FitCountLabels(const QFont& wanted, const QRect& row, const QString& widestCount,
                                 const QString& widestWord)
{
    const auto fits = [&](const QFont& font) {
        const QFontMetrics fm(font);
        const int width = fm.size(Qt::TextSingleLine, widestCount).width() +
                          fm.horizontalAdvance(QLatin1Char(' ')) +
                          fm.size(Qt::TextSingleLine, widestWord).width();
        // With the line centred in the row, no letter may lose its top or
        // its foot (the line itself may be a little higher than the row).
        const int lineTop = (row.height() - fm.height()) / 2;
        for (const QString& text : {widestCount, widestWord}) {
            const QRect ink = fm.tightBoundingRect(text);
            // The ink rectangle is measured from the baseline (negative above it), so this is the
            // ink's top in row coordinates.
            const int inkTop = lineTop + fm.ascent() + ink.top();
            if (inkTop < 0 || inkTop + ink.height() > row.height())
                return false;
        }
        return width <= row.width();
    };
    CountLabelsLayout layout;
    // The font is tried against the fits test, which checks both the width of the widest pair and
    // that no ink leaves the row.
    layout.font = LargestFittingFont(wanted, fits);
    const QFontMetrics fm(layout.font);
    const int countWidth = fm.size(Qt::TextSingleLine, widestCount).width();
    const int gap = fm.horizontalAdvance(QLatin1Char(' '));
    layout.count = QRect(row.left(), row.top(), countWidth, row.height());
    // The word takes the rest of the row after the count and a one-space gap. Example: left 10,
    // width 200, count 40, gap 8 put the word at 58 with width 152.
    layout.word =
        QRect(row.left() + countWidth + gap, row.top(), row.width() - countWidth - gap, row.height());
    return layout;
}

void ApplyCountLabels(const CountLabelsLayout& layout, QLabel& count, QLabel& word)
{
    for (QLabel* label : {&count, &word}) {
        label->setFont(layout.font);
        label->setWordWrap(false);
    }
    count.setGeometry(layout.count);
    count.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    word.setGeometry(layout.word);
    word.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}
