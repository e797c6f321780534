#include <QColorDialog>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <gtest/gtest.h>

#include <QtVela_ColorButton.h>
#include <QtVela_ColorEditWidget.h>
#include <QtVela_ColorListModel.h>

#include "QtTestPrinters.h"
#include "QtVelaDialogDriver.h"

namespace {

/*! An action that checks the colour dialog's colour and the native-dialog option, sets 'pick'
	and accepts (or rejects).
*/
test::DialogDriver::Action answerColorDialog(QColor expected, bool dontUseNative, QColor pick, bool accept) {
	return [=](QWidget * w) {
		QColorDialog * dlg = qobject_cast<QColorDialog *>(w);
		ASSERT_NE(dlg, nullptr);
		EXPECT_EQ(dlg->currentColor(), expected);
		EXPECT_EQ(dlg->testOption(QColorDialog::DontUseNativeDialog), dontUseNative);
		EXPECT_FALSE(dlg->testOption(QColorDialog::ShowAlphaChannel));
		dlg->setCurrentColor(pick);
		if (accept)
			dlg->accept();
		else
			dlg->reject();
	};
}

/*! The button painted into an image, on a window of the given colour. */
QImage paintedButton(QtVela::ColorButton & button) {
	return button.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

/*! Bounding box of the pixels that differ from the corner pixel (the background) by more than
	a faint antialiasing trace.
*/
QRect paintedBox(const QImage & img) {
	const QRgb bg = img.pixel(0, 0);
	QRect box;
	for (int y = 0; y < img.height(); ++y)
		for (int x = 0; x < img.width(); ++x) {
			const QRgb p = img.pixel(x, y);
			const int diff = std::max({std::abs(qRed(p) - qRed(bg)), std::abs(qGreen(p) - qGreen(bg)),
									   std::abs(qBlue(p) - qBlue(bg))});
			if (diff > 8)
				box |= QRect(x, y, 1, 1);
		}
	return box;
}

/*! A palette with the window colour and a distinct button colour in every group. */
QPalette palette(QColor window) {
	QPalette pal;
	pal.setColor(QPalette::All, QPalette::Window, window);
	pal.setColor(QPalette::All, QPalette::Button, QColor(0x80, 0x80, 0x00));
	return pal;
}

} // namespace


TEST(QtVelaColorButton, DialogChoice) {
	// confirming the unchanged colour emits nothing, a different one is taken and announced,
	// cancelling changes nothing
	QtVela::ColorButton button(nullptr);
	EXPECT_EQ(button.color(), QColor(Qt::red));
	QSignalSpy changed(&button, &QtVela::ColorButton::colorChanged);
	{
		test::DialogDriver driver(answerColorDialog(Qt::red, true, Qt::red, true));
		button.click();
		EXPECT_TRUE(driver.handled());
	}
	EXPECT_EQ(changed.count(), 0);
	EXPECT_EQ(button.color(), QColor(Qt::red));

	{
		test::DialogDriver driver(answerColorDialog(Qt::red, true, QColor(0x12, 0x34, 0x56), false));
		button.click();
		EXPECT_TRUE(driver.handled());
	}
	EXPECT_EQ(changed.count(), 0);
	EXPECT_EQ(button.color(), QColor(Qt::red));

	{
		test::DialogDriver driver(answerColorDialog(Qt::red, true, QColor(0x12, 0x34, 0x56), true));
		button.click();
		EXPECT_TRUE(driver.handled());
	}
	EXPECT_EQ(changed.count(), 1);
	EXPECT_EQ(button.color(), QColor(0x12, 0x34, 0x56));

	// setColor() emits nothing; the dialog starts at the set colour, without the native-dialog
	// option when told so
	button.setColor(Qt::green);
	button.setDontUseNativeDialog(false);
	{
		test::DialogDriver driver(answerColorDialog(Qt::green, false, Qt::green, true));
		button.click();
		EXPECT_TRUE(driver.handled());
	}
	EXPECT_EQ(changed.count(), 1);
}


TEST(QtVelaColorButton, ReadOnlyAndDisabled) {
	QWidget window;
	window.setPalette(palette(Qt::white));
	QtVela::ColorButton button(&window);
	button.resize(40, 24);
	button.setColor(Qt::blue);
	QSignalSpy clicked(&button, &QPushButton::clicked);

	// read-only: no clicks (and no dialog), the colour is still painted
	button.setReadOnly(true);
	EXPECT_TRUE(button.isReadOnly());
	EXPECT_FALSE(button.isEnabled());
	{
		test::DialogDriver driver([](QWidget * w) { static_cast<QDialog *>(w)->reject(); });
		QTest::mouseClick(&button, Qt::LeftButton);
		EXPECT_FALSE(driver.handled());
	}
	EXPECT_EQ(clicked.count(), 0);
	EXPECT_EQ(paintedButton(button).pixelColor(20, 12), QColor(Qt::blue));

	// disabling through the button clears read-only: the circle takes the background colour
	button.setEnabled(false);
	EXPECT_FALSE(button.isReadOnly());
	EXPECT_EQ(paintedButton(button).pixelColor(20, 12), button.palette().color(QPalette::Disabled, QPalette::Button));
	EXPECT_NE(button.palette().color(QPalette::Disabled, QPalette::Button), QColor(Qt::blue));

	// back to normal
	button.setReadOnly(false);
	EXPECT_TRUE(button.isEnabled());
	EXPECT_EQ(paintedButton(button).pixelColor(20, 12), QColor(Qt::blue));

	// disabled through its parent, not read-only: background colour as well
	window.setEnabled(false);
	EXPECT_EQ(paintedButton(button).pixelColor(20, 12), button.palette().color(QPalette::Disabled, QPalette::Button));
}


TEST(QtVelaColorButton, PaintedCircle) {
	// 40 x 24 button: d = min(40, 24) - 2 = 22 centred at (20, 12); the 1.5 pixel pen reaches
	// 0.75 pixels beyond, so the painted pixels span x 8..31 and y 0..23 (24 across); pressed,
	// d = 20 and the span is x 9..30, y 1..22 (22 across)
	QtVela::ColorButton button(nullptr);
	button.setPalette(palette(Qt::white));
	button.resize(40, 24);
	button.setColor(Qt::blue);

	QImage img = paintedButton(button);
	EXPECT_EQ(img.pixelColor(20, 12), QColor(Qt::blue));
	EXPECT_EQ(img.pixelColor(2, 12), QColor(Qt::white));
	EXPECT_EQ(paintedBox(img), QRect(QPoint(8, 0), QPoint(31, 23)));

	button.setDown(true);
	img = paintedButton(button);
	EXPECT_EQ(img.pixelColor(20, 12), QColor(Qt::blue));
	EXPECT_EQ(paintedBox(img), QRect(QPoint(9, 1), QPoint(30, 22)));
	button.setDown(false);

	// a narrow and high button: the circle follows the smaller side, centred: d = 28 around
	// (15, 30), pen included x 0.25..29.75 and y 15.25..44.75
	button.resize(30, 60);
	img = paintedButton(button);
	EXPECT_EQ(paintedBox(img), QRect(QPoint(0, 15), QPoint(29, 44)));
}


TEST(QtVelaColorButton, OutlineColour) {
	// an invalid colour draws the outline only: the centre keeps the window colour, the ring is
	// grey. Antialiasing blends the pen into the window colour, so the pen's grey bounds the
	// ring's values: on white nothing darker than 160, on black nothing brighter than 140.
	const struct {
		QColor	window;
		bool	lighter;	// pen grey is the lower bound (light window) or the upper bound (dark)
		int		grey;
	} cases[] = {
		{Qt::white, true, 160},
		{QColor(0xc0, 0xc0, 0xc0), true, 160},	// lightness 0.75
		{Qt::black, false, 140},
		{QColor(0x60, 0x60, 0x60), false, 140},	// lightness 0.38
	};
	for (const auto & c : cases) {
		QtVela::ColorButton button(nullptr);
		button.setPalette(palette(c.window));
		button.resize(40, 24);
		button.setColor(QColor());
		const QImage img = paintedButton(button);
		EXPECT_EQ(img.pixelColor(20, 12), c.window) << c.window.name().toStdString();
		int extreme = c.lighter ? 255 : 0;
		for (int y = 0; y < img.height(); ++y)
			for (int x = 0; x < img.width(); ++x) {
				const QColor p = img.pixelColor(x, y);
				EXPECT_TRUE(p.red() == p.green() && p.green() == p.blue()) << x << ", " << y;
				extreme = c.lighter ? std::min(extreme, p.red()) : std::max(extreme, p.red());
			}
		if (c.lighter) {
			EXPECT_GE(extreme, c.grey) << c.window.name().toStdString();
			EXPECT_LE(extreme, c.grey + 25) << c.window.name().toStdString();
		}
		else {
			EXPECT_LE(extreme, c.grey) << c.window.name().toStdString();
			EXPECT_GE(extreme, c.grey - 30) << c.window.name().toStdString();
		}
	}
}


TEST(QtVelaColorEditWidget, DialogChoice) {
	QtVela::ColorEditWidget w("Background:");
	w.setDontUseNativeDialog(true);
	QLabel * caption = w.findChild<QLabel *>();
	// the frame that is no label
	QFrame * swatch = nullptr;
	for (QFrame * f : w.findChildren<QFrame *>(QString(), Qt::FindDirectChildrenOnly))
		if (qobject_cast<QLabel *>(f) == nullptr)
			swatch = f;
	QPushButton * select = w.findChild<QPushButton *>();
	ASSERT_NE(caption, nullptr);
	ASSERT_NE(swatch, nullptr);
	ASSERT_NE(select, nullptr);
	EXPECT_EQ(caption->text(), "Background:");
	EXPECT_EQ(select->text(), "...");
	EXPECT_EQ(swatch->minimumSize(), QSize(48, 24));
	EXPECT_EQ(swatch->maximumSize(), QSize(48, 24));
	EXPECT_EQ(swatch->frameShape(), QFrame::Box);
	EXPECT_TRUE(swatch->autoFillBackground());

	QSignalSpy selected(&w, &QtVela::ColorEditWidget::colorSelected);
	w.setColor(QColor(0x41, 0x6f, 0xce));
	EXPECT_EQ(w.color(), QColor(0x41, 0x6f, 0xce));
	EXPECT_EQ(selected.count(), 0);

	// confirming the unchanged colour is announced
	{
		test::DialogDriver driver(answerColorDialog(QColor(0x41, 0x6f, 0xce), true, QColor(0x41, 0x6f, 0xce), true));
		select->click();
		EXPECT_TRUE(driver.handled());
	}
	ASSERT_EQ(selected.count(), 1);
	EXPECT_EQ(selected.at(0).at(0).value<QColor>(), QColor(0x41, 0x6f, 0xce));

	// cancelled: nothing
	{
		test::DialogDriver driver(answerColorDialog(QColor(0x41, 0x6f, 0xce), true, Qt::yellow, false));
		select->click();
		EXPECT_TRUE(driver.handled());
	}
	EXPECT_EQ(selected.count(), 1);
	EXPECT_EQ(w.color(), QColor(0x41, 0x6f, 0xce));

	// a new colour is shown in the swatch in every colour group
	{
		test::DialogDriver driver(answerColorDialog(QColor(0x41, 0x6f, 0xce), true, Qt::yellow, true));
		select->click();
		EXPECT_TRUE(driver.handled());
	}
	ASSERT_EQ(selected.count(), 2);
	EXPECT_EQ(selected.at(1).at(0).value<QColor>(), QColor(Qt::yellow));
	EXPECT_EQ(w.color(), QColor(Qt::yellow));
	for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
		EXPECT_EQ(swatch->palette().color(g, QPalette::Window), QColor(Qt::yellow));

	w.setLabel("Grid:");
	EXPECT_EQ(caption->text(), "Grid:");
}


TEST(QtVelaColorListModel, StandardRowsAndRoles) {
	const char * const table[16] = {"#416fce", "#ffaa00", "#ff007f", "#7141d1", "#ffee00", "#45ad45",
		"#aa0000", "#55aaff", "#005500", "#550000", "#ffaaff", "#c66300", "#ff5500", "#aa55ff", "#aaaa00", "#ffffff"};
	QtVela::ColorListModel model(nullptr);
	ASSERT_EQ(model.rowCount(), 16);
	for (int row = 0; row < 16; ++row) {
		const QModelIndex idx = model.index(row, 0);
		EXPECT_EQ(model.data(idx, Qt::UserRole + 1).value<QColor>().name(), table[row]) << row;
		EXPECT_EQ(model.data(idx, Qt::BackgroundRole).value<QColor>().name(), table[row]) << row;
		EXPECT_EQ(model.data(idx, Qt::DisplayRole).toString(), " ") << row;
		EXPECT_FALSE(model.data(idx, Qt::DecorationRole).isValid()) << row;
		EXPECT_FALSE(model.data(idx, Qt::UserRole).isValid()) << row;
	}
	// the parent is ignored
	EXPECT_EQ(model.rowCount(model.index(3, 0)), 16);

	// invalid indexes: nothing for any role; a row past the list has no colour of its own, but
	// its display text and background colour are still given
	for (int role : {int(Qt::DisplayRole), int(Qt::BackgroundRole), Qt::UserRole + 1}) {
		EXPECT_FALSE(model.data(model.index(-1, 0), role).isValid()) << role;
		EXPECT_FALSE(model.data(model.index(0, -1), role).isValid()) << role;
		EXPECT_FALSE(model.data(QModelIndex(), role).isValid()) << role;
	}
	const QModelIndex past = model.index(20, 0);
	EXPECT_FALSE(model.data(past, Qt::UserRole + 1).isValid());
	EXPECT_EQ(model.data(past, Qt::DisplayRole).toString(), " ");
	EXPECT_EQ(model.data(past, Qt::BackgroundRole).value<QColor>().name(), table[4]);
}


TEST(QtVelaColorListModel, UserColours) {
	QtVela::ColorListModel model(nullptr);
	QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
	QSignalSpy reset(&model, &QAbstractItemModel::modelReset);

	// one user colour: row 16, background of row 0
	model.appendUserColor(QColor(0x12, 0x34, 0x56));
	ASSERT_EQ(model.rowCount(), 17);
	ASSERT_EQ(inserted.count(), 1);
	EXPECT_EQ(inserted.at(0).at(1).toInt(), 16);
	EXPECT_EQ(inserted.at(0).at(2).toInt(), 16);
	EXPECT_EQ(model.data(model.index(16, 0), Qt::UserRole + 1).value<QColor>(), QColor(0x12, 0x34, 0x56));
	EXPECT_EQ(model.data(model.index(16, 0), Qt::BackgroundRole).value<QColor>().name(), "#416fce");

	// a listed colour appended again is a new row
	model.appendUserColor(QColor("#ffaa00"));
	EXPECT_EQ(model.rowCount(), 18);
	EXPECT_EQ(inserted.count(), 2);
	EXPECT_EQ(model.data(model.index(17, 0), Qt::UserRole + 1).value<QColor>().name(), "#ffaa00");

	// a list of colours: one notification for the rows 18..20, in order; an empty list: none
	model.appendUserColor(QList<QColor>{Qt::red, Qt::green, Qt::blue});
	ASSERT_EQ(model.rowCount(), 21);
	ASSERT_EQ(inserted.count(), 3);
	EXPECT_EQ(inserted.at(2).at(1).toInt(), 18);
	EXPECT_EQ(inserted.at(2).at(2).toInt(), 20);
	EXPECT_EQ(model.data(model.index(19, 0), Qt::UserRole + 1).value<QColor>(), QColor(Qt::green));
	model.appendUserColor(QList<QColor>());
	EXPECT_EQ(inserted.count(), 3);
	EXPECT_EQ(reset.count(), 0);

	// back to the standard colours
	model.addColors();
	EXPECT_EQ(model.rowCount(), 16);
	EXPECT_EQ(reset.count(), 1);
	EXPECT_EQ(model.data(model.index(15, 0), Qt::UserRole + 1).value<QColor>().name(), "#ffffff");
	EXPECT_FALSE(model.data(model.index(16, 0), Qt::UserRole + 1).isValid());
}
