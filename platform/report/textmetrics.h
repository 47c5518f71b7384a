#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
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

// The text as every print draws it, on paper and in the print preview alike, so that nothing
// of it is drawn as nothing and no two words join. A line break becomes the line separator
// (U+2028), at which the prints start a new line: CR LF, CR, LF, the line tabulation (U+000B),
// the form feed (U+000C), the next line (U+0085) and the paragraph separator (U+2029), and the
// line separator stays one. A tab, the string terminator (U+009C) and every other C0 control
// (U+0000 to U+001F) and C1 control (U+007F to U+009F) become one blank. The toolkit draws
// those controls as empty boxes or as nothing, a tab up to its next tab stop, and stops drawing
// a text at U+009C in a print's cell, or stops measuring it there where it draws on; a blank is
// drawn as it is measured. A text without any of them is returned as it is, without a copy.
QString printedText(const QString& text);

// How one line of a field's text is placed: its alignment, at the top, never wrapped.
QTextOption textOption(Qt::Alignment alignment);

// Breaks `text`, as printedText() gives it, into the lines it is drawn on within `width` twips:
// at its own line breaks and, with `wrap`, also where a line may break, each line taking as
// much as fits. A line may break between words (the blanks there are dropped) and, within an
// e-mail or web address, after its "/", ".", "@" and "-". A phone number written with one
// inner blank, "(85) 3333-4444", and an amount with its D/C mark, "1.234,56 C", are one number
// each; any other blank between numbers is a place to break. A word, number or part of an
// address that is wider than `width` on a line of its own is split between its letters. A line
// that fits is kept as it stands.
QStringList breakLines(const QFont& font, const QString& text, double width, bool wrap);

// Breaks one line of text as breakLines does with `wrap`, its first line having `first` twips
// (the rest of a line already begun) and the others `width`. When not even the first word
// fits the rest of the begun line, the first line is empty and the text starts on the next.
QStringList breakLine(const QFont& font, const QString& line, double first, double width);

// The widest of the parts that breakLines splits only when one alone is wider than its width
// (words, numbers, parts of addresses), measured text after text in one font: the width a field
// needs so that nothing of those texts is split. A number is a word with a digit in it, or one
// of the two numbers of two words above.
class UnbreakableWidths {
 public:
  explicit UnbreakableWidths(const QFont& font);

  void add(const QString& text);

  // In twips: of every part (words, numbers, parts of addresses), and of numbers alone.
  double widest() const { return widest_; }
  double widestNumber() const { return widestNumber_; }

 private:
  QFontMetricsF metrics_;
  QHash<QString, double> widths_;  // of the parts measured so far
  double widest_ = 0;
  double widestNumber_ = 0;
};

}  // namespace report
