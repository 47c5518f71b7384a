#pragma once

#include <QFont>
#include <QString>
#include <QTextOption>

// Measuring and placing text in twips. A font keeps its size in points; its twips form has a
// pixel size of twenty times that, so that text measured and painted in twips coordinates
// (1440 to the inch) comes out at its size in points on any device.
namespace report {

QFont twipsFont(const QFont& font);

// The distance from one line's top to the next one's, in twips.
double lineHeight(const QFont& font);

// The width of `text` on one line, in twips.
double textWidth(const QFont& font, const QString& text);

// The text as it is laid out: CR LF, CR and LF become line separators.
QString layoutText(const QString& text);

// How a field's text is placed: its alignment (vertically at the top), and wrapping at word
// boundaries, or anywhere in a word that does not fit.
QTextOption textOption(Qt::Alignment alignment, bool wrap);

// The height of `text` wrapped within `width` twips: its lines times the line height, at least
// one line.
int wrappedHeight(const QFont& font, const QString& text, double width);

}  // namespace report
