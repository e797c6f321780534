#include <QImage>
#include <QPainter>
#include <QStyleOptionViewItem>

#include <gtest/gtest.h>

#include <QtVela_MaterialDBItemDelegate.h>
#include <QtVela_MaterialTableModel.h>
#include <QtVela_Style.h>

#include "QtTestPrinters.h"
#include "QtVelaMaterialTestSupport.h"

using QtVela::MaterialBase;
using QtVela::MaterialDBItemDelegate;
using QtVela::MaterialTableModel;
using test::TestMaterial;

namespace {

const QColor CANVAS("#123456");

/*! One painted cell (100 x 'height' pixels on the canvas colour); the text without antialiasing,
	so that its pixels have the text colour exactly.
*/
QImage paintCell(const MaterialDBItemDelegate & delegate, const QModelIndex & index, bool alternate, int height = 20) {
	QImage image(100, height, QImage::Format_ARGB32);
	image.fill(CANVAS);
	QStyleOptionViewItem option;
	option.rect = QRect(0, 0, 100, height);
	option.state = QStyle::State_Enabled;
	option.font.setPixelSize(16);
	option.font.setStyleStrategy(QFont::NoAntialias);
	option.fontMetrics = QFontMetrics(option.font);
	if (alternate)
		option.features |= QStyleOptionViewItem::Alternate;
	QPainter painter(&image);
	delegate.paint(&painter, option, index);
	return image;
}

/*! Number of pixels of exactly this colour. */
int count(const QImage & image, const QColor & color) {
	int n = 0;
	for (int y = 0; y < image.height(); ++y)
		for (int x = 0; x < image.width(); ++x)
			n += image.pixelColor(x, y).rgb() == color.rgb() ? 1 : 0;
	return n;
}

} // namespace


TEST(QtVelaMaterialDBItemDelegate, RowColoursAndCapabilityPicture) {
	MaterialTableModel model({MaterialBase::MP_CAPABILITIES, MaterialBase::MP_NAME});
	TestMaterial * user = new TestMaterial(2, "MMMM", 1000, 0, 15);
	user->m_userMaterial = true;
	model.setMaterials({new TestMaterial(1, "MMMM", 1000, 0, 15), user});
	const QModelIndex ordinaryName = model.index(0, 1);
	const QModelIndex userName = model.index(1, 1);

	MaterialDBItemDelegate delegate;
	EXPECT_TRUE(delegate.alternatingColors());
	EXPECT_EQ(delegate.userColor(), QColor(Qt::white));
	EXPECT_EQ(delegate.brightColor(), QColor("#fff4b8"));
	EXPECT_EQ(delegate.darkColor(), QColor("#ffe49d"));
	const QColor text("#760000");
	ASSERT_EQ(QColor(QtVela::Style::AlternativeBackgroundText), text);

	// ordinary rows alternate, in the row text colour
	QImage bright = paintCell(delegate, ordinaryName, false);
	EXPECT_EQ(bright.pixelColor(99, 0), QColor("#fff4b8"));
	EXPECT_GT(count(bright, text), 20);
	EXPECT_EQ(count(bright, Qt::black), 0);
	QImage dark = paintCell(delegate, ordinaryName, true);
	EXPECT_EQ(dark.pixelColor(99, 19), QColor("#ffe49d"));
	EXPECT_GT(count(dark, text), 20);
	// user materials on the user colour, with the model's text colour
	delegate.setUserColor(QColor("#00ff00"));
	for (bool alternate : {false, true}) {
		const QImage u = paintCell(delegate, userName, alternate);
		EXPECT_EQ(u.pixelColor(99, 0), QColor("#00ff00"));
		EXPECT_EQ(count(u, text), 0);
		EXPECT_GT(count(u, Qt::black), 20);
	}
	// colours of the caller's choice, and the style's again
	delegate.setUserDefinedColors(QColor("#ff0000"), QColor("#0000ff"));
	EXPECT_EQ(paintCell(delegate, ordinaryName, false).pixelColor(99, 0), QColor("#ff0000"));
	EXPECT_EQ(paintCell(delegate, ordinaryName, true).pixelColor(99, 0), QColor("#0000ff"));
	delegate.setDefaultColors();
	EXPECT_EQ(paintCell(delegate, ordinaryName, true).pixelColor(99, 0), QColor("#ffe49d"));

	// alternating colours off: the standard painting only (no background, the model's black text)
	delegate.setAlternatingColors(false);
	for (const QModelIndex & index : {ordinaryName, userName}) {
		const QImage plain = paintCell(delegate, index, true);
		EXPECT_EQ(plain.pixelColor(99, 0), CANVAS);
		EXPECT_EQ(count(plain, text), 0);
		EXPECT_GT(count(plain, Qt::black), 20);
	}

	// the capability picture in every case, scaled to the cell height, its right strip and the
	// rest of the cell left as they were
	for (bool alternating : {true, false}) {
		delegate.setAlternatingColors(alternating);
		for (int row : {0, 1}) {
			for (int height : {20, 30}) {
				const QImage cell = paintCell(delegate, model.index(row, 0), row == 1, height);
				const int y = height - 1;
				EXPECT_EQ(cell.pixelColor(0, y), QtVela::ColorHeat) << alternating << row << height;
				EXPECT_EQ(cell.pixelColor(5, 0), QtVela::ColorHeat);
				EXPECT_EQ(cell.pixelColor(6, y), QtVela::ColorWater);
				EXPECT_EQ(cell.pixelColor(12, y), QtVela::ColorVapor);
				EXPECT_EQ(cell.pixelColor(23, y), QtVela::ColorAir);
				EXPECT_EQ(cell.pixelColor(24, y), CANVAS);
				EXPECT_EQ(cell.pixelColor(99, 0), CANVAS);
			}
		}
	}
}
