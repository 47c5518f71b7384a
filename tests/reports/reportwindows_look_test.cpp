// The fonts of the report windows' titles and summary lines, which the windows set over their
// definitions.
#include <functional>

#include "app/reports/frmconfrelatorio.h"
#include "app/reports/frmgerenciamento.h"
#include "app/reports/frmmovimento.h"
#include "app/reports/frmrelatorio.h"
#include "tests/reports/reportsfixture.h"

namespace {

TEST_F(ReportsTest, TitlesAndSummaryLinesTakeTheirBoldFonts) {
  using Window = std::function<QWidget&()>;
  // Each window is held as a function, so it is fetched only when its case runs. The written
  // return type matters: without it the lambda would try to return the form by value, and a
  // QWidget cannot be copied.
  const Window viewer = []() -> QWidget& { return forms::shared<frmrelatorio>(); };
  const Window movements = []() -> QWidget& { return forms::shared<frmmovimento>(); };
  const Window choice = []() -> QWidget& { return forms::shared<frmconfrelatorio>(); };
  const Window analysis = []() -> QWidget& { return forms::shared<frmgerenciamento>(); };
  struct Case {
    Window window;
    const char* label;
    const char* family;  // nullptr: the face of the window's definition, not checked
    double points;
  };
  const Case cases[] = {
      {viewer, "lbltipo", "MS Sans Serif", 13.5},
      {viewer, "lblgeral", "MS Sans Serif", 8.25},
      {movements, "lblpagarest", "MS Sans Serif", 8.25},
      {choice, "Label1", "MS Sans Serif", 12},
      {analysis, "Label1", nullptr, 13.5},
      {analysis, "Label10", nullptr, 13.5},
  };
  for (const Case& c : cases) {
    const QLabel* label = child<QLabel>(c.window(), c.label);
    // `child` has already reported a missing label; this stops the test before the null pointer is
    // used.
    ASSERT_NE(label, nullptr);
    if (c.family) {
      EXPECT_EQ(label->font().family(), c.family) << c.label;
    }
    // A font sized in pixels gives -1 here, so the check also fails if a window sets its size that
    // way.
    EXPECT_DOUBLE_EQ(label->font().pointSizeF(), c.points) << c.label;
    EXPECT_TRUE(label->font().bold()) << c.label;
  }
}

}  // namespace
