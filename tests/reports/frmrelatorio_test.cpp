// The report viewer's own behaviour: its layout and its status bar.
#include <QCoreApplication>

#include "app/reports/frmrelatorio.h"
#include "platform/hosting/controlsite.h"
#include "platform/units.h"
#include "tests/reports/reportsfixture.h"

namespace {

class ViewerTest : public ReportsTest {
 protected:
  static QRect twips(const QWidget* control) {
    const QRect r = control->geometry();
    return QRect(units::pixelsToTwips(r.x()), units::pixelsToTwips(r.y()),
                 units::pixelsToTwips(r.width()), units::pixelsToTwips(r.height()));
  }
};

// The three lists take the window's height less 2105 twips and its width less 300; the
// progress bar and the totals line sit 10 twips under them, as wide as they are. A window too
// low for the lists leaves them as they were.
TEST_F(ViewerTest, TheListsFollowTheWindowsSize) {
  frmrelatorio& viewer = forms::shared<frmrelatorio>();
  viewer.setWindowState(Qt::WindowNoState);
  forms::showModeless(&viewer);
  viewer.resize(units::twipsToPixels(12000), units::twipsToPixels(9000));
  QCoreApplication::processEvents();

  // The outer size counts the frame, which the offscreen platform draws too.
  const QSize outer(units::pixelsToTwips(viewer.frameGeometry().width()),
                    units::pixelsToTwips(viewer.frameGeometry().height()));
  auto drawn = [](int tw) {
    return units::pixelsToTwips(units::twipsToPixels(tw));
  };  // whole pixels
  const int height = drawn(outer.height() - 2105);
  const int width = drawn(outer.width() - 300);
  for (const char* name : {"lstpagar", "lstclientes", "lstfornecedores"}) {
    const QRect list = twips(child<QWidget>(viewer, name));
    EXPECT_EQ(list.size(), QSize(width, height)) << name;
    EXPECT_EQ(list.top(), 600) << name;
  }
  EXPECT_EQ(twips(child<QWidget>(viewer, "lstfornecedores")).left(), 90);
  const QRect bar = twips(child<QWidget>(viewer, "barraprogresso"));
  const QRect line = twips(child<QWidget>(viewer, "lblgeral"));
  EXPECT_EQ(bar.top(), drawn(height + 610));
  EXPECT_EQ(bar.width(), width);
  EXPECT_EQ(line.topLeft(), QPoint(120, bar.top()));
  EXPECT_EQ(line.width(), width);

  viewer.resize(units::twipsToPixels(12000), units::twipsToPixels(1800));
  QCoreApplication::processEvents();
  EXPECT_EQ(twips(child<QWidget>(viewer, "lstpagar")).height(), height);
}

TEST_F(ViewerTest, OpensMaximisedWithItsStatusBarAndNoListShown) {
  frmrelatorio& viewer = forms::shared<frmrelatorio>();
  forms::showModeless(&viewer);
  EXPECT_TRUE(viewer.isMaximized());
  EXPECT_EQ(viewer.windowTitle(), "Relatório");
  for (const char* name :
       {"lstpagar", "lstclientes", "lstfornecedores", "barraprogresso", "lblsubtitulo"})
    EXPECT_TRUE(child<QWidget>(viewer, name)->isHidden()) << name;
  auto* statusBar = child<hosting::ControlSite>(viewer, "CenteloXpSB1");
  ASSERT_NE(statusBar, nullptr);
  QVariant caption;
  statusBar->get("Caption", &caption);
  EXPECT_EQ(caption.toString(), "  Relatório");
  EXPECT_EQ(statusBar->geometry().bottom(), viewer.rect().bottom());
  EXPECT_EQ(statusBar->width(), viewer.width());
}

}  // namespace
