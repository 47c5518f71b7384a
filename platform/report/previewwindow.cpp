/*
 * Shows a laid-out report in a dialog and prints it from there. Preview and print both paint
 * through render(): the preview widget requests its pages by signal and gets them on the window's
 * own printer, while the print command sets up a new printer, has choosePrinter() fill it in, and
 * paints on it directly or by way of printToFile() when it names an output file. A failure while
 * drawing the preview is only logged; an Error from printing goes to the handler, or to the log
 * without one.
 */
#include "platform/report/previewwindow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cerrno>
#include <sys/mman.h>
#include <unistd.h>

#include "platform/atomicfile.h"
#include "platform/log.h"

namespace report {

namespace {

// Whether the file `fd` ends as every whole PDF file does, with "%%EOF": the printer does not
// tell when it could not write all of it.
bool endsAsAPdf(int fd) {
  char tail[32];
  const off_t size = ::lseek(fd, 0, SEEK_END);
  // A file shorter than the buffer is read from its start: 10 bytes would give 10 - 32 = -22,
  // raised to 0.
  const off_t start = std::max<off_t>(0, size - off_t(sizeof tail));
  const ssize_t got = ::pread(fd, tail, sizeof tail, start);
  // An empty file (0) and a failed read (-1) both count as incomplete. Trimming lets the line
  // break after the marker pass.
  return got > 0 && QByteArray(tail, got).trimmed().endsWith("%%EOF");
}

// Prints the document into the file the print dialog named, as every save writes a file: the
// file is refused when it must not be replaced (a protected file, a file the user may not
// write), and it is replaced only by a complete PDF. The printer can write only to a named
// file, so it writes the PDF into a file in memory first, with every setting the dialog gave
// it. Throws Error: FileNotSaved with the file's error, or the printer's own.
void printToFile(const Document& document, QPrinter& printer) {
  // Taken before the printer's output name is pointed at the memory file below; the error
  // descriptions need the real name too.
  const QString target = printer.outputFileName();
  const QString cannotWrite = QStringLiteral("não foi possível gravar");
  try {
    // Opened before any page is painted, so a file refused here ends the print at once.
    atomicfile::ReplacingFile file(target);
    const int memory = ::memfd_create("printed.pdf", MFD_CLOEXEC);
    if (memory < 0) throw atomicfile::error(cannotWrite, target, errno);
    // The memory file lasts only while something holds it open, so its descriptor must stay open
    // until copyFrom() is done; the destructor closes it on every way out, a throw from render()
    // included.
    struct Closer {
      int fd;
      ~Closer() { ::close(fd); }
    } closer{memory};
    // Gives the unnamed memory file a path the printer can open: descriptor 7 becomes
    // /proc/self/fd/7.
    const QString inMemory = QStringLiteral("/proc/self/fd/%1").arg(memory);
    printer.setOutputFileName(inMemory);
    report::render(document, printer);
    // Checked before the copy, so a cut-off PDF never reaches commit(). The printer leaves no
    // error number to pass on, hence the general EIO.
    if (!endsAsAPdf(memory)) throw atomicfile::error(cannotWrite, target, EIO);
    file.copyFrom(inMemory);
    file.commit();
  } catch (const atomicfile::FileError& error) {
    // Only file errors are turned into FileNotSaved; an Error thrown by render() passes through
    // with its own code.
    throw Error(FileNotSaved, error.description());
  }
}

QToolButton* command(QWidget* parent, const QString& name, const QString& text,
                     const QKeySequence& shortcut = QKeySequence()) {
  auto* button = new QToolButton(parent);
  button->setObjectName(name);
  button->setText(text);
  button->setToolButtonStyle(Qt::ToolButtonTextOnly);
  button->setAutoRaise(true);
  // Must follow setText(), which sets the Alt shortcut of the letter after "&" and would overwrite
  // this one. With no shortcut given the call is skipped, so "&Fechar" keeps Alt+F.
  if (!shortcut.isEmpty()) button->setShortcut(shortcut);
  return button;
}

}  // namespace

PreviewWindow::PreviewWindow(const Document& document, const ErrorHandler& onError,
                             QWidget* parent)
    : QDialog(parent),
      document_(document),
      onError_(onError),
      previewPrinter_(new QPrinter(QPrinter::HighResolution)) {
  setWindowTitle(document.title.isEmpty()
                     ? QStringLiteral("Visualizar impressão")
                     : QStringLiteral("Visualizar impressão - ") + document.title);
  setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
  previewPrinter_->setPageLayout(document.page);
  previewPrinter_->setFullPage(true);

  auto* bar = new QHBoxLayout;
  QToolButton* printButton = command(this, "printButton", "&Imprimir...", QKeySequence::Print);
  QToolButton* previous = command(this, "previousPageButton", "Página &anterior",
                                  QKeySequence(Qt::Key_PageUp));
  QToolButton* next = command(this, "nextPageButton", "&Próxima página",
                              QKeySequence(Qt::Key_PageDown));
  QToolButton* zoomIn = command(this, "zoomInButton", "A&mpliar", QKeySequence::ZoomIn);
  QToolButton* zoomOut = command(this, "zoomOutButton", "&Reduzir", QKeySequence::ZoomOut);
  QToolButton* wholePage = command(this, "wholePageButton", "Página &inteira");
  QToolButton* pageWidth = command(this, "pageWidthButton", "&Largura da página");
  QToolButton* close = command(this, "closeButton", "&Fechar");
  pageLabel_ = new QLabel(this);
  pageLabel_->setObjectName("pageLabel");
  bar->addWidget(printButton);
  bar->addSpacing(12);
  bar->addWidget(previous);
  bar->addWidget(pageLabel_);
  bar->addWidget(next);
  bar->addSpacing(12);
  bar->addWidget(zoomIn);
  bar->addWidget(zoomOut);
  bar->addWidget(wholePage);
  bar->addWidget(pageWidth);
  bar->addStretch();
  bar->addWidget(close);

  view_ = new QPrintPreviewWidget(previewPrinter_, this);
  view_->setObjectName("preview");
  view_->setAccessibleName(QStringLiteral("Páginas do relatório"));
  // The exception is stopped here because it must not travel out of a slot into Qt's event
  // handling.
  connect(view_, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* printer) {
    try {
      report::render(document_, *printer);
    } catch (const std::exception& error) {
      qCWarning(lcTesmarin, "the preview could not draw the report: %s", error.what());
    }
  });
  connect(view_, &QPrintPreviewWidget::previewChanged, this, &PreviewWindow::updatePageLabel);

  connect(printButton, &QToolButton::clicked, this, &PreviewWindow::print);
  // Pages count from 1 and the widget ignores a number out of range: on page 1 this asks for 0 and
  // the view stays put.
  connect(previous, &QToolButton::clicked, this, [this] {
    view_->setCurrentPage(view_->currentPage() - 1);
    updatePageLabel();
  });
  connect(next, &QToolButton::clicked, this, [this] {
    view_->setCurrentPage(view_->currentPage() + 1);
    updatePageLabel();
  });
  // The lambda drops the bool that clicked carries; connected directly, it would become the zoom
  // factor, false giving 0.
  connect(zoomIn, &QToolButton::clicked, view_, [this] { view_->zoomIn(); });
  connect(zoomOut, &QToolButton::clicked, view_, [this] { view_->zoomOut(); });
  connect(wholePage, &QToolButton::clicked, view_, &QPrintPreviewWidget::fitInView);
  connect(pageWidth, &QToolButton::clicked, view_, &QPrintPreviewWidget::fitToWidth);
  connect(close, &QToolButton::clicked, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(bar);
  layout->addWidget(view_, 1);
  resize(900, 700);
  view_->fitToWidth();
  updatePageLabel();
}

PreviewWindow::~PreviewWindow() {
  // The view uses the printer without owning it, so it goes first. Left to QWidget's destructor,
  // it would be deleted after its printer.
  delete view_;
  delete previewPrinter_;
}

int PreviewWindow::currentPage() const { return view_->currentPage(); }

// Counted from the document, so it doesn't depend on what the widget has drawn so far.
int PreviewWindow::pageCount() const { return static_cast<int>(document_.pages.size()); }

void PreviewWindow::updatePageLabel() {
  pageLabel_->setText(QStringLiteral("Página %1 de %2").arg(currentPage()).arg(pageCount()));
}

// Closes the preview only after a print that raised no error; a cancelled dialog or a reported
// failure leaves it open for another try.
void PreviewWindow::print() {
  QPrinter printer(QPrinter::HighResolution);
  // Set before the dialog opens, so that it starts from the report's paper and orientation.
  printer.setPageLayout(document_.page);
  printer.setDocName(document_.title);
  if (!choosePrinter(printer, this)) return;
  try {
    if (printer.outputFileName().isEmpty())
      report::render(document_, printer);
    else
      printToFile(document_, printer);
  } catch (const Error& error) {
    if (onError_)
      onError_(error);
    else
      qCWarning(lcTesmarin, "the report was not printed: %s", error.what());
    return;
  }
  accept();
}

}  // namespace report
