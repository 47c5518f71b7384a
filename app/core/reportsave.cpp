/*
 * Saves a report window's list as text or HTML, with heading and closing lines around the table.
 * Each window first has its captions and lists packed into a SaveValues by its own function, which
 * fixes the layout, the dialog texts and the list to write. saveList then asks for the file name,
 * picks the text or HTML writer and commits the file. Both writers branch on the layout and leave
 * the table itself to the exporter, so a change to one layout usually has to be made in both.
 */
#include "app/core/reportsave.h"

#include <QGuiApplication>

#include <optional>

#include "app/core/ModfuncBasicas.h"
#include "app/core/c_relatorios.h"
#include "app/core/config.h"
#include "app/core/errors.h"
#include "app/core/outputfile.h"
#include "platform/clock.h"
#include "platform/controls/commondialog.h"
#include "platform/controls/listview.h"
#include "platform/controls/progressbar.h"
#include "platform/forms.h"
#include "platform/locale.h"
#include "platform/msgbox.h"
#include "platform/shell.h"

namespace reportsave {

namespace {

const QString kTagline = QStringLiteral("Tesmarin Simples organizando a sua vida financeira!");
const QString kProduct = QStringLiteral("Tesmarin Simples");
const QString kRights = QStringLiteral("Tesmarin Simples - todos os direitos reservados.");

QString esc(const QString& text) { return text.toHtmlEscaped(); }

// The hourglass while the exporter writes.
class WaitCursor {
 public:
  // Qt stacks override cursors, so this needs exactly one matching restore; the destructor gives
  // it even when the exporter throws.
  WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
  // Not copyable, because a copy's destructor would restore the cursor a second time.
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

QString generatedOn() {
  // The clock is read once, so the date and the time belong to the same moment even around
  // midnight.
  const QDateTime now = Clock::now();
  return QStringLiteral("Gerado ") + Locale::longDate(now.date()) + QStringLiteral(" às ") +
         Locale::longTime(now.time());
}

void writeTable(SaveFormat format, const SaveValues& values, OutputFile& out,
                const QString& fileName, c_relatorios* exportador) {
  // Without a list or an exporter only the table is left out; the writers still produce the lines
  // before and after it.
  if (!values.list || !exportador) return;
  WaitCursor hourglass;
  if (format == SaveFormat::Text)
    exportador->Exportar_listaparaTXT(out, fileName, *values.list, true);
  else
    exportador->Exportar_listaparaHTML(out, *values.list, fileName, QString(), QString());
}

// Blank lines are part of each layout here. The agenda leaves out both the tagline and the
// statistics line, while the movement layout alone puts a heading above its statistics.
void writeText(const SaveValues& values, OutputFile& out, const QString& fileName,
               c_relatorios* exportador) {
  const SaveLayout layout = values.layout;
  out.printLine(values.textTitle);
  // The statistics layout underlines its title with 114 underscores; the others get an empty line
  // in the same place.
  out.printLine(layout == SaveLayout::Statistics ? QString(114, QLatin1Char('_')) : QString());
  if (layout == SaveLayout::Viewer || layout == SaveLayout::Agenda) {
    out.printLine(values.sub);
    out.printLine();
  }
  if (layout != SaveLayout::Agenda) {
    out.printLine(kTagline);
    out.printLine();
  }
  if (layout == SaveLayout::Statistics) forms::processPendingEvents();
  writeTable(SaveFormat::Text, values, out, fileName, exportador);
  out.printLine();
  if (layout == SaveLayout::Movement) {
    out.printLine(QStringLiteral("Estatísticas"));
    out.printLine();
  }
  if (layout != SaveLayout::Agenda) {
    out.printLine(values.stats);
    out.printLine();
  }
  out.printLine(generatedOn());
  out.printLine();
  out.printLine(values.product);
  out.printLine();
  for (const QString& line : makersClosingLines()) out.printLine(line);
}

// The maker's address as a link; an address that is no web page is written as plain text.
QString siteParagraph() {
  // The address comes from the settings, so it is trimmed and tested before it may become a link
  // target. It is escaped in both forms, which also turns a double quote into an entity that
  // cannot end the href attribute.
  const QString address = config::read(config::SiteAddress).trimmed();
  if (!shell::isWebAddress(address))
    return QStringLiteral("<p>") + esc(address) + QStringLiteral("</p><br>");
  return QStringLiteral("<p><a href=\"") + esc(address) + QStringLiteral("\">") + esc(address) +
         QStringLiteral("</a></p><br>");
}

void writeHtml(const SaveValues& values, OutputFile& out, const QString& fileName,
               c_relatorios* exportador) {
  const SaveLayout layout = values.layout;
  // Captions and other window values are escaped before they enter the markup, so a title "A & B"
  // shows as typed; the fixed texts go in as they are.
  const QString title = esc(values.htmlTitle);
  // printLine splits at the CR LF pairs inside this text, so one call writes three lines.
  out.printLine(QStringLiteral("<html>\r\n<head>\r\n<title>") + title + QStringLiteral("</title>"));
  if (layout == SaveLayout::Statistics) {
    out.printLine(QStringLiteral("<b><p><font face='Arial'><center>") + title +
                  QStringLiteral("</b><hr>"));
    out.printLine(kTagline + QStringLiteral("<br>"));
    out.printLine(QStringLiteral("</center></font><br>"));
  } else {
    out.printLine(QStringLiteral("<p><font face='Arial'>"));
    out.printLine(QStringLiteral("<center><b>") + title + QStringLiteral("</b>"));
    out.printLine(QStringLiteral("<hr>"));
    if (layout == SaveLayout::Viewer || layout == SaveLayout::Agenda) {
      out.printLine(esc(values.sub));
      out.printLine(QStringLiteral("<br>"));
    }
    if (layout != SaveLayout::Agenda) out.printLine(kTagline + QStringLiteral("<br><br>"));
    out.printLine(QStringLiteral("</center></font></p>"));
  }
  if (layout == SaveLayout::Statistics) forms::processPendingEvents();
  writeTable(SaveFormat::Html, values, out, fileName, exportador);
  out.printLine(layout == SaveLayout::Statistics
                    ? QStringLiteral("<BR><p><font face='Arial'><center>")
                    : QStringLiteral("<p><font face='Arial'><center>"));
  // The viewer gets the statistics heading here although its text file has none; the statistics
  // layout writes its figures without a heading, and the agenda writes nothing.
  if (layout == SaveLayout::Viewer || layout == SaveLayout::Movement)
    out.printLine(QStringLiteral("<br><b>Estatísticas</b><hr>") + esc(values.stats) +
                  QStringLiteral("<hr><br>"));
  else if (layout == SaveLayout::Statistics)
    out.printLine(esc(values.stats) + QStringLiteral("<hr><br>"));
  out.printLine(generatedOn() + QStringLiteral("<br>"));
  out.printLine(QStringLiteral("<br>"));
  out.printLine(QStringLiteral("<b>") + esc(values.product) + QStringLiteral("</b><br>"));
  out.printLine(QStringLiteral("<br>"));
  out.printLine(kRights + QStringLiteral("<br>"));
  out.printLine(siteParagraph());
  out.printLine(QStringLiteral("</center></font></p>"));
}

// A window's values with its title, product and the titles and filters of its two dialogs.
SaveValues framed(SaveLayout layout, const QString& title, const QString& product,
                  const QStringList& dialogs) {
  // `dialogs` holds, in this order, the text dialog's title and filter, then the HTML dialog's
  // title and filter. value() gives an empty string for a missing entry instead of failing. Both
  // file titles start out equal; sub, list and stats are left for the caller to fill.
  SaveValues values;
  values.layout = layout;
  values.textTitle = title;
  values.htmlTitle = title;
  values.product = product;
  values.textDialogTitle = dialogs.value(0);
  values.textFilter = dialogs.value(1);
  values.htmlDialogTitle = dialogs.value(2);
  values.htmlFilter = dialogs.value(3);
  return values;
}

}  // namespace

QString tagline() { return kTagline; }

QStringList makersClosingLines() { return {kRights, config::read(config::SiteAddress)}; }

// isHidden() looks at the widget's own flag; isVisible() would also be false while a parent window
// is hidden, and the table would be dropped. A null list counts as not shown.
bool isShown(const controls::ListView* list) { return list && !list->isHidden(); }

const controls::ListView* firstShown(std::initializer_list<const controls::ListView*> lists) {
  // The order of the arguments decides when several lists are shown; null entries are skipped.
  for (const controls::ListView* list : lists)
    if (isShown(list)) return list;
  return nullptr;
}

SaveValues viewerValues(const QString& caption, const QString& lbltipo, const QString& lblsubtitulo,
                        const QString& lblgeral, const controls::ListView* lstpagar,
                        const controls::ListView* lstclientes,
                        const controls::ListView* lstfornecedores) {
  // Both parts are put in upper case: the caption "Contas" with the type "Pagas" gives "CONTAS -
  // PAGAS".
  SaveValues values = framed(SaveLayout::Viewer, caption.toUpper() + " - " + lbltipo.toUpper(),
                             kProduct,
                             {"Salvar relatório em txt", "Arquivos de Texto(*.txt)|*.txt",
                              "Salvar relatório em html", "Arquivos HTML(*.html)|*.html"});
  values.sub = lblsubtitulo;
  values.list = firstShown({lstpagar, lstclientes, lstfornecedores});
  values.stats = lblgeral;
  return values;
}

SaveValues movementValues(const QString& caption, const QString& lblpagarest,
                          const controls::ListView* lstpagar) {
  SaveValues values = framed(SaveLayout::Movement, caption.toUpper(), kProduct,
                             {"Salvar relatório em txt", "Arquivo de texto(*.txt)|*.txt",
                              "Salvar relatório em html", "Arquivos HTML(*.html)|*.html"});
  // A hidden list becomes nullptr, which writeTable takes as no table.
  values.list = isShown(lstpagar) ? lstpagar : nullptr;
  values.stats = lblpagarest;
  return values;
}

SaveValues statisticsValues(const QString& caption, const QString& lblgeral,
                            const controls::ListView* lstcliente,
                            const controls::ListView* lstfornecedor) {
  SaveValues values = framed(SaveLayout::Statistics, caption, kProduct,
                             {"Salvar estatísticas em txt", "Arquivos de texto (*.txt)|*.txt",
                              "Salvar estatísticas em html", "Arquivos HTML (*.html)|*.html"});
  // Replaces the title set by framed(): the HTML title is in upper case, while the text file keeps
  // the caption as it is.
  values.htmlTitle = caption.toUpper();
  values.list = firstShown({lstcliente, lstfornecedor});
  values.stats = lblgeral;
  return values;
}

SaveValues agendaValues(const QString& lbltopo, const controls::ListView* lstcompromisso) {
  SaveValues values =
      framed(SaveLayout::Agenda, "LISTA DE COMPROMISSO", "VELMORANTE",
             {"Salvar lista de compromissos em txt", "Arquivos de Texto(*.txt)|*.txt",
              "Salvar lista de compromissos em html", "Arquivos HTML(*.html)|*.html"});
  // stats stays empty, as neither writer prints it for the agenda. The list is taken without
  // asking whether it is shown.
  values.sub = lbltopo;
  values.list = lstcompromisso;
  return values;
}

void showSaveFailure(const QString& reason) {
  msgbox::MsgBox(QStringLiteral("Ocorreu o seguinte erro ao tentar salvar o arquivo: ") + reason,
                 msgbox::vbCritical, QStringLiteral("Erro"));
}

void saveList(SaveFormat format, const SaveValues& values, QWidget* window,
              controls::CommonDialog& dialogo, controls::ProgressBar* barraprogresso,
              c_relatorios* exportador) {
  const bool text = format == SaveFormat::Text;
  dialogo.setDialogTitle(text ? values.textDialogTitle : values.htmlDialogTitle);
  dialogo.setFilter(text ? values.textFilter : values.htmlFilter);
  dialogo.setConfirmOverwrite(true);
  dialogo.showSave();
  // An empty name is the only sign of a cancelled dialog. The name is copied here because the
  // dialog's own is cleared at the end, and the copy serves both to write the file and to open it.
  const QString fileName = dialogo.fileName();
  if (fileName.isEmpty()) return;

  if (barraprogresso) barraprogresso->setVisible(true);
  // An optional keeps "failed" apart from the reason, so a failure with an empty description is
  // still reported and not taken for success.
  std::optional<QString> failure;
  try {
    // The file object lives only inside the try block, so after an error it is destroyed, and its
    // temporary file dropped, before any message box opens.
    OutputFile out(fileName, text ? OutputFile::Start::Plain : OutputFile::Start::ByteOrderMark);
    if (text)
      writeText(values, out, fileName, exportador);
    else
      writeHtml(values, out, fileName, exportador);
    // Stays inside the try block because putting the file in place can fail too; the success
    // question may be asked only once this has returned.
    out.close();
  } catch (const std::exception& error) {
    failure = errorDescription(error);
  }
  // Reached after success and after a caught error alike, so the bar is hidden before either box
  // appears.
  if (barraprogresso) barraprogresso->setVisible(false);

  if (failure)
    showSaveFailure(*failure);
  else if (msgbox::MsgBox(
               QStringLiteral("Os dados foram salvos com sucesso para arquivo, deseja abrir o "
                              "arquivo agora?"),
               msgbox::vbQuestion | msgbox::vbYesNo, QStringLiteral("Visualizar")) == msgbox::vbYes)
    ModfuncBasicas::abrirarquivo(fileName, window);
  // Clears the name after a failed save as well, so it is not left in the dialog for the next
  // save.
  dialogo.setFileName(QString());
}

}  // namespace reportsave
