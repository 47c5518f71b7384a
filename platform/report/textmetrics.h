#pragma once

#include <QFont>
#include <QString>
#include <QStringList>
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

// How one line of a field's text is placed: its alignment, at the top, never wrapped.
QTextOption textOption(Qt::Alignment alignment);

// A text as it is drawn: its lines, and the font they are drawn in.
struct BrokenText {
  QFont font;
  QStringList lines;
};

// Breaks `text` into the lines it is drawn on within `width` twips: at its own line breaks
// (CR LF, CR, LF) and, with `wrap`, also between words, each line taking as many words as fit.
// A word or number is never split: when one is wider than `width`, the whole text is drawn in
// a font made smaller until the widest word fits. The blanks where a line breaks are dropped;
// a line that fits is kept as it stands.
BrokenText breakLines(const QFont& font, const QString& text, double width, bool wrap);

}  // namespace report
