#pragma once

#include <QColor>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <vector>

class QTreeView;

namespace controls {
class ListView;

namespace listview_detail {
class RowModel;
class RowView;
}  // namespace listview_detail

// One row of a list view as a value: its cells (the first is the row's text, then one per
// further column) and its background colour (an invalid colour leaves the list's own colour).
struct ListRow {
  QStringList cells;
  QColor background;
};

// Rows that a list view shows without holding their cells as texts: each cell is made when it
// is read (drawn, read by assistive technology, or read through a ListItem), so that a long
// list can keep its rows as compact values. A row written through a ListItem is copied out of
// the source first; the source itself is never written by the list.
class RowSource {
 public:
  virtual ~RowSource() = default;
  virtual int rowCount() const = 0;
  // The cell of `row` (from 0) in `column` (from 0: the row's text first); empty beyond the
  // source's columns.
  virtual QString cell(int row, int column) const = 0;
  // The row's background; an invalid colour leaves the list's own.
  virtual QColor background(int row) const = 0;
};

// A handle on one row of a list view, as ListItems.Add and ListItems(i) hand it out. The
// handle stays good until the list is cleared; a null handle (no such row, or a row of a list
// that has been cleared since) reads empty texts and ignores writes.
class ListItem {
 public:
  ListItem() = default;

  bool isNull() const;
  explicit operator bool() const { return !isNull(); }

  // The row's position, from 1 (0 for a null handle).
  int index() const { return isNull() ? 0 : row_ + 1; }

  // The first column's cell.
  QString text() const;
  void setText(const QString& text);

  // The cell of column k + 1, k from 1 (the columns after the first). A k outside the list's
  // columns reads empty and is not written.
  QString subItem(int k) const;
  void setSubItem(int k, const QString& text);

  bool selected() const;
  void setSelected(bool selected);

  QColor background() const;
  void setBackground(const QColor& colour);

  // The height of one row, in twips.
  int height() const;

 private:
  friend class ListView;
  ListItem(const ListView* view, int row, quint64 generation)
      : view_(const_cast<ListView*>(view)), row_(row), generation_(generation) {}

  QPointer<ListView> view_;
  int row_ = -1;
  quint64 generation_ = 0;
};

// The report-style list view of the windows: column headers, rows of texts kept exactly as
// written and in the order they were added (never sorted, never edited in place), one
// background colour per row, multiple selection of whole rows.
//
// Rows and columns are counted from 1, as the program's loops count them: item(1) is the first
// row, column(1) the first column. A row's text is its first column's cell; subItem(k) is the
// cell of column k + 1.
//
// Adding many rows: wrap the additions in beginUpdate()/endUpdate() (or a ListUpdate), or hand
// them all to setRows(), as values or as a RowSource; the view then hears of the new rows once
// instead of once per row. Reading and writing rows works the same inside a batch and on the
// rows of a source.
//
// Columns in a window definition: the "columns" property, one entry per column written as
// "header|width in twips|alignment" ("left", "right" or "center"; left when left out), e.g.
// "ID|0|left", "DÉBITO|1440|right". A column of width 0 is hidden but keeps its cells.
class ListView : public QWidget {
  Q_OBJECT
  Q_PROPERTY(QStringList columns READ columns WRITE setColumns)
  Q_PROPERTY(QString fontName READ fontName WRITE setFontName)
  Q_PROPERTY(double fontSize READ fontSize WRITE setFontSize)
  Q_PROPERTY(QColor foreColor READ foreColor WRITE setForeColor)
  Q_PROPERTY(QColor backColor READ backColor WRITE setBackColor)

 public:
  explicit ListView(QWidget* parent = nullptr);
  ~ListView() override;

  // Columns (ColumnHeaders), counted from 1.
  void addColumn(const QString& text, int widthTwips, Qt::Alignment alignment = Qt::AlignLeft);
  void clearColumns();
  int columnCount() const;
  QString columnText(int column) const;
  int columnWidth(int column) const;  // twips; 0 for a hidden column
  void setColumnWidth(int column, int widthTwips);
  Qt::Alignment columnAlignment(int column) const;  // Qt::AlignLeft, AlignRight or AlignHCenter
  QStringList columns() const;
  void setColumns(const QStringList& columns);

  // Rows (ListItems), counted from 1.
  void clear();
  ListItem addItem(const QString& text = QString());
  ListItem addRow(const QStringList& cells, const QColor& background = QColor());
  void setRows(std::vector<ListRow> rows);
  void setRows(std::shared_ptr<const RowSource> rows);
  void reserve(int rows);
  int count() const;
  ListItem item(int index) const;  // a null item outside 1..count()

  // The row that has the selection mark: the current row when it is selected, otherwise the
  // first selected row; a null item when no row is selected.
  ListItem selectedItem() const;
  // Makes the row the current and only selected row (and scrolls it into view).
  void setSelectedItem(const ListItem& item);
  void setSelectedItem(int index);
  // The selected rows, ascending, counted from 1.
  QList<int> selectedRows() const;

  // Batches of row changes; they nest.
  void beginUpdate();
  void endUpdate();

  // Look.
  QString fontName() const;
  void setFontName(const QString& name);
  double fontSize() const;  // points
  void setFontSize(double points);
  QColor foreColor() const;
  void setForeColor(const QColor& colour);
  QColor backColor() const;
  void setBackColor(const QColor& colour);

  // Redraws the rows now, as they read now (a source's rows may have changed their colours;
  // a change of their texts is no business of the list's).
  void refresh();

  // The widget that draws the rows (to place a popup menu, or for tests to click a row).
  QTreeView* view() const;
  // Where row `index` is drawn, in the coordinates of view()->viewport().
  QRect rowRect(int index) const;

 signals:
  // A double click of the left button anywhere on the rows' area, even where there is no row.
  void doubleClicked();
  // A mouse button pressed or released over the rows' area: button 1 left, 2 right, 4 middle;
  // shift 1 Shift, 2 Ctrl, 4 Alt (added together); x and y in twips from the list's top-left.
  void mousePressed(int button, int shift, int x, int y);
  void mouseReleased(int button, int shift, int x, int y);

 private:
  friend class ListItem;
  friend class listview_detail::RowView;

  bool validRow(int row, quint64 generation) const;
  QString cell(int row, int column) const;
  void setCell(int row, int column, const QString& text);
  bool rowSelected(int row) const;
  void setRowSelected(int row, bool selected);
  QColor rowBackground(int row) const;
  void setRowBackground(int row, const QColor& colour);
  int rowHeightTwips() const;
  void publishPendingRows();
  void applyColumnLayout(int column);

  listview_detail::RowModel* model_;
  listview_detail::RowView* view_;
  quint64 generation_ = 1;
  int updateDepth_ = 0;
  bool resizingColumns_ = false;
};

// Holds a list view's batch open for the lifetime of the object.
class ListUpdate {
 public:
  explicit ListUpdate(ListView& list) : list_(list) { list_.beginUpdate(); }
  ~ListUpdate() { list_.endUpdate(); }
  ListUpdate(const ListUpdate&) = delete;
  ListUpdate& operator=(const ListUpdate&) = delete;

 private:
  ListView& list_;
};

}  // namespace controls
