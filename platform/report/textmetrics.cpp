#include "platform/report/textmetrics.h"

#include <QFontMetricsF>
#include <QTextLayout>

#include <cmath>

namespace report {

QFont twipsFont(const QFont& font) {
  QFont twips(font);
  const double points = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 0.75;
  twips.setPixelSize(qMax(1, qRound(points * 20)));
  return twips;
}

double lineHeight(const QFont& font) { return QFontMetricsF(twipsFont(font)).lineSpacing(); }

double textWidth(const QFont& font, const QString& text) {
  return QFontMetricsF(twipsFont(font)).horizontalAdvance(text);
}

QString layoutText(const QString& text) {
  if (!text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n'))) return text;
  QString laid = text;
  laid.replace(QLatin1String("\r\n"), QString(QChar::LineSeparator));
  laid.replace(QLatin1Char('\r'), QChar::LineSeparator);
  laid.replace(QLatin1Char('\n'), QChar::LineSeparator);
  return laid;
}

QTextOption textOption(Qt::Alignment alignment, bool wrap) {
  QTextOption option((alignment & Qt::AlignHorizontal_Mask) | Qt::AlignTop);
  option.setWrapMode(wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
  return option;
}

int wrappedHeight(const QFont& font, const QString& text, double width) {
  const QFont twips = twipsFont(font);
  const QFontMetricsF metrics(twips);
  const double line = metrics.lineSpacing();
  const QString laid = layoutText(text);
  if (!laid.contains(QChar::LineSeparator) && metrics.horizontalAdvance(laid) <= width)
    return static_cast<int>(std::ceil(line));

  QTextLayout layout(laid, twips);
  layout.setTextOption(textOption(Qt::AlignLeft, true));
  int lines = 0;
  layout.beginLayout();
  for (QTextLine textLine = layout.createLine(); textLine.isValid();
       textLine = layout.createLine()) {
    textLine.setLineWidth(qMax(1.0, width));
    ++lines;
  }
  layout.endLayout();
  return static_cast<int>(std::ceil(qMax(1, lines) * line));
}

}  // namespace report
