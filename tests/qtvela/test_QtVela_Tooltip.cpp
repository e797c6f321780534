#include <cmath>
#include <memory>

#include <QApplication>
#include <QElapsedTimer>
#include <QEnterEvent>
#include <QImage>
#include <QLabel>
#include <QScreen>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <gtest/gtest.h>

#include <QtVela_TableCellIcon.h>
#include <QtVela_TooltipCheckBox.h>
#include <QtVela_TooltipLabel.h>
#include <QtVela_TooltipPopup.h>
#include <QtVela_TooltipPopupController.h>
#include <QtVela_TooltipRadioButton.h>

#include "QtTestPrinters.h"

namespace {

const char * const INFO_ICON = "qrc:/gfx/tooltiplabel_info_light.png";

void enter(QWidget * w) {
	QEnterEvent e(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
	QApplication::sendEvent(w, &e);
}

void leave(QWidget * w) {
	QEvent e(QEvent::Leave);
	QApplication::sendEvent(w, &e);
}

/*! Counts the show events of a widget. */
class ShowCounter : public QObject {
public:
	explicit ShowCounter(QWidget * w) { w->installEventFilter(this); }
	int m_shows = 0;
protected:
	bool eventFilter(QObject *, QEvent * event) override {
		if (event->type() == QEvent::Show)
			++m_shows;
		return false;
	}
};

/*! Whether the pixel is clearly blue (the information icon's disc). */
bool isBlue(const QColor & c) {
	return c.alpha() > 128 && c.blue() > c.red() + 60 && c.blue() > 150;
}

/*! The bounding box of the blue pixels of the image. */
QRect blueArea(const QImage & img) {
	QRect r;
	for (int y = 0; y < img.height(); ++y)
		for (int x = 0; x < img.width(); ++x)
			if (isBlue(img.pixelColor(x, y)))
				r = r.united(QRect(x, y, 1, 1));
	return r;
}

/*! Alpha (0..1) of black layers of the given alphas drawn over each other. */
double stackedAlpha(std::initializer_list<int> alphas) {
	double clear = 1;
	for (int a : alphas)
		clear *= 1 - a / 255.0;
	return 1 - clear;
}

/*! A square picture in one colour, written as PNG into the folder. */
QString writeIcon(const QTemporaryDir & dir, const QString & name, const QColor & color, int size = 16) {
	QImage img(size, size, QImage::Format_ARGB32);
	img.fill(color);
	const QString path = dir.filePath(name);
	img.save(path);
	return path;
}

/*! What the widget paints itself, on a transparent image (no background). */
QImage paintedImage(QWidget & w) {
	QImage img(w.size(), QImage::Format_ARGB32_Premultiplied);
	img.fill(Qt::transparent);
	w.render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
	return img;
}

} // namespace


TEST(QtVelaTooltipPopupController, NothingWithoutContent) {
	QWidget target;
	QtVela::TooltipPopupController controller;
	controller.scheduleShow(&target, QPoint(10, 10), 0);
	EXPECT_EQ(controller.popup(), nullptr);
	EXPECT_FALSE(controller.isPending());
	controller.showNow();
	controller.hide();
	EXPECT_EQ(controller.popup(), nullptr);

	// a label, check box and radio button without tool-tip text never make a bubble
	QtVela::TooltipLabel label("Thermal conductivity");
	QtVela::TooltipCheckBox box("Use capillary transport");
	QtVela::TooltipRadioButton radio("Vapour only");
	QtVela::TableCellIcon cell;
	for (QWidget * w : std::initializer_list<QWidget *>{&label, &box, &radio, &cell}) {
		w->show();
		enter(w);
	}
	QTest::qWait(150);
	EXPECT_EQ(label.tooltipController().popup(), nullptr);
	EXPECT_EQ(box.tooltipController().popup(), nullptr);
	EXPECT_EQ(radio.tooltipController().popup(), nullptr);
	EXPECT_EQ(cell.tooltipController().popup(), nullptr);
}


TEST(QtVelaTooltipPopupController, OpensAfterTheDelayAndClosesOnLeave) {
	QtVela::TooltipLabel label("Thermal conductivity");
	label.setTooltipText("Conductivity of the <b>dry</b> material");
	label.show();
	ASSERT_TRUE(QTest::qWaitForWindowExposed(&label));

	// leaving within 50 ms: nothing shows
	enter(&label);
	const QtVela::TooltipPopup * popup = label.tooltipController().popup();
	ASSERT_NE(popup, nullptr);
	ShowCounter shows(const_cast<QtVela::TooltipPopup *>(popup));
	EXPECT_TRUE(label.tooltipController().isPending());
	leave(&label);
	EXPECT_FALSE(label.tooltipController().isPending());
	QTest::qWait(200);
	EXPECT_EQ(shows.m_shows, 0);
	EXPECT_FALSE(popup->isVisible());

	// entering: the bubble opens after about 50 ms (never before), with the text
	QElapsedTimer clock;
	clock.start();
	enter(&label);
	EXPECT_FALSE(popup->isVisible());
	QTRY_VERIFY_WITH_TIMEOUT(popup->isVisible(), 5000);
	EXPECT_GE(clock.elapsed(), 40);
	EXPECT_EQ(shows.m_shows, 1);
	EXPECT_EQ(popup->label()->text(), "Conductivity of the <b>dry</b> material");
	EXPECT_EQ(popup->backgroundColor(), QApplication::palette().color(QPalette::Window));
	EXPECT_EQ(popup->borderColor(), QApplication::palette().color(QPalette::Mid));
	EXPECT_EQ(popup->label()->styleSheet(), QString("QLabel { color: %1; background: transparent; }")
			  .arg(QApplication::palette().color(QPalette::WindowText).name()));
	EXPECT_TRUE(popup->windowFlags().testFlag(Qt::ToolTip));
	EXPECT_TRUE(popup->testAttribute(Qt::WA_TranslucentBackground));

	// a new text reaches the visible bubble at once; entering again keeps it open
	label.setTooltipText("Conductivity at 10 °C");
	EXPECT_EQ(popup->label()->text(), "Conductivity at 10 °C");
	enter(&label);
	EXPECT_TRUE(popup->isVisible());
	EXPECT_FALSE(label.tooltipController().isPending());

	leave(&label);
	EXPECT_FALSE(popup->isVisible());
}


TEST(QtVelaTooltipPopupController, PlacementOnTheScreen) {
	// the offscreen screen: 800 x 800, all of it available
	ASSERT_EQ(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 800, 800));
	QWidget target;
	target.setGeometry(50, 700, 120, 30);
	target.show();
	ASSERT_TRUE(QTest::qWaitForWindowExposed(&target));
	QtVela::TooltipPopupController controller;
	controller.setContent("Moisture storage function of the layer material");

	// room everywhere: 20 pixels below the mouse
	controller.scheduleShow(&target, QPoint(100, 100), 1000);
	controller.showNow();
	const QtVela::TooltipPopup * popup = controller.popup();
	ASSERT_NE(popup, nullptr);
	ASSERT_TRUE(popup->isVisible());
	EXPECT_EQ(popup->pos(), QPoint(100, 120));
	const int w = popup->width();
	const int h = popup->height();
	EXPECT_GT(w, 100);
	controller.hide();

	// too far right: moved left to end at the last column, 799
	controller.scheduleShow(&target, QPoint(790, 100), 0);
	controller.showNow();
	EXPECT_EQ(popup->pos(), QPoint(799 - w, 120));
	controller.hide();

	// too low: above the target, left-aligned with it, 4 pixels clear of it
	const QPoint targetCorner = target.mapToGlobal(QPoint(0, 0));
	controller.scheduleShow(&target, QPoint(110, 760), 0);
	controller.showNow();
	EXPECT_EQ(popup->size(), QSize(w, h));
	EXPECT_EQ(popup->pos(), QPoint(targetCorner.x(), targetCorner.y() - h - 4));
	controller.hide();

	// both, the mouse so low that 20 pixels below it is off the screen: still above the target
	controller.scheduleShow(&target, QPoint(790, 790), 0);
	controller.showNow();
	EXPECT_EQ(popup->pos(), QPoint(targetCorner.x(), targetCorner.y() - h - 4));
	controller.hide();

	// the target is gone: the bubble keeps the height below the mouse
	std::unique_ptr<QWidget> gone(new QWidget);
	gone->setGeometry(300, 700, 50, 20);
	controller.scheduleShow(gone.get(), QPoint(300, 760), 0);
	gone.reset();
	controller.showNow();
	EXPECT_EQ(popup->pos(), QPoint(300, 780));
}


TEST(QtVelaTooltipPopup, ShadowAndTranslucentBody) {
	QPalette saved = QApplication::palette();
	QPalette pal = saved;
	pal.setColor(QPalette::Window, QColor(200, 220, 240));
	pal.setColor(QPalette::Mid, QColor(90, 90, 90));
	QApplication::setPalette(pal);

	QtVela::TooltipPopupController controller;
	controller.setContent("x");
	controller.scheduleShow(nullptr, QPoint(100, 100), 0);
	controller.showNow();
	QtVela::TooltipPopup * popup = controller.popup();
	ASSERT_NE(popup, nullptr);
	const QImage img = popup->grab().toImage();
	QApplication::setPalette(saved);
	ASSERT_GT(img.height(), 40);
	const int y = img.height() / 2;

	// ring n covers x >= 6 - n (and the mirror on the right); alpha 8 (7 - n); column 5 holds
	// half of the body's outline
	const int ringAlpha[7] = {0, 48, 40, 32, 24, 16, 8};
	for (int x = 0; x <= 4; ++x) {
		double clear = 1;
		for (int n = 6 - x; n <= 6; ++n)
			clear *= 1 - ringAlpha[n] / 255.0;
		const int expected = static_cast<int>(std::lround(255 * (1 - clear)));
		for (int px : {x, img.width() - 1 - x}) {
			const QColor c = img.pixelColor(px, y);
			EXPECT_NEAR(c.alpha(), expected, 2) << "x " << px;
			EXPECT_LE(c.red() + c.green() + c.blue(), 3 * 2) << "x " << px;
		}
	}
	EXPECT_EQ(img.pixelColor(0, y).alpha(), 8);

	// body: window colour at alpha 204 over all six rings
	const double shadow = stackedAlpha({8, 16, 24, 32, 40, 48});
	const double alpha = 204 / 255.0 + shadow * (1 - 204 / 255.0);
	const QColor body = img.pixelColor(10, y);
	EXPECT_NEAR(body.alpha(), 255 * alpha, 2);
	EXPECT_NEAR(body.red(), 200 * (204 / 255.0) / alpha, 2);
	EXPECT_NEAR(body.green(), 220 * (204 / 255.0) / alpha, 2);
	EXPECT_NEAR(body.blue(), 240 * (204 / 255.0) / alpha, 2);
	// the outline in the mid colour at the body's edge
	EXPECT_LT(img.pixelColor(6, y).red(), 160);
}


TEST(QtVelaTooltipLabel, Decoration) {
	const QString table = QString("<table cellspacing=\"0\" cellpadding=\"0\"><tr><td style=\"vertical-align: middle;\">"
								  "Sd value</td><td style=\"vertical-align: middle; padding-left: 6px;\" width=\"16\">"
								  "<img src=\"%1\" width=\"16\" height=\"16\"></td></tr></table>").arg(INFO_ICON);
	const QString iconOnly = QString("<img src=\"%1\" width=\"16\" height=\"16\">").arg(INFO_ICON);
	QtVela::TooltipLabel probe;
	EXPECT_EQ(QtVela::TooltipLabel::iconResource(), INFO_ICON);
	EXPECT_EQ(probe.decoratedText("Sd value"), table);
	EXPECT_EQ(probe.decoratedText(""), iconOnly);
	// place holders in the text stay as they are
	EXPECT_TRUE(probe.decoratedText("50 %2 pores %1").contains(">50 %2 pores %1</td>"));

	// without tool tip: the plain text, no icon, no extra width
	QtVela::TooltipLabel plain("Sd value");
	QLabel reference("Sd value");
	plain.show();
	reference.show();
	EXPECT_EQ(plain.text(), "Sd value");
	EXPECT_EQ(plain.sizeHint(), reference.sizeHint());
	EXPECT_FALSE(blueArea(plain.grab().toImage()).isValid());

	// a text set before the first show (as a form does) is taken over at the first show
	QtVela::TooltipLabel label;
	static_cast<QLabel &>(label).setText("Sd value");
	label.setTooltipText("Equivalent air layer thickness");
	EXPECT_EQ(label.text(), "Sd value");
	label.show();
	ASSERT_TRUE(QTest::qWaitForWindowExposed(&label));
	EXPECT_EQ(label.textFormat(), Qt::RichText);
	EXPECT_EQ(label.text(), table);
	// the icon from the library's resources shows after the text (the window takes the size of
	// the decorated text)
	label.adjustSize();
	const QRect icon = blueArea(label.grab().toImage());
	ASSERT_TRUE(icon.isValid());
	EXPECT_NEAR(icon.width(), 16, 2);
	EXPECT_GT(icon.left(), label.fontMetrics().horizontalAdvance("Sd value"));

	// after the first show, text and tool-tip changes decorate at once
	label.setText("");
	EXPECT_EQ(label.text(), iconOnly);
	label.setTooltipText("");
	EXPECT_EQ(label.text(), "");
	label.setText("μ value");
	EXPECT_EQ(label.text(), "μ value");
	label.setProperty("tooltipText", "Vapour diffusion resistance factor");
	EXPECT_EQ(label.tooltipText(), "Vapour diffusion resistance factor");
	EXPECT_TRUE(label.text().startsWith("<table"));

	// a new icon path serves the next decoration
	QtVela::TooltipLabel::setIconResource("qrc:/gfx/other.png");
	label.updateDecoration();
	EXPECT_TRUE(label.text().contains("<img src=\"qrc:/gfx/other.png\""));
	QtVela::TooltipLabel::setIconResource(INFO_ICON);
}


template <class T>
class QtVelaTooltipButton : public ::testing::Test {};

// the tool-tip button and the plain button it is compared with
template <class B, class P>
struct ButtonPair {
	using Button = B;
	using Plain = P;
};
using ButtonTypes = ::testing::Types<ButtonPair<QtVela::TooltipCheckBox, QCheckBox>,
									 ButtonPair<QtVela::TooltipRadioButton, QRadioButton>>;
TYPED_TEST_SUITE(QtVelaTooltipButton, ButtonTypes);

TYPED_TEST(QtVelaTooltipButton, IconAndSizeHints) {
	using Button = typename TypeParam::Button;
	using Plain = typename TypeParam::Plain;
	EXPECT_EQ(Button::iconResource(), INFO_ICON);
	Plain plain("Consider rain load");

	// no tool tip: no icon, no extra width, nothing blue painted
	Button button("Consider rain load");
	button.show();
	ASSERT_TRUE(QTest::qWaitForWindowExposed(&button));
	EXPECT_TRUE(button.iconPixmap().isNull());
	EXPECT_EQ(button.iconAreaWidth(), 0);
	EXPECT_EQ(button.sizeHint(), plain.sizeHint());
	EXPECT_EQ(button.minimumSizeHint(), plain.minimumSizeHint());
	EXPECT_FALSE(blueArea(button.grab().toImage()).isValid());

	// with tool tip: the icon is loaded and the hints grow by 22
	button.setTooltipText("Driving rain on the <i>exterior</i> surface");
	EXPECT_EQ(button.tooltipText(), "Driving rain on the <i>exterior</i> surface");
	ASSERT_FALSE(button.iconPixmap().isNull());
	EXPECT_EQ(button.iconPixmap().deviceIndependentSize(), QSizeF(16, 16));
	EXPECT_EQ(button.iconAreaWidth(), 22);
	EXPECT_EQ(button.sizeHint(), plain.sizeHint() + QSize(22, 0));
	EXPECT_EQ(button.minimumSizeHint(), plain.minimumSizeHint() + QSize(22, 0));

	// painted 6 pixels after the text, centred vertically in the contents
	button.resize(button.sizeHint());
	QStyleOptionButton option;
	option.initFrom(&button);
	option.text = button.text();
	const QStyle::SubElement contents = std::is_same<Plain, QCheckBox>::value
		? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents;
	const QRect r = button.style()->subElementRect(contents, &option, &button);
	const QRect icon = blueArea(button.grab().toImage());
	ASSERT_TRUE(icon.isValid());
	const int x = r.left() + button.fontMetrics().horizontalAdvance(button.text()) + 6;
	EXPECT_NEAR(icon.left(), x, 1);
	EXPECT_LE(icon.right(), x + 15);
	EXPECT_NEAR(icon.center().y(), r.top() + (r.height() - 16) / 2 + 8, 1);

	// a new icon path does not change a loaded icon, but a button loading later takes it
	const qint64 loaded = button.iconPixmap().cacheKey();
	Button::setIconResource("/no/such/icon.png");
	button.setTooltipText("Rain load from the climate file");
	EXPECT_EQ(button.iconPixmap().cacheKey(), loaded);
	EXPECT_EQ(button.iconAreaWidth(), 22);
	Button later("Consider rain load");
	later.setTooltipText("Rain load from the climate file");
	EXPECT_TRUE(later.iconPixmap().isNull());
	EXPECT_EQ(later.iconAreaWidth(), 0);
	EXPECT_EQ(later.sizeHint(), plain.sizeHint());
	Button::setIconResource(INFO_ICON);

	// a tool tip set before the first show loads the icon then too; the property writes it
	Button other("Consider rain load");
	other.setProperty("tooltipText", "x");
	EXPECT_EQ(other.tooltipText(), "x");
	EXPECT_EQ(other.iconAreaWidth(), 22);

	// the bubble opens for a button as for the label
	enter(&button);
	const QtVela::TooltipPopup * popup = button.tooltipController().popup();
	ASSERT_NE(popup, nullptr);
	QTRY_VERIFY_WITH_TIMEOUT(popup->isVisible(), 5000);
	leave(&button);
	EXPECT_FALSE(popup->isVisible());
}


TEST(QtVelaTooltipButton, IconPathsOfTheClassesAreSeparate) {
	QtVela::TooltipCheckBox::setIconResource("/no/such/icon.png");
	EXPECT_EQ(QtVela::TooltipRadioButton::iconResource(), INFO_ICON);
	EXPECT_EQ(QtVela::TooltipLabel::iconResource(), INFO_ICON);
	QtVela::TooltipRadioButton radio("Vapour only");
	radio.setTooltipText("x");
	EXPECT_EQ(radio.iconAreaWidth(), 22);
	QtVela::TooltipCheckBox::setIconResource(INFO_ICON);
}


TEST(QtVelaTableCellIcon, SizesAndPlacesOutsideATable) {
	QTemporaryDir dir;
	ASSERT_TRUE(dir.isValid());
	const QString red = writeIcon(dir, "red.png", Qt::red, 64);
	const QString blue = writeIcon(dir, "blue.png", Qt::blue, 64);
	EXPECT_EQ(QtVela::TableCellIcon::normalIcon(), "");
	EXPECT_EQ(QtVela::TableCellIcon::selectedIcon(), "");

	QtVela::TableCellIcon cell;
	cell.resize(20, 12);
	// no path: nothing
	{
		const QImage img = paintedImage(cell);
		EXPECT_EQ(img.pixelColor(10, 6).alpha(), 0);
	}

	QtVela::TableCellIcon::setNormalIcon(red);
	QtVela::TableCellIcon::setSelectedIcon(blue);
	// shorter side 12: a red square of 8 x 8 pixels, centred: x 6..13, y 2..9
	cell.show();
	{
		const QImage img = paintedImage(cell);
		QRect painted;
		for (int y = 0; y < img.height(); ++y)
			for (int x = 0; x < img.width(); ++x)
				if (img.pixelColor(x, y).alpha() > 0) {
					EXPECT_EQ(img.pixelColor(x, y), QColor(Qt::red));
					painted = painted.united(QRect(x, y, 1, 1));
				}
		EXPECT_EQ(painted, QRect(6, 2, 8, 8));
	}

	// 4 x 4 or smaller: nothing; 5 x 5: one pixel
	struct Case { QSize size; int paintedPixels; };
	for (const Case & c : {Case{QSize(4, 4), 0}, Case{QSize(40, 4), 0}, Case{QSize(3, 30), 0}, Case{QSize(5, 5), 1}}) {
		cell.resize(c.size);
		const QImage img = paintedImage(cell);
		int n = 0;
		for (int y = 0; y < img.height(); ++y)
			for (int x = 0; x < img.width(); ++x)
				n += img.pixelColor(x, y).alpha() > 0 ? 1 : 0;
		EXPECT_EQ(n, c.paintedPixels) << c.size.width() << " x " << c.size.height();
	}

	// not in a table: never the selected icon; "qrc:" paths are understood
	EXPECT_FALSE(cell.isRowSelected());
	EXPECT_EQ(cell.table(), nullptr);
	QtVela::TableCellIcon::setNormalIcon(INFO_ICON);
	cell.resize(20, 20);
	EXPECT_TRUE(isBlue(paintedImage(cell).pixelColor(5, 10)));
	// an icon that cannot be loaded paints nothing
	QtVela::TableCellIcon::setNormalIcon(dir.filePath("missing.png"));
	EXPECT_EQ(paintedImage(cell).pixelColor(10, 10).alpha(), 0);

	QtVela::TableCellIcon::setNormalIcon(QString());
	QtVela::TableCellIcon::setSelectedIcon(QString());
}


namespace {

/*! A cell icon that counts its paint events. */
class CountingCellIcon : public QtVela::TableCellIcon {
public:
	using TableCellIcon::TableCellIcon;
	int m_paints = 0;
protected:
	void paintEvent(QPaintEvent * event) override {
		++m_paints;
		TableCellIcon::paintEvent(event);
	}
};

} // namespace


TEST(QtVelaTableCellIcon, SelectedRowsOfATable) {
	QTemporaryDir dir;
	ASSERT_TRUE(dir.isValid());
	QtVela::TableCellIcon::setNormalIcon(writeIcon(dir, "red.png", Qt::red));
	QtVela::TableCellIcon::setSelectedIcon(writeIcon(dir, "blue.png", Qt::blue));

	QTableWidget table(4, 2);
	table.setSelectionBehavior(QAbstractItemView::SelectRows);
	CountingCellIcon * cells[4];
	for (int row = 0; row < 4; ++row) {
		cells[row] = new CountingCellIcon;
		cells[row]->setTooltipText(QString("Layer %1").arg(row + 1));
		table.setCellWidget(row, 1, cells[row]);
	}
	EXPECT_FALSE(cells[0]->isRowSelected());
	table.resize(400, 300);
	table.show();
	ASSERT_TRUE(QTest::qWaitForWindowExposed(&table));
	EXPECT_EQ(cells[2]->table(), &table);
	const auto centre = [](QWidget * w) {
		return paintedImage(*w).pixelColor(w->width() / 2, w->height() / 2);
	};
	for (CountingCellIcon * cell : cells) {
		EXPECT_FALSE(cell->isRowSelected());
		EXPECT_EQ(centre(cell), QColor(Qt::red));
	}

	for (CountingCellIcon * cell : cells)
		cell->m_paints = 0;
	table.selectRow(2);
	QTRY_VERIFY_WITH_TIMEOUT(cells[0]->m_paints > 0 && cells[1]->m_paints > 0 && cells[3]->m_paints > 0, 5000);
	EXPECT_TRUE(cells[2]->isRowSelected());
	EXPECT_EQ(centre(cells[2]), QColor(Qt::blue));
	for (int row : {0, 1, 3}) {
		EXPECT_FALSE(cells[row]->isRowSelected()) << row;
		EXPECT_EQ(centre(cells[row]), QColor(Qt::red)) << row;
	}

	// deselecting repaints every cell icon, too
	for (CountingCellIcon * cell : cells)
		cell->m_paints = 0;
	table.clearSelection();
	QTRY_VERIFY_WITH_TIMEOUT(cells[0]->m_paints > 0 && cells[1]->m_paints > 0 && cells[2]->m_paints > 0
							 && cells[3]->m_paints > 0, 5000);
	EXPECT_EQ(centre(cells[2]), QColor(Qt::red));

	// without a selected icon the selected row shows the normal one
	QtVela::TableCellIcon::setSelectedIcon(QString());
	table.selectRow(1);
	EXPECT_TRUE(cells[1]->isRowSelected());
	EXPECT_EQ(centre(cells[1]), QColor(Qt::red));

	// the bubble of a cell
	enter(cells[3]);
	ASSERT_NE(cells[3]->tooltipController().popup(), nullptr);
	QTRY_VERIFY_WITH_TIMEOUT(cells[3]->tooltipController().popup()->isVisible(), 5000);
	EXPECT_EQ(cells[3]->tooltipController().popup()->label()->text(), "Layer 4");
	leave(cells[3]);
	EXPECT_FALSE(cells[3]->tooltipController().popup()->isVisible());

	QtVela::TableCellIcon::setNormalIcon(QString());
}
