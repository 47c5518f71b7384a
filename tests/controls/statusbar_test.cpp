// The status bar through the real Faixel.ocx, created by class identity as the windows do.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QPoint>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include "app/core/controlregistration.h"
#include "platform/hosting/controlsite.h"
#include "platform/hosting/fontobject.h"
#include "platform/hosting/server.h"
#include "tests/controls/control_modules.h"
#include "tests/support/folders.h"

using namespace hosting;

namespace {

// Keeps the 16-bit type inside the variant. Passing the number directly would store an int, and
// the tests that compare types would fail.
QVariant int16(qint16 value) { return QVariant::fromValue(value); }

class StatusBarTest : public ::testing::Test {
 protected:
  void SetUp() override { ensureControlsRegistered(); }

  // A null bag makes a new instance with the layout's own values. That is not the same as an empty
  // bag, where each missing key takes its default: the caption is then " StatusBar" instead of "
  // Barra de status".
  ControlSite* create(const PropertyBag* bag = nullptr, QSize extent = QSize(2535, 330)) {
    // Starts as a failure, so a create that never sets the status is noticed. The check is an
    // EXPECT because ASSERT cannot be used in a function that returns a value.
    Status status = E_FAIL;
    ControlSite* site = ControlSite::create(kStatusBarClass, &window, bag, extent, &status);
    EXPECT_EQ(status, S_OK);
    return site;
  }

  // Finds a label by its object name. The result is null for an unknown name, and the callers use
  // it unchecked.
  static QLabel* part(ControlSite* site, const char* name) {
    return site->controlWidget()->findChild<QLabel*>(QLatin1String(name));
  }
  // The part's rectangle as the control keeps it in twips, 15 to a pixel here, so positions can be
  // compared without pixel rounding.
  static QRect twips(ControlSite* site, const char* name) {
    return part(site, name)->property("twips").toRect();
  }
  // A failed read is reported as a test failure and yields an invalid variant, so the caller's own
  // comparison still runs.
  static QVariant get(ControlSite* site, const QString& name) {
    QVariant value;
    EXPECT_EQ(site->get(name, &value), S_OK) << name.toStdString();
    return value;
  }

  TempProgramFolders folders;
  QWidget window;
};

TEST_F(StatusBarTest, NewInstanceHasTheLayoutAtItsFixedHeight) {
  ControlSite* bar = create();
  ASSERT_NE(bar, nullptr);
  // The layout is 330 high; the bar makes itself 390 and the grip follows the width (2535 - 185),
  // not the layout's stored 2355.
  EXPECT_EQ(bar->extentTwips(), QSize(2535, 390));
  // 390 twips at 15 to a pixel are 26 pixels.
  EXPECT_EQ(bar->height(), 26);
  EXPECT_EQ(twips(bar, "Image2"), QRect(2350, 180, 165, 165));
  EXPECT_EQ(twips(bar, "Image1"), QRect(0, 0, 2535, 420));
  // The label is as wide as the whole bar although it starts at 480, so it runs past the right
  // edge.
  EXPECT_EQ(twips(bar, "Label1"), QRect(480, 90, 2535, 195));
  EXPECT_EQ(twips(bar, "Image3"), QRect(75, 75, 375, 255));
  EXPECT_EQ(part(bar, "Image1")->pixmap().size(), QSize(9, 28));
  EXPECT_EQ(part(bar, "Image2")->pixmap().size(), QSize(11, 11));
  // The picture keeps its own pixel size: the rectangle of 375 by 255 twips is only 25 by 17
  // pixels, while the pixmap is 128 by 88.
  EXPECT_EQ(part(bar, "Image3")->pixmap().size(), QSize(128, 88));
  EXPECT_EQ(get(bar, "Caption").toString(), " Barra de status");

  // Front to back: logo and grip over the caption line, the strip behind everything.
  QWidget* control = bar->controlWidget();
  EXPECT_EQ(control->childAt(part(bar, "Image3")->geometry().center()), part(bar, "Image3"));
  // A real test of the stacking order: the grip's centre is on pixel row 17, and the caption label
  // covers rows 6 to 18 there, so whichever is in front is found.
  EXPECT_EQ(control->childAt(part(bar, "Image2")->geometry().center()), part(bar, "Image2"));
  // Column 31 lies between the logo, which ends before 30, and the label, which starts at 32; row
  // 2 is above both. Only the strip is left to be hit.
  EXPECT_EQ(control->childAt(QPoint(31, 2)), part(bar, "Image1"));
}

TEST_F(StatusBarTest, ResizeKeepsTheHeightAndMovesOnlyTheGrip) {
  struct Case {
    QSize asked;
    int gripLeft;
  };
  // The grip's left edge is the width less 185, with no lower limit: 2000 gives 1815, 185 gives 0
  // and 100 gives -85, outside the bar. The requested heights lie both above and below 390, and
  // none is taken.
  const Case cases[] = {
      {{2000, 600}, 1815}, {{185, 390}, 0}, {{100, 200}, -85}, {{9000, 330}, 8815}};
  ControlSite* bar = create();
  // One bar goes through all the cases, so each starts from the size the previous one left and an
  // error that adds up would show.
  for (const Case& c : cases) {
    bar->setExtentTwips(c.asked.width(), c.asked.height());
    const int width = c.asked.width();
    EXPECT_EQ(bar->extentTwips(), QSize(width, 390)) << width;
    EXPECT_EQ(bar->height(), 26) << width;
    EXPECT_EQ(twips(bar, "Image2"), QRect(c.gripLeft, 180, 165, 165)) << width;
    EXPECT_EQ(twips(bar, "Image1"), QRect(0, 0, width, 420)) << width;
    EXPECT_EQ(twips(bar, "Label1"), QRect(480, 90, width, 195)) << width;
    EXPECT_EQ(twips(bar, "Image3"), QRect(75, 75, 375, 255)) << width;
  }
}

TEST_F(StatusBarTest, HostLayoutDocksTheBarAtItsFixedHeight) {
  auto* layout = new QVBoxLayout(&window);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(new QWidget(&window));  // the window's content, as willing to grow as the bar
  ControlSite* bar = create();
  layout->addWidget(bar);
  window.resize(600, 400);
  window.show();
  // The layout has placed the bar for certain only once the window is shown, so the geometry is
  // read after this.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  // The window is 400 pixels high and the layout has no margins or spacing, so the 26-pixel bar
  // starts at 374.
  EXPECT_EQ(bar->geometry(), QRect(0, 374, 600, 26));

  // Asked for 40 pixels (600 twips), it stays 390 twips high.
  bar->resize(600, 40);
  EXPECT_EQ(bar->height(), 26);
  EXPECT_EQ(bar->extentTwips(), QSize(9000, 390));
  // 600 pixels are 9000 twips, and 9000 less 185 is 8815.
  EXPECT_EQ(twips(bar, "Image2").left(), 8815);
}

TEST_F(StatusBarTest, CaptionIsShownWithOneLeadingBlank) {
  ControlSite* bar = create();
  QSignalSpy changes(bar, &ControlSite::propertyChanged);
  struct Case {
    QVariant written;
    QString shown;
  };
  // The blank goes before whatever text the value converts to: an empty caption becomes a single
  // blank and the number 42 becomes " 42".
  const Case cases[] = {{"Pronto", " Pronto"},
                        {"", " "},
                        {"<b>Pronto</b>", " <b>Pronto</b>"},
                        {42, " 42"}};
  for (const Case& c : cases) {
    EXPECT_EQ(bar->put("Caption", c.written), S_OK);
    // Read with a small first letter on purpose: property names ignore case, while the change
    // signal below reports the declared spelling.
    EXPECT_EQ(get(bar, "caption").toString(), c.shown);
    EXPECT_EQ(part(bar, "Label1")->text(), c.shown);
  }
  // Plain text keeps "<b>" visible as typed; a label left to detect the format could treat it as
  // markup.
  EXPECT_EQ(part(bar, "Label1")->textFormat(), Qt::PlainText);
  EXPECT_EQ(changes.size(), 4);
  EXPECT_EQ(changes.first().first().toString(), "Caption");

  // Writing back what was read adds one blank each time.
  bar->put("Caption", "Pronto");
  bar->put("Caption", get(bar, "Caption"));
  bar->put("Caption", get(bar, "Caption"));
  // Three blanks: one from the first write and one from each of the two values written back.
  EXPECT_EQ(get(bar, "Caption").toString(), "   Pronto");
}

TEST_F(StatusBarTest, StoredOnlyPropertiesReadBackAndChangeNothingOnScreen) {
  ControlSite* bar = create();
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  // Taken after the window is exposed and before any write, as the picture that the last check
  // compares with.
  const QImage before = bar->controlWidget()->grab().toImage();
  QSignalSpy changes(bar, &ControlSite::propertyChanged);

  struct Case {
    const char* name;
    QVariant written;
    QVariant read;
  };
  // Each value is converted to its property's type: the text "65280" becomes an int and BackStyle
  // becomes a 16-bit number. Image takes any of these values as it is, so text stays text and 3.25
  // stays a double.
  const Case cases[] = {
      {"BackColor", 0x000000FF, 255},
      {"ForeColor", "65280", 65280},
      {"Enabled", false, false},
      {"Enabled", true, true},
      {"BackStyle", 1, int16(1)},
      {"BorderStyle", 2.5, int16(2)},  // half to even
      {"Alignment", 2, int16(2)},
      {"Image", "texto", "texto"},
      {"Image", 3.25, 3.25},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(bar->put(c.name, c.written), S_OK) << c.name;
    const QVariant read = get(bar, c.name);
    EXPECT_EQ(read, c.read) << c.name;
    // Checked apart from the value because variants holding different number types can compare
    // equal: an int 1 equals a 16-bit 1.
    EXPECT_EQ(read.metaType(), c.read.metaType()) << c.name;
    EXPECT_EQ(changes.last().first().toString(), c.name);
  }
  EXPECT_EQ(bar->call("Refresh"), S_OK);
  bar->put("Enabled", false);
  // Enabled is only a stored value; writing false does not disable the widget.
  EXPECT_TRUE(bar->controlWidget()->isEnabled());
  EXPECT_EQ(bar->controlWidget()->grab().toImage(), before);
}

TEST_F(StatusBarTest, RefusedValueKeepsTheStoredOneAndNotifiesNothing) {
  ControlSite* bar = create();
  bar->put("BackStyle", 3);
  bar->put("BackColor", 7);
  // Attached after the two accepted writes, so any signal it counts would come from a refused one.
  QSignalSpy changes(bar, &ControlSite::propertyChanged);
  // 70000 is a number but exceeds 32767, the largest 16-bit value, hence overflow and not a type
  // mismatch.
  EXPECT_EQ(bar->put("BackStyle", 70000), DISP_E_OVERFLOW);
  EXPECT_EQ(bar->put("BackStyle", "três"), DISP_E_TYPEMISMATCH);
  EXPECT_EQ(bar->put("BackColor", QVariant::fromValue(QPoint(1, 2))), DISP_E_TYPEMISMATCH);
  EXPECT_EQ(get(bar, "BackStyle"), int16(3));
  EXPECT_EQ(get(bar, "BackColor"), 7);
  EXPECT_EQ(changes.size(), 0);
}

TEST_F(StatusBarTest, NewInstanceSavesOnlyItsCaption) {
  ControlSite* bar = create();
  PropertyBag bag;
  EXPECT_EQ(bar->save(&bag), S_OK);
  // Saving leaves out values equal to their defaults. Only the caption of a new instance differs
  // from its default, " StatusBar".
  EXPECT_EQ(bag.names(), QStringList{"Caption"});
  QVariant caption;
  // Keys of the bag ignore case, as property names do.
  bag.read("caption", &caption);
  EXPECT_EQ(caption.toString(), " Barra de status");
}

TEST_F(StatusBarTest, SavedValuesLoadBackIntoAnotherInstance) {
  QImage picture(4, 3, QImage::Format_RGB32);
  picture.fill(Qt::red);
  PropertyBag stored;
  // The last argument is the default; a value equal to it would not be stored, so an empty image
  // is given here to make sure the picture is.
  stored.write("ImageVisible", picture, QImage());  // reachable through no property
  ControlSite* first = create(&stored);
  FontObject font(QFont("Liberation Serif", 14));
  first->put("BackColor", 255);
  first->put("Enabled", true);
  first->put("BorderStyle", 1);
  first->put("Caption", "Pronto");
  first->putRef("Font", &font);
  first->put("Image", "imagem");

  PropertyBag saved;
  ASSERT_EQ(first->save(&saved), S_OK);
  // The names come in the order of saving, not of the writes above. ImageVisible was never written
  // as a property: it was loaded from the first bag and is carried through.
  EXPECT_EQ(saved.names(), (QStringList{"BackColor", "Enabled", "BorderStyle", "Caption",
                                        "ImageVisible", "Font", "Image"}));
  PropertyBag throughJson;
  // The trip through JSON shows that the picture and the font survive as text too.
  ASSERT_EQ(PropertyBag::fromJson(saved.toJson(), &throughJson), S_OK);

  ControlSite* second = create(&throughJson);
  // Loading takes the caption as stored. If it added a blank as a write does, the second instance
  // would show two.
  for (const char* name : {"BackColor", "Enabled", "BorderStyle", "Caption", "Image"})
    EXPECT_EQ(get(second, name), get(first, name)) << name;
  EXPECT_EQ(part(second, "Label1")->font().family(), "Liberation Serif");
  EXPECT_EQ(part(second, "Label1")->font().pointSizeF(), 14);
  PropertyBag again;
  ASSERT_EQ(second->save(&again), S_OK);
  // Comparing the whole output also covers ImageVisible, which cannot be read through a property.
  EXPECT_EQ(again.toJson(), saved.toJson());
}

TEST_F(StatusBarTest, MissingKeysTakeTheirDefaults) {
  QFont windowFont("Liberation Mono", 13);
  // Must come before the bar is created, since a missing Font key takes the window's font.
  window.setFont(windowFont);
  const PropertyBag empty;
  ControlSite* bar = create(&empty);
  EXPECT_EQ(get(bar, "Caption").toString(), " StatusBar");
  EXPECT_EQ(get(bar, "BackColor"), 0);
  EXPECT_EQ(get(bar, "Enabled"), false);
  // The default of Image is a 16-bit zero, not an empty variant.
  EXPECT_EQ(get(bar, "Image").metaType().id(), QMetaType::Short);
  EXPECT_EQ(get(bar, "Image").toInt(), 0);
  EXPECT_TRUE(sameFont(part(bar, "Label1")->font(), windowFont));

  // Every value is its default again, the window's font included: nothing is stored.
  PropertyBag saved;
  EXPECT_EQ(bar->save(&saved), S_OK);
  EXPECT_EQ(saved.names(), QStringList());
}

TEST_F(StatusBarTest, ValueThatDoesNotConvertEndsTheLoad) {
  struct Case {
    const char* key;
    QVariant value;
    Status status;
    bool captionApplied;  // "Caption" is read sixth
  };
  // Keys are read in a fixed order and the first bad value ends the load. ForeColor and BackStyle
  // come before Caption, so it keeps its initial text; ImageVisible and Font come after it, so "
  // Antes" is already in place. Image comes after all four.
  const Case cases[] = {
      {"ForeColor", "vermelho", DISP_E_TYPEMISMATCH, false},
      {"BackStyle", 70000, DISP_E_OVERFLOW, false},
      {"ImageVisible", "figura", DISP_E_TYPEMISMATCH, true},
      {"Font", 12, DISP_E_TYPEMISMATCH, true},
  };
  for (const Case& c : cases) {
    PropertyBag bag;
    bag.write("BackColor", 255, 0);
    bag.write("Caption", " Antes", QString());
    bag.write("Image", "depois", int16(0));
    // An invalid default differs from each of these values, so the bad value is stored in every
    // case.
    bag.write(c.key, c.value, QVariant());
    Status status = S_OK;
    // Called directly because the fixture's create expects success.
    ControlSite* bar = ControlSite::create(kStatusBarClass, &window, &bag, {3000, 390}, &status);
    // A failed load still returns a usable bar; the caller learns of the failure only from the
    // status.
    ASSERT_NE(bar, nullptr) << c.key;
    EXPECT_EQ(status, c.status) << c.key;
    EXPECT_EQ(get(bar, "BackColor"), 255) << c.key;
    // A caption that was not reached keeps the text of a new instance, not the default for a
    // missing key.
    EXPECT_EQ(get(bar, "Caption").toString(), c.captionApplied ? " Antes" : " Barra de status")
        << c.key;
    EXPECT_EQ(get(bar, "Image"), QVariant()) << c.key;  // never reached
    EXPECT_EQ(bar->extentTwips(), QSize(3000, 390)) << c.key;
    delete bar;
  }
}

TEST_F(StatusBarTest, FontIsOneObjectThatTheCaptionFollows) {
  ControlSite* bar = create();
  QObject* own = get(bar, "Font").value<QObject*>();
  ASSERT_NE(qobject_cast<FontObject*>(own), nullptr);
  // Reading twice gives the same object, not a new wrapper for each read.
  EXPECT_EQ(get(bar, "Font").value<QObject*>(), own);
  // Font can be set only by reference, so a plain write is refused even with the bar's own font
  // object.
  EXPECT_EQ(bar->put("Font", get(bar, "Font")), DISP_E_MEMBERNOTFOUND);
  QObject notAFont;
  EXPECT_EQ(bar->putRef("Font", &notAFont), DISP_E_TYPEMISMATCH);

  QSignalSpy changes(bar, &ControlSite::propertyChanged);
  // Created on the heap because the test deletes it while the bar still uses it.
  auto* given = new FontObject(QFont("Liberation Serif", 20));
  EXPECT_EQ(bar->putRef("Font", given), S_OK);
  EXPECT_EQ(changes.size(), 1);
  EXPECT_EQ(changes.first().first().toString(), "Font");
  EXPECT_EQ(get(bar, "Font").value<QObject*>(), given);
  QLabel* caption = part(bar, "Label1");
  EXPECT_EQ(caption->font().family(), "Liberation Serif");

  QFont bold = given->font();
  bold.setBold(true);
  // The bar follows the object it was given: changing its font reaches the caption without another
  // putRef.
  given->setFont(bold);
  EXPECT_TRUE(caption->font().bold());

  // The given object goes away: the caption keeps its font and Font still answers.
  delete given;
  // Has to be read again, as the earlier pointer is gone. The answer carries the last font seen,
  // bold included.
  auto* after = qobject_cast<FontObject*>(get(bar, "Font").value<QObject*>());
  ASSERT_NE(after, nullptr);
  EXPECT_TRUE(after->font().bold());
  EXPECT_TRUE(caption->font().bold());
}

TEST_F(StatusBarTest, ImageTheBagCannotHoldFailsTheSave) {
  ControlSite* bar = create();
  bar->put("Image", QVariant::fromValue(QPoint(1, 2)));
  PropertyBag bag;
  // A point can be written to Image, which takes any type, so the refusal comes only when the bag
  // has to store it.
  EXPECT_EQ(bar->save(&bag), DISP_E_TYPEMISMATCH);
}

TEST_F(StatusBarTest, EventsAreDeclaredButNeverRaised) {
  ControlSite* bar = create();
  const auto events = bar->typeInfo().events;
  // Asserted because the lines below index up to 7, which would be out of range in a shorter list.
  ASSERT_EQ(events.size(), 8u);
  EXPECT_STREQ(events[3].name, "KeyPress");
  EXPECT_STREQ(events[3].parameters, "KeyAscii: int16");
  // Ids count from 1, so the last of the eight, at index 7, has id 8.
  EXPECT_EQ(events[7].id, 8);

  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QSignalSpy raised(bar, &ControlSite::controlEvent);
  QTest::mouseClick(bar->controlWidget(), Qt::LeftButton);
  QTest::mouseDClick(bar->controlWidget(), Qt::LeftButton);
  QTest::keyClick(bar->controlWidget(), Qt::Key_A);
  EXPECT_EQ(raised.size(), 0);
}

}  // namespace
