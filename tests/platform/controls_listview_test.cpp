/*
 * Drives a list control through its public calls and synthetic mouse events, then compares its
 * answers with the Qt model and view beneath it and with pixels grabbed from the viewport. The
 * control numbers rows and columns from 1, while the model and view number them from 0, so many
 * checks pair index n with n - 1. The fixture shows a six-column list before a test starts,
 * because row rectangles and clicks need a laid-out window. Rows arrive as values, through item
 * handles, inside update batches or from a row source, and replacing them turns old handles null.
 * The last two tests build their own list, one for its look and one to time a large load.
 */
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QAccessible>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <QTreeView>

#include "platform/controls/listview.h"

namespace {

// The entries list as the main window defines it, shown so that rows can be clicked.
class EntriesList : public ::testing::Test {
 protected:
  void SetUp() override {
    // A column is written as caption, width in twips and an optional alignment. Width 0 hides the
    // column but keeps its number, so DATA is column 2 here and section 1 in the view.
    list.setColumns({"ID|0|left", "DATA|1300|left", "DESCRIÇÃO|3990", "DÉBITO|1440|right",
                     "CRÉDITO|1440|right", "SALDO|1440|right"});
    // The columns take 87 + 266 + 3 * 96 = 641 pixels. A width of 900 leaves an empty strip to
    // their right, which the background test samples.
    list.resize(900, 400);
    list.show();
    // A fatal failure in SetUp makes googletest skip the test body, so no test clicks on a window
    // that never appeared.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
  }

  void addEntry(const QString& id, const QString& description, const QColor& colour = {}) {
    list.addRow({id, "07/05/2024", description, "1,00", "", "-1,00 D"}, colour);
  }

  // The index counts from 1. The point is in viewport coordinates, the ones mouse events sent to
  // the viewport use.
  QPoint rowPoint(int index) const { return list.rowRect(index).center(); }

  void click(int index, Qt::KeyboardModifiers modifiers = {}) {
    QTest::mouseClick(list.view()->viewport(), Qt::LeftButton, modifiers, rowPoint(index));
  }

  // googletest builds a new fixture for each test, so rows, selection and changed widths do not
  // carry over from one to the next.
  controls::ListView list;
};

TEST_F(EntriesList, ColumnsReadBackAsDefinedWithTheZeroWidthColumnHidden) {
  ASSERT_EQ(list.columnCount(), 6);
  EXPECT_EQ(list.columnText(1), "ID");
  EXPECT_EQ(list.columnText(3), "DESCRIÇÃO");
  EXPECT_EQ(list.columnWidth(1), 0);
  EXPECT_EQ(list.columnWidth(2), 1300);  // not rounded through pixels
  EXPECT_EQ(list.columnAlignment(2), Qt::AlignLeft);
  EXPECT_EQ(list.columnAlignment(3), Qt::AlignLeft);  // alignment left out
  EXPECT_EQ(list.columnAlignment(6), Qt::AlignRight);
  EXPECT_TRUE(list.view()->isColumnHidden(0));
  EXPECT_FALSE(list.view()->isColumnHidden(1));
  EXPECT_EQ(list.view()->columnWidth(1), 87);  // 1300 twips at 15 twips to the pixel
  EXPECT_EQ(list.columnText(0), "");           // columns count from 1
  EXPECT_EQ(list.columnText(7), "");

  // Hiding follows later width changes too: 0 hides the section and a positive width brings it
  // back.
  list.setColumnWidth(2, 0);
  EXPECT_TRUE(list.view()->isColumnHidden(1));
  list.setColumnWidth(2, 1500);
  EXPECT_FALSE(list.view()->isColumnHidden(1));
  EXPECT_EQ(list.columnWidth(2), 1500);
}

TEST_F(EntriesList, CellsReadBackExactlyAndRowsKeepInsertionOrder) {
  // The ampersand, the tag and the trailing blanks would reveal mnemonic handling, rich text or
  // trimming. With 28 characters repeated 40 times plus two blanks, the text is 1122 characters
  // long, so a cut would show as well.
  const QString longText = QString("Pagamento & recebimento <b> ").repeated(40) + "  ";
  // 30, 2, 100 is out of ascending order both ways: by value 2 would come first, as text 100
  // would.
  controls::ListItem first = list.addItem("30");
  // Sub-item n sits in view column n and list column n + 1; the item's own text takes the first
  // column.
  first.setSubItem(1, "07/05/2024");
  first.setSubItem(2, longText);
  first.setSubItem(5, "-80,00 D");
  list.addItem("2").setSubItem(2, "banana");
  list.addItem("100").setSubItem(2, "  abacaxi ");

  ASSERT_EQ(list.count(), 3);
  EXPECT_EQ(list.item(1).text(), "30");
  EXPECT_EQ(list.item(1).subItem(2), longText);
  EXPECT_EQ(list.item(1).subItem(5), "-80,00 D");
  EXPECT_EQ(list.item(1).subItem(3), "");  // never written
  EXPECT_EQ(list.item(2).text(), "2");
  EXPECT_EQ(list.item(3).subItem(2), "  abacaxi ");

  // The hidden column holds its cell like any other, and the view shows it as written.
  const QAbstractItemModel* model = list.view()->model();
  EXPECT_EQ(model->index(2, 0).data().toString(), "100");
  EXPECT_EQ(model->index(0, 2).data().toString(), longText);

  // Clicking a header does not sort.
  QHeaderView* header = list.view()->header();
  // The hidden section takes no room, so the description header begins at x = 87 and the click
  // lands at 92.
  QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                    QPoint(header->sectionViewportPosition(2) + 5, header->height() / 2));
  EXPECT_EQ(list.item(1).text(), "30");
  EXPECT_EQ(list.item(2).text(), "2");
  EXPECT_EQ(model->index(0, 0).data().toString(), "30");
}

TEST_F(EntriesList, OutOfRangeRowsAndSubItemsAreNullAndIgnored) {
  addEntry("1", "a");
  // With one row the valid range is 1 to 1, so 0 and 2 test both edges. A null handle reads as
  // empty text and ignores writes.
  EXPECT_TRUE(list.item(0).isNull());
  EXPECT_TRUE(list.item(2).isNull());
  EXPECT_EQ(list.item(2).text(), "");
  list.item(2).setText("x");  // no crash, nothing written
  EXPECT_EQ(list.count(), 1);

  controls::ListItem row = list.item(1);
  // Six columns leave sub-items 1 to 5. Index 6 is one past the end, and index 0 would be the
  // item's own text, which must still read "1" after the refused write.
  row.setSubItem(6, "beyond the last column");
  row.setSubItem(0, "not a sub-item");
  EXPECT_EQ(row.subItem(6), "");
  EXPECT_EQ(row.text(), "1");
}

TEST_F(EntriesList, ClearRemovesEveryRowAndStaleHandlesGoNull) {
  addEntry("1", "a");
  addEntry("2", "b");
  // A selection is made first so that the clear has one to drop.
  list.setSelectedItem(2);
  controls::ListItem old = list.item(1);

  list.clear();
  EXPECT_EQ(list.count(), 0);
  EXPECT_EQ(list.view()->model()->rowCount(), 0);
  EXPECT_TRUE(list.selectedItem().isNull());
  EXPECT_TRUE(old.isNull());

  // The new row takes position 1, where `old` pointed. A handle that remembered nothing but its
  // index would come back to life here.
  addEntry("9", "new");
  EXPECT_TRUE(old.isNull()) << "a handle from before the clear must not reach the new row";
  EXPECT_EQ(list.columnWidth(2), 1300) << "columns survive a clear";
  EXPECT_TRUE(list.view()->isColumnHidden(0));
}

TEST_F(EntriesList, MultipleSelectionByMouseAndBySelectedFlags) {
  for (int i = 1; i <= 5; ++i) addEntry(QString::number(i), "row");
  EXPECT_TRUE(list.selectedItem().isNull());
  EXPECT_TRUE(list.selectedRows().isEmpty());

  click(2);
  // Ctrl adds row 4 to the selection, where a plain click would have replaced row 2.
  click(4, Qt::ControlModifier);
  EXPECT_EQ(list.selectedRows(), (QList<int>{2, 4}));
  EXPECT_TRUE(list.item(2).selected());
  EXPECT_FALSE(list.item(3).selected());
  EXPECT_EQ(list.selectedItem().index(), 4);  // the row clicked last holds the mark

  // Shift extends from row 4, the row clicked last, to row 5. Row 2 lies outside that range and
  // stays selected, which gives {2, 4, 5}.
  click(5, Qt::ShiftModifier);
  EXPECT_EQ(list.selectedRows(), (QList<int>{2, 4, 5}));

  // The flag changes one row and leaves the others: {2, 4, 5} without 2 and with 1 becomes {1, 4,
  // 5}.
  list.item(2).setSelected(false);
  list.item(1).setSelected(true);
  EXPECT_EQ(list.selectedRows(), (QList<int>{1, 4, 5}));

  // The painting after a load: the last row becomes the only selected row.
  list.setSelectedItem(list.item(5));
  EXPECT_EQ(list.selectedRows(), (QList<int>{5}));
  EXPECT_EQ(list.selectedItem().index(), 5);
  EXPECT_EQ(list.selectedItem().text(), "5");

  // With the current row deselected, the mark falls to the first selected row.
  list.item(1).setSelected(true);
  list.item(5).setSelected(false);
  EXPECT_EQ(list.selectedItem().index(), 1);
  list.item(1).setSelected(false);
  EXPECT_TRUE(list.selectedItem().isNull());
}

TEST_F(EntriesList, EachRowIsDrawnOnItsOwnBackground) {
  const QColor credit(Qt::white);
  const QColor debit(255, 192, 192);
  // The colours are set in three ways: with the row, on a row already added, and over an earlier
  // colour, as when row 1 goes from white to green.
  addEntry("1", "a", credit);
  addEntry("2", "b", debit);
  controls::ListItem third = list.addItem("3");
  third.setBackground(debit);
  list.item(1).setBackground(QColor(200, 255, 200));

  EXPECT_EQ(list.item(2).background(), debit);
  // Model index (2, 3) is a cell of row 3 that was never written, so the brush has to belong to
  // the row and not to its filled cells.
  EXPECT_EQ(list.view()->model()->index(2, 3).data(Qt::BackgroundRole).value<QBrush>().color(),
            debit);

  // What is drawn: a point of each row far right in the description column, past its text.
  QCoreApplication::processEvents();
  const QImage image = list.view()->viewport()->grab().toImage();
  const int x = list.view()->header()->sectionViewportPosition(2) +
                list.view()->columnWidth(2) - 4;
  auto pixelOfRow = [&](int index) {
    return image.pixelColor(x, list.rowRect(index).center().y());
  };
  EXPECT_EQ(pixelOfRow(1), QColor(200, 255, 200));
  EXPECT_EQ(pixelOfRow(2), debit);
  EXPECT_EQ(pixelOfRow(3), debit);

  // The colour runs across the list's whole width, past the last column, and stops at the
  // last row.
  const int pastColumns = image.width() - 3;
  // Without this room the samples below would fall inside a column and prove nothing about the
  // strip beyond it.
  ASSERT_GT(pastColumns, list.view()->header()->sectionViewportPosition(5) +
                             list.view()->columnWidth(5));
  EXPECT_EQ(image.pixelColor(pastColumns, list.rowRect(1).center().y()), QColor(200, 255, 200));
  EXPECT_EQ(image.pixelColor(pastColumns, list.rowRect(2).center().y()), debit);
  EXPECT_EQ(image.pixelColor(pastColumns, list.rowRect(3).bottom() + 10),
            list.view()->palette().color(QPalette::Base));

  // So does the selection mark.
  list.setSelectedItem(2);
  QCoreApplication::processEvents();
  const QImage selected = list.view()->viewport()->grab().toImage();
  // An exposed window need not be the active one, and the highlight colour can differ between the
  // two states, so the expected colour follows the window's actual state.
  const QPalette::ColorGroup group = list.isActiveWindow() ? QPalette::Active : QPalette::Inactive;
  EXPECT_EQ(selected.pixelColor(pastColumns, list.rowRect(2).center().y()),
            list.view()->palette().color(group, QPalette::Highlight));
  EXPECT_EQ(selected.pixelColor(pastColumns, list.rowRect(3).center().y()), debit);
}

TEST_F(EntriesList, MouseEventsCarryButtonShiftAndPositionInTwips) {
  addEntry("1", "a");
  addEntry("2", "b");
  QSignalSpy pressed(&list, &controls::ListView::mousePressed);
  QSignalSpy released(&list, &controls::ListView::mouseReleased);
  QSignalSpy doubled(&list, &controls::ListView::doubleClicked);

  const QPoint at = rowPoint(2);
  QTest::mouseClick(list.view()->viewport(), Qt::RightButton, {}, at);
  ASSERT_EQ(released.count(), 1);
  ASSERT_EQ(pressed.count(), 1);
  // Taking the record out of the spy leaves the next release at the front for the second click's
  // check.
  const QList<QVariant> args = released.takeFirst();
  EXPECT_EQ(args[0].toInt(), 2);  // right button
  EXPECT_EQ(args[1].toInt(), 0);
  // The signal reports positions relative to the list, not the viewport, so the header and frame
  // count. A point at (100, 50) in the list is reported as (1500, 750).
  const QPoint inList = list.view()->viewport()->mapTo(&list, at);
  EXPECT_EQ(args[2].toInt(), inList.x() * 15);
  EXPECT_EQ(args[3].toInt(), inList.y() * 15);
  // The right button selects the row under it before the release is reported.
  EXPECT_EQ(list.selectedItem().index(), 2);

  QTest::mouseClick(list.view()->viewport(), Qt::LeftButton,
                    Qt::ControlModifier | Qt::ShiftModifier, rowPoint(1));
  EXPECT_EQ(released.takeFirst()[0].toInt(), 1);
  EXPECT_EQ(pressed.takeLast()[1].toInt(), 3);  // Shift + Ctrl
  EXPECT_EQ(doubled.count(), 0);

  // QTest sends a full press and release sequence around the double-click event; the signal must
  // still come once.
  QTest::mouseDClick(list.view()->viewport(), Qt::LeftButton, {}, rowPoint(1));
  EXPECT_EQ(doubled.count(), 1);
}

TEST_F(EntriesList, DoubleClickOnAnEmptyListIsStillReported) {
  QSignalSpy doubled(&list, &controls::ListView::doubleClicked);
  QSignalSpy released(&list, &controls::ListView::mouseReleased);
  QTest::mouseDClick(list.view()->viewport(), Qt::LeftButton, {}, QPoint(40, 40));
  EXPECT_EQ(doubled.count(), 1);
  QTest::mouseClick(list.view()->viewport(), Qt::RightButton, {}, QPoint(40, 40));
  // The double-click may have reported releases of its own, so the count is a lower bound and the
  // right button's release is read from the end.
  ASSERT_GE(released.count(), 1);
  EXPECT_EQ(released.last()[0].toInt(), 2);
}

TEST_F(EntriesList, BatchedRowsReachTheViewInOneInsertion) {
  QSignalSpy inserted(list.view()->model(), &QAbstractItemModel::rowsInserted);
  QSignalSpy changed(list.view()->model(), &QAbstractItemModel::dataChanged);
  addEntry("0", "before the batch");
  // Drops the notification of the row added outside the batch, so that the count below belongs to
  // the batch alone.
  inserted.clear();
  {
    // The batch ends when `batch` leaves its block, so the notifications are counted after the
    // closing brace.
    controls::ListUpdate batch(list);
    for (int i = 1; i <= 1000; ++i) {
      controls::ListItem row = list.addItem(QString::number(i));
      row.setSubItem(5, "0,00 C");
      row.setBackground(i % 2 ? Qt::white : Qt::red);
    }
    // Row 1 was in the view before the batch. Its new colour has to reach the model too, although
    // the insertion does not cover that row.
    list.item(1).setBackground(Qt::green);
    // Rows read and write as usual inside the batch.
    EXPECT_EQ(list.count(), 1001);
    // The row added before the batch holds position 1, so loop value 1000 is found at row 1001.
    EXPECT_EQ(list.item(1001).text(), "1000");
    EXPECT_EQ(list.item(1001).subItem(5), "0,00 C");
  }
  EXPECT_EQ(inserted.count(), 1);
  EXPECT_LE(changed.count(), 1);
  EXPECT_EQ(list.view()->model()->rowCount(), 1001);
  EXPECT_EQ(list.view()->model()->index(0, 0).data(Qt::BackgroundRole).value<QBrush>().color(),
            QColor(Qt::green));

  // Selecting inside a batch reaches rows added in it.
  list.beginUpdate();
  list.addItem("last");
  // count() already includes the pending row, so this selects row 1002 before the view has been
  // told of it.
  list.setSelectedItem(list.count());
  list.endUpdate();
  EXPECT_EQ(list.selectedItem().text(), "last");
  EXPECT_EQ(list.view()->model()->rowCount(), 1002);
}

TEST_F(EntriesList, SetRowsReplacesEveryRow) {
  addEntry("old", "x");
  controls::ListItem old = list.item(1);
  std::vector<controls::ListRow> rows;
  rows.push_back({{"1", "01/01/2024"}, QColor(Qt::red)});
  // A row may carry fewer cells than there are columns, and an invalid colour means that it has no
  // background of its own.
  rows.push_back({{"2"}, QColor()});
  list.setRows(std::move(rows));
  EXPECT_TRUE(old.isNull());
  ASSERT_EQ(list.count(), 2);
  EXPECT_EQ(list.item(1).subItem(1), "01/01/2024");
  EXPECT_EQ(list.item(1).background(), QColor(Qt::red));
  EXPECT_FALSE(list.item(2).background().isValid());
  EXPECT_EQ(list.view()->model()->rowCount(), 2);
}

// Rows made on demand: cell (r, c) reads "r:c", every third row red; counts the cells it made.
class NumberedRows : public controls::RowSource {
 public:
  explicit NumberedRows(int count) : count_(count) {}
  int rowCount() const override { return count_; }
  // Rows count from 0 here, so the list's item(1) is row 0. The counter is mutable because this
  // method is const.
  QString cell(int row, int column) const override {
    ++made;
    return column < 6 ? QStringLiteral("%1:%2").arg(row).arg(column) : QString();
  }
  // Rows 0, 3, 6 and so on are red, which the list shows as items 1, 4 and 7.
  QColor background(int row) const override { return row % 3 ? QColor() : QColor(Qt::red); }
  mutable int made = 0;

 private:
  int count_;
};

TEST_F(EntriesList, ARowSourceIsReadWhereItIsShownAndCopiedOnlyWhereWritten) {
  addEntry("old", "x");
  const controls::ListItem old = list.item(1);
  // The test keeps its own share of the source so that it can read `made` while the list uses it.
  auto source = std::make_shared<NumberedRows>(100000);
  list.setRows(source);
  EXPECT_TRUE(old.isNull());
  ASSERT_EQ(list.count(), 100000);
  EXPECT_EQ(list.view()->model()->rowCount(), 100000);
  QCoreApplication::processEvents();
  // Only the rows on screen were made to be drawn.
  EXPECT_LT(source->made, 6 * 100);
  // Item 50000 is source row 49999. Item 4 is row 3, a multiple of three and so red; item 5 is row
  // 4 and has no colour.
  EXPECT_EQ(list.item(50000).subItem(5), "49999:5");
  EXPECT_EQ(list.item(4).background(), QColor(Qt::red));
  EXPECT_FALSE(list.item(5).background().isValid());

  // Assistive technology reads the cells as they are shown.
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(list.view());
  ASSERT_NE(table, nullptr);
  ASSERT_NE(table->tableInterface(), nullptr);
  // Row and column count from 0 and the hidden column is included, so this is the source's cell
  // (1, 2).
  QAccessibleInterface* cell = table->tableInterface()->cellAt(1, 2);
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->text(QAccessible::Name), "1:2");

  // Writing a row copies it out of the source; the other rows still come from it.
  list.item(2).setSubItem(2, "escrito");
  list.item(3).setBackground(Qt::green);
  EXPECT_EQ(list.item(2).subItem(2), "escrito");
  // The copy brings the unwritten cells along: row 2 still reads "1:1" beside the new text, and
  // row 3 keeps "2:0" under its new colour.
  EXPECT_EQ(list.item(2).subItem(1), "1:1");
  EXPECT_EQ(list.item(3).background(), QColor(Qt::green));
  EXPECT_EQ(list.item(3).text(), "2:0");
  EXPECT_EQ(list.view()->model()->index(1, 2).data().toString(), "escrito");

  // A row added after them joins them as a value, the written rows kept.
  list.setSelectedItem(3);
  list.addRow({"novo"});
  ASSERT_EQ(list.count(), 100001);
  EXPECT_EQ(list.item(2).subItem(2), "escrito");
  EXPECT_EQ(list.item(100000).text(), "99999:0");
  EXPECT_EQ(list.item(100001).text(), "novo");
  EXPECT_EQ(list.selectedItem().index(), 3);

  list.clear();
  EXPECT_EQ(list.count(), 0);
  EXPECT_EQ(list.view()->model()->rowCount(), 0);
}

TEST(ListViewLook, FontAndColoursReadBack) {
  controls::ListView list;
  list.setFontName("Arial");
  list.setFontSize(11.25);
  list.setForeColor(QColor(0, 0, 128));
  EXPECT_EQ(list.fontName(), "Arial");
  EXPECT_DOUBLE_EQ(list.fontSize(), 11.25);
  EXPECT_EQ(list.view()->font().family(), "Arial");
  EXPECT_EQ(list.foreColor(), QColor(0, 0, 128));
  EXPECT_EQ(list.view()->palette().color(QPalette::Text), QColor(0, 0, 128));
  // Size 0 is refused and the previous size stays in force.
  list.setFontSize(0);  // refused
  EXPECT_DOUBLE_EQ(list.fontSize(), 11.25);
}

TEST(ListViewLoad, HundredThousandColouredRowsLoadQuickly) {
  controls::ListView list;
  list.setColumns({"ID|0", "DATA|1300", "DESCRIÇÃO|3990", "DÉBITO|1440|right", "CRÉDITO|1440|right",
                   "SALDO|1440|right"});
  list.resize(800, 500);
  list.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));

  QElapsedTimer timer;
  // Started once the window is exposed, so the time to open it is not counted.
  timer.start();
  const int n = 100000;
  {
    controls::ListUpdate batch(list);
    // Clearing and reserving inside the batch makes them part of the timed load.
    list.clear();
    list.reserve(n);
    for (int i = 1; i <= n; ++i)
      list.addRow({QString::number(i), "07/05/2024", "Descrição do movimento", "1.234,56", "",
                   "-1.234,56 D"},
                  i % 3 ? QColor(Qt::white) : QColor(255, 192, 192));
  }
  list.setSelectedItem(list.count());
  // Runs the pending layout and painting before the clock is read; otherwise work put off to the
  // event loop would go unmeasured.
  QCoreApplication::processEvents();
  const qint64 ms = timer.elapsed();
  EXPECT_EQ(list.view()->model()->rowCount(), n);
  EXPECT_EQ(list.selectedItem().index(), n);
  // Generous bound: one view notification per row would take far longer.
  EXPECT_LT(ms, 3000) << "loading " << n << " rows took " << ms << " ms";
  // Stores the time in the test report, where it can be followed even while the bound holds.
  RecordProperty("load_ms", static_cast<int>(ms));
}

}  // namespace
