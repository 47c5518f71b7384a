/*
 * Shows rows of text in a QTreeView over a table model that holds them either as values or as a
 * shared read-only source with the written rows laid over it. ListItem handles carry a row and a
 * generation number, and go null once the rows are cleared or replaced. Writes reach the model at
 * once, while the view hears of them immediately or, between beginUpdate() and endUpdate(),
 * together at the end. Calls that need the view to know a row, such as selecting or measuring,
 * first publish what was held back.
 */
#include "platform/controls/listview.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>

#include "platform/units.h"

namespace controls {

namespace listview_detail {

// widthTwips is the width that callers read back; the view's pixel width is derived from it. A
// width of 0 means that the column is hidden.
struct Column {
  QString text;
  int widthTwips = 0;
  Qt::Alignment alignment = Qt::AlignLeft;
};

// The rows as one vector of values, or as a source whose rows are copied out into `edited`
// when they are written. Rows added inside a batch are held back from the view (`published`
// counts the rows the view knows) until the batch ends, so that the view hears of them in one
// insertion.
class RowModel : public QAbstractTableModel {
 public:
  explicit RowModel(QObject* parent) : QAbstractTableModel(parent) {}

  std::vector<ListRow> rows;
  // While this is set, `rows` is not read and `edited` overrides single rows. While it is null,
  // `rows` holds everything and `edited` stays empty.
  std::shared_ptr<const RowSource> source;
  QHash<int, ListRow> edited;
  QList<Column> columns;
  // Rows from `published` up to total() - 1 exist but are unknown to the view. Change it only
  // between the model's begin and end calls, since rowCount() returns it.
  int published = 0;
  // Set when a row the view already knows was written inside a batch; rows still held back do not
  // need it.
  bool changedInBatch = false;

  int total() const { return source ? source->rowCount() : static_cast<int>(rows.size()); }

  // The row must be below total(), as it is not checked here. A row with fewer cells than there
  // are columns reads as empty text in the rest.
  QString cellAt(int row, int column) const {
    if (!source) return rows[static_cast<size_t>(row)].cells.value(column);
    if (const auto it = edited.constFind(row); it != edited.cend()) return it->cells.value(column);
    return source->cell(row, column);
  }

  QColor backgroundAt(int row) const {
    if (!source) return rows[static_cast<size_t>(row)].background;
    if (const auto it = edited.constFind(row); it != edited.cend()) return it->background;
    return source->background(row);
  }

  // The row to write: a source's row is copied out first.
  ListRow& writable(int row) {
    if (!source) return rows[static_cast<size_t>(row)];
    auto it = edited.find(row);
    if (it == edited.end()) it = edited.insert(row, copyOfSourceRow(row));
    return *it;
  }

  // Every row as a value, the source let go (before rows are added to a source's rows).
  void takeRowsFromSource() {
    // Row numbers, contents and `published` stay the same, so the view needs no signal and
    // existing ListItem handles remain good.
    if (!source) return;
    const int count = source->rowCount();
    rows.clear();
    rows.reserve(static_cast<size_t>(count));
    for (int row = 0; row < count; ++row) {
      const auto it = edited.constFind(row);
      rows.push_back(it != edited.cend() ? *it : copyOfSourceRow(row));
    }
    source.reset();
    edited.clear();
  }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override {
    return parent.isValid() ? 0 : published;
  }

  int columnCount(const QModelIndex& parent = QModelIndex()) const override {
    return parent.isValid() ? 0 : static_cast<int>(columns.size());
  }

  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid() || index.row() >= published) return QVariant();
    switch (role) {
      case Qt::DisplayRole:
        return cellAt(index.row(), index.column());
      case Qt::TextAlignmentRole:
        // Columns keep only a horizontal alignment, so the vertical one is added here.
        return static_cast<int>(columns.value(index.column()).alignment | Qt::AlignVCenter);
      case Qt::BackgroundRole:
        // An invalid colour means that the row has none of its own, and the view's usual
        // background shows.
        if (const QColor colour = backgroundAt(index.row()); colour.isValid())
          return QBrush(colour);
        return QVariant();
      default:
        return QVariant();
    }
  }

  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (orientation != Qt::Horizontal || section < 0 || section >= columns.size())
      return QVariant();
    if (role == Qt::DisplayRole) return columns[section].text;
    if (role == Qt::TextAlignmentRole)
      return static_cast<int>(columns[section].alignment | Qt::AlignVCenter);
    return QVariant();
  }

  Qt::ItemFlags flags(const QModelIndex& index) const override {
    if (!index.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
  }

  // With 3 rows published out of 10, announces rows 3 to 9 as one insertion. `published` has to
  // change between the begin and end calls, because views ask rowCount() again when the insertion
  // ends.
  void publish() {
    const int count = total();
    if (published >= count) return;
    beginInsertRows(QModelIndex(), published, count - 1);
    published = count;
    endInsertRows();
  }

  // The view is told only of the rows it knows. The second dropRows() is for rows that were added
  // in a batch and never published; after the first one it finds nothing to do.
  void removeAll() {
    if (published > 0) {
      beginRemoveRows(QModelIndex(), 0, published - 1);
      dropRows();
      published = 0;
      endRemoveRows();
    }
    dropRows();
    changedInBatch = false;
  }

  void rowsChanged(int first, int last) {
    // An empty range, such as 0 to -1 for a list without rows, ends here. With no columns there is
    // no valid index to send.
    if (first > last || first >= published || columns.isEmpty()) return;
    last = std::min(last, published - 1);
    emit dataChanged(index(first, 0), index(last, static_cast<int>(columns.size()) - 1));
  }

  void insertColumn(const Column& column) {
    const int at = static_cast<int>(columns.size());
    beginInsertColumns(QModelIndex(), at, at);
    columns.append(column);
    endInsertColumns();
  }

  void removeAllColumns() {
    if (columns.isEmpty()) return;
    beginRemoveColumns(QModelIndex(), 0, static_cast<int>(columns.size()) - 1);
    columns.clear();
    endRemoveColumns();
  }

 private:
  // Takes as many cells as there are columns now, but at least one, so that a source row keeps its
  // first text even when no column has been added yet.
  ListRow copyOfSourceRow(int row) const {
    ListRow copy;
    for (int column = 0; column < std::max<qsizetype>(1, columns.size()); ++column)
      copy.cells.append(source->cell(row, column));
    copy.background = source->background(row);
    return copy;
  }

  void dropRows() {
    rows.clear();
    source.reset();
    edited.clear();
  }
};

// The tree view in front of the rows, reporting the mouse as the list's events.
class RowView : public QTreeView {
 public:
  explicit RowView(ListView* owner) : QTreeView(owner), owner_(owner) {}

 protected:
  // The base class goes first, so a handler of mousePressed already finds the selection that the
  // click made.
  void mousePressEvent(QMouseEvent* event) override {
    QTreeView::mousePressEvent(event);
    report(event, &ListView::mousePressed);
  }

  void mouseReleaseEvent(QMouseEvent* event) override {
    QTreeView::mouseReleaseEvent(event);
    report(event, &ListView::mouseReleased);
  }

  void mouseDoubleClickEvent(QMouseEvent* event) override {
    QTreeView::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton) emit owner_->doubleClicked();
  }

  // A row's colour, and its selection mark, run on past the last column to the list's right
  // edge, drawn as the cells draw theirs.
  void drawRow(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
    QTreeView::drawRow(painter, option, index);
    // Right edge of the last column in viewport coordinates. With columns 300 pixels long in all,
    // scrolled by 50, it is 250, and a viewport 400 wide leaves a strip of 150 to fill.
    const int end = header()->length() - header()->offset();
    if (end >= viewport()->width()) return;
    const QModelIndex first = model()->index(index.row(), 0);
    QStyleOptionViewItem rest = option;
    rest.rect = QRect(end, option.rect.top(), viewport()->width() - end, option.rect.height());
    rest.backgroundBrush = first.data(Qt::BackgroundRole).value<QBrush>();
    // `rest` starts as a copy of the row's option, so the selected flag is set or cleared
    // outright. Selection covers whole rows, which lets the first cell speak for all of them.
    if (selectionModel()->isSelected(first))
      rest.state |= QStyle::State_Selected;
    else
      rest.state &= ~QStyle::State_Selected;
    style()->drawControl(QStyle::CE_ItemViewItem, &rest, painter, this);
  }

 private:
  // Sends the button as 1 left, 2 right or 4 middle, and the modifiers as a sum of 1 Shift, 2 Ctrl
  // and 4 Alt, so Ctrl+Shift gives 3. Other buttons send nothing.
  void report(QMouseEvent* event, void (ListView::*signal)(int, int, int, int)) {
    int button = 0;
    switch (event->button()) {
      case Qt::LeftButton: button = 1; break;
      case Qt::RightButton: button = 2; break;
      case Qt::MiddleButton: button = 4; break;
      default: return;
    }
    int shift = 0;
    if (event->modifiers() & Qt::ShiftModifier) shift |= 1;
    if (event->modifiers() & Qt::ControlModifier) shift |= 2;
    if (event->modifiers() & Qt::AltModifier) shift |= 4;
    // The event counts from the viewport, which starts below the header; the signal counts from
    // the top left corner of the whole list.
    const QPoint at = viewport()->mapTo(owner_, event->position().toPoint());
    emit(owner_->*signal)(button, shift, units::pixelsToTwips(at.x()),
                          units::pixelsToTwips(at.y()));
  }

  ListView* owner_;
};

}  // namespace listview_detail

using listview_detail::Column;
using listview_detail::RowModel;
using listview_detail::RowView;

namespace {

// Accepts both spellings of centre in any case, and takes an unknown or empty name as left.
// alignmentName() writes back "center" for either spelling.
Qt::Alignment alignmentFromName(const QString& name) {
  const QString lower = name.trimmed().toLower();
  if (lower == QLatin1String("right")) return Qt::AlignRight;
  if (lower == QLatin1String("center") || lower == QLatin1String("centre"))
    return Qt::AlignHCenter;
  return Qt::AlignLeft;
}

QString alignmentName(Qt::Alignment alignment) {
  if (alignment & Qt::AlignRight) return QStringLiteral("right");
  if (alignment & Qt::AlignHCenter) return QStringLiteral("center");
  return QStringLiteral("left");
}

// Drops vertical flags and settles on a single horizontal one, right before centre, so that a
// stored alignment always has a name in alignmentName().
Qt::Alignment horizontalOnly(Qt::Alignment alignment) {
  if (alignment & Qt::AlignRight) return Qt::AlignRight;
  if (alignment & Qt::AlignHCenter) return Qt::AlignHCenter;
  return Qt::AlignLeft;
}

}  // namespace

// ---- ListItem ----

bool ListItem::isNull() const { return !view_ || !view_->validRow(row_, generation_); }

QString ListItem::text() const { return isNull() ? QString() : view_->cell(row_, 0); }

void ListItem::setText(const QString& text) {
  if (!isNull()) view_->setCell(row_, 0, text);
}

// Sub-item k is cell k of the row, cell 0 being the item's own text. With three columns k may be 1
// or 2; other values read as empty, and setSubItem() ignores them.
QString ListItem::subItem(int k) const {
  if (isNull() || k < 1 || k >= view_->columnCount()) return QString();
  return view_->cell(row_, k);
}

void ListItem::setSubItem(int k, const QString& text) {
  if (isNull() || k < 1 || k >= view_->columnCount()) return;
  view_->setCell(row_, k, text);
}

bool ListItem::selected() const { return !isNull() && view_->rowSelected(row_); }

void ListItem::setSelected(bool selected) {
  if (!isNull()) view_->setRowSelected(row_, selected);
}

QColor ListItem::background() const {
  return isNull() ? QColor() : view_->rowBackground(row_);
}

void ListItem::setBackground(const QColor& colour) {
  if (!isNull()) view_->setRowBackground(row_, colour);
}

int ListItem::height() const { return isNull() ? 0 : view_->rowHeightTwips(); }

// ---- ListView ----

ListView::ListView(QWidget* parent)
    : QWidget(parent), model_(new RowModel(this)), view_(new RowView(this)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(view_);
  setFocusProxy(view_);

  view_->setModel(model_);
  view_->setRootIsDecorated(false);
  view_->setItemsExpandable(false);
  view_->setIndentation(0);
  // Lets the view measure one row for all of them, and rowHeightTwips() counts on it when it asks
  // for row 0 only.
  view_->setUniformRowHeights(true);
  view_->setSortingEnabled(false);
  view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view_->setSelectionBehavior(QAbstractItemView::SelectRows);
  view_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  view_->setAllColumnsShowFocus(true);
  view_->setAlternatingRowColors(false);
  // Stretching would change the last column's width behind the caller's back. The space left over
  // is painted by RowView::drawRow() instead.
  view_->header()->setStretchLastSection(false);
  view_->header()->setSectionsMovable(false);
  view_->header()->setSortIndicatorShown(false);
  view_->header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);

  // A column the user widens or narrows by hand reads back its new width.
  connect(view_->header(), &QHeaderView::sectionResized, this, [this](int column, int, int pixels) {
    // Ignores the resizing done by applyColumnLayout(). Otherwise a width set in twips would be
    // overwritten by what its whole number of pixels converts back to.
    if (resizingColumns_ || column < 0 || column >= model_->columns.size()) return;
    if (view_->isColumnHidden(column)) return;
    model_->columns[column].widthTwips = units::pixelsToTwips(pixels);
  });
}

ListView::~ListView() = default;

QTreeView* ListView::view() const { return view_; }

void ListView::refresh() {
  // Works inside a batch too: the rows added so far appear, the batch stays open, and later ones
  // are held back again.
  publishPendingRows();
  // Drawing reads every shown cell and colour afresh from the rows or their source.
  view_->viewport()->repaint();
}

// -- columns --

void ListView::addColumn(const QString& text, int widthTwips, Qt::Alignment alignment) {
  Column column;
  column.text = text;
  // A negative width becomes 0, which hides the column.
  column.widthTwips = std::max(0, widthTwips);
  column.alignment = horizontalOnly(alignment);
  model_->insertColumn(column);
  applyColumnLayout(static_cast<int>(model_->columns.size()) - 1);
}

// The rows stay, and their cells show again once columns are added.
void ListView::clearColumns() { model_->removeAllColumns(); }

int ListView::columnCount() const { return static_cast<int>(model_->columns.size()); }

// Columns count from 1. A number outside the range reads as a default Column: empty text here,
// width 0 in columnWidth().
QString ListView::columnText(int column) const {
  return model_->columns.value(column - 1).text;
}

int ListView::columnWidth(int column) const {
  return model_->columns.value(column - 1).widthTwips;
}

void ListView::setColumnWidth(int column, int widthTwips) {
  if (column < 1 || column > columnCount()) return;
  model_->columns[column - 1].widthTwips = std::max(0, widthTwips);
  applyColumnLayout(column - 1);
}

Qt::Alignment ListView::columnAlignment(int column) const {
  if (column < 1 || column > columnCount()) return Qt::AlignLeft;
  return model_->columns[column - 1].alignment;
}

// Writes each column as "text|width|alignment", for example "Nome|1500|left", which is the form
// setColumns() reads.
QStringList ListView::columns() const {
  QStringList list;
  for (const Column& column : model_->columns)
    list << QStringLiteral("%1|%2|%3")
                .arg(column.text)
                .arg(column.widthTwips)
                .arg(alignmentName(column.alignment));
  return list;
}

void ListView::setColumns(const QStringList& columns) {
  clearColumns();
  for (const QString& entry : columns) {
    const QStringList parts = entry.split(QLatin1Char('|'));
    // A missing width, or one that is not a number, gives 0, so an entry with only a text makes a
    // hidden column aligned left.
    const int width = parts.size() > 1 ? parts[1].trimmed().toInt() : 0;
    const Qt::Alignment alignment =
        parts.size() > 2 ? alignmentFromName(parts[2]) : Qt::AlignLeft;
    addColumn(parts.value(0), width, alignment);
  }
}

void ListView::applyColumnLayout(int column) {
  const int twips = model_->columns[column].widthTwips;
  // Hiding and resizing make the header emit sectionResized at once, so the flag must be up around
  // both and down again before the user can drag a column.
  resizingColumns_ = true;
  if (twips == 0) {
    view_->setColumnHidden(column, true);
  } else {
    view_->setColumnHidden(column, false);
    view_->setColumnWidth(column, units::twipsToPixels(twips));
  }
  resizingColumns_ = false;
}

// -- rows --

bool ListView::validRow(int row, quint64 generation) const {
  // The generation catches a handle whose row number is in use again: one for row 2 taken before
  // clear() stays null even after three new rows are added.
  return generation == generation_ && row >= 0 && row < model_->total();
}

QString ListView::cell(int row, int column) const { return model_->cellAt(row, column); }

void ListView::setCell(int row, int column, const QString& text) {
  // A short row is filled with empty cells up to the column written: setting column 3 of a row
  // with one cell adds three, and the last of them gets the text.
  QStringList& cells = model_->writable(row).cells;
  while (cells.size() <= column) cells.append(QString());
  cells[column] = text;
  // A row still held back needs no notice, since the view reads it for the first time when it is
  // published.
  if (row >= model_->published) return;
  if (updateDepth_ > 0)
    model_->changedInBatch = true;
  else
    model_->rowsChanged(row, row);
}

QColor ListView::rowBackground(int row) const { return model_->backgroundAt(row); }

void ListView::setRowBackground(int row, const QColor& colour) {
  model_->writable(row).background = colour;
  if (row >= model_->published) return;
  if (updateDepth_ > 0)
    model_->changedInBatch = true;
  else
    model_->rowsChanged(row, row);
}

void ListView::clear() {
  model_->removeAll();
  // Turns every ListItem handed out so far null.
  ++generation_;
}

ListItem ListView::addItem(const QString& text) {
  return addRow(QStringList{text});
}

ListItem ListView::addRow(const QStringList& cells, const QColor& background) {
  // The first row added to a source copies all the source's rows into values, and adding can go on
  // from there. On later calls this does nothing.
  model_->takeRowsFromSource();
  model_->rows.push_back(ListRow{cells, background});
  // A row has at least its first cell, even when it was added from an empty list.
  if (model_->rows.back().cells.isEmpty()) model_->rows.back().cells.append(QString());
  if (updateDepth_ == 0) model_->publish();
  return ListItem(this, static_cast<int>(model_->rows.size()) - 1, generation_);
}

void ListView::setRows(std::vector<ListRow> rows) {
  model_->removeAll();
  ++generation_;
  model_->rows = std::move(rows);
  // Shown at once, even inside a batch, because the old rows have already been taken from the
  // view.
  model_->publish();
}

// A null source leaves the list empty, as total() then counts the cleared `rows`.
void ListView::setRows(std::shared_ptr<const RowSource> rows) {
  model_->removeAll();
  ++generation_;
  model_->source = std::move(rows);
  model_->publish();
}

// With a source there is nothing to reserve, since takeRowsFromSource() sizes the vector itself.
void ListView::reserve(int rows) {
  if (rows > 0 && !model_->source) model_->rows.reserve(static_cast<size_t>(rows));
}

int ListView::count() const { return model_->total(); }

ListItem ListView::item(int index) const {
  if (index < 1 || index > count()) return ListItem();
  return ListItem(this, index - 1, generation_);
}

void ListView::beginUpdate() { ++updateDepth_; }

void ListView::endUpdate() {
  // An endUpdate() without its beginUpdate() is ignored, and in nested batches only the outermost
  // one publishes.
  if (updateDepth_ == 0) return;
  if (--updateDepth_ > 0) return;
  if (model_->changedInBatch) {
    model_->changedInBatch = false;
    // One flag stands for all writes of the batch, so the whole published range is announced. This
    // comes before publish() so that the range holds only rows the view already had; the new ones
    // arrive with their current values.
    model_->rowsChanged(0, model_->published - 1);
  }
  model_->publish();
}

void ListView::publishPendingRows() {
  if (model_->changedInBatch) {
    model_->changedInBatch = false;
    model_->rowsChanged(0, model_->published - 1);
  }
  model_->publish();
}

// -- selection --

bool ListView::rowSelected(int row) const {
  if (row >= model_->published) return false;
  // Whole rows are selected, so any selected cell of the row counts (the hidden column too).
  for (const QItemSelectionRange& range : view_->selectionModel()->selection())
    if (range.top() <= row && row <= range.bottom()) return true;
  return false;
}

void ListView::setRowSelected(int row, bool selected) {
  // A row held back has no valid index yet and could not be selected.
  publishPendingRows();
  const QModelIndex index = model_->index(row, 0);
  if (!index.isValid()) return;
  view_->selectionModel()->select(
      index, (selected ? QItemSelectionModel::Select : QItemSelectionModel::Deselect) |
                 QItemSelectionModel::Rows);
}

// Selection ranges come in no set order, so rows are marked first and then collected. Ranges 4 to
// 5 and 1 to 2 give 2, 3, 5, 6: ascending, counted from 1, without repeats.
QList<int> ListView::selectedRows() const {
  std::vector<char> marked(static_cast<size_t>(model_->published), 0);
  for (const QItemSelectionRange& range : view_->selectionModel()->selection())
    for (int row = std::max(0, range.top()); row <= range.bottom() && row < model_->published;
         ++row)
      marked[static_cast<size_t>(row)] = 1;
  QList<int> rows;
  for (size_t i = 0; i < marked.size(); ++i)
    if (marked[i]) rows.append(static_cast<int>(i) + 1);
  return rows;
}

// Prefers the current row while it is selected. If the user has deselected it and others remain,
// the topmost selected row is returned, and with no selection a null item.
ListItem ListView::selectedItem() const {
  const QModelIndex current = view_->selectionModel()->currentIndex();
  if (current.isValid() && rowSelected(current.row()))
    return ListItem(this, current.row(), generation_);
  int first = -1;
  for (const QItemSelectionRange& range : view_->selectionModel()->selection())
    if (range.top() < model_->published && (first < 0 || range.top() < first))
      first = range.top();
  if (first < 0) return ListItem();
  return ListItem(this, first, generation_);
}

void ListView::setSelectedItem(const ListItem& item) {
  // An item of another list is refused, since its row number would point at an unrelated row here.
  if (item.isNull() || item.view_ != this) return;
  setSelectedItem(item.index());
}

void ListView::setSelectedItem(int index) {
  if (index < 1 || index > count()) return;
  publishPendingRows();
  // Finds the first visible column, so that the current cell is one the user can see. If all are
  // hidden it stops at the last.
  int column = 0;
  while (column + 1 < columnCount() && view_->isColumnHidden(column)) ++column;
  view_->selectionModel()->setCurrentIndex(
      model_->index(index - 1, column),
      QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

// Row 0 stands for all rows. Held-back rows are published first, so that a list filled inside a
// batch can be measured; an empty one gives 0.
int ListView::rowHeightTwips() const {
  const_cast<ListView*>(this)->publishPendingRows();
  if (model_->published == 0) return 0;
  return units::pixelsToTwips(view_->sizeHintForRow(0));
}

// Joins the row's visible cells, in coordinates of the tree view's viewport, which leave the
// header out. A number outside 1 to count() gives a null rectangle.
QRect ListView::rowRect(int index) const {
  if (index < 1 || index > count()) return QRect();
  const_cast<ListView*>(this)->publishPendingRows();
  QRect rect;
  for (int column = 0; column < columnCount(); ++column)
    if (!view_->isColumnHidden(column))
      rect = rect.united(view_->visualRect(model_->index(index - 1, column)));
  return rect;
}

// -- look --

QString ListView::fontName() const { return font().family(); }

void ListView::setFontName(const QString& name) {
  QFont f = font();
  f.setFamily(name);
  setFont(f);
}

// A font sized in pixels has no point size and reads as -1, a value that setFontSize() ignores.
double ListView::fontSize() const { return font().pointSizeF(); }

void ListView::setFontSize(double points) {
  if (!(points > 0)) return;
  QFont f = font();
  f.setPointSizeF(points);
  setFont(f);
}

QColor ListView::foreColor() const { return view_->palette().color(QPalette::Text); }

// Set on the inner view's palette, where foreColor() reads it back. An invalid colour changes
// nothing.
void ListView::setForeColor(const QColor& colour) {
  if (!colour.isValid()) return;
  QPalette palette = view_->palette();
  palette.setColor(QPalette::Text, colour);
  view_->setPalette(palette);
}

QColor ListView::backColor() const { return view_->palette().color(QPalette::Base); }

void ListView::setBackColor(const QColor& colour) {
  if (!colour.isValid()) return;
  QPalette palette = view_->palette();
  palette.setColor(QPalette::Base, colour);
  view_->setPalette(palette);
}

}  // namespace controls
