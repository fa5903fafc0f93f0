#pragma once

#include <QFont>

#include <functional>

class QLineEdit;

// The largest font that fits: `wanted` itself when `fits` accepts it, else
// the largest smaller pixel size it accepts (1 when it accepts none).
QFont LargestFittingFont(const QFont& wanted, const std::function<bool(const QFont&)>& fits);

// Whether an edit shows `text` in `font` whole, without scrolling it.
bool TextFitsEdit(const QLineEdit& edit, const QString& text, const QFont& font);

// Keeps the whole text of a one-line edit in view: it shows its text in
// `wanted` where that fits and otherwise in the largest smaller size that
// fits, each time its text or its size changes. For fields that display
// values the user never scrolls through (amounts, totals).
void KeepEditTextWhole(QLineEdit* edit, const QFont& wanted);
