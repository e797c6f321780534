/*
 * Tests how a QtVela::SmartLabel sizes itself, paints and asks for layout. Painting is checked by
 * rendering the label into an image prefilled with a marker colour and reading single pixels. The
 * switches for visibility and dark mode are static and outlive a label, so a test that depends on
 * them declares a SwitchGuard as its first local. The icon cache is shared by the process as well,
 * so its count is compared only with an earlier count.
 */
#include <cmath>

#include <QApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <QtVela_SmartLabel.h>

#include "QtTestPrinters.h"

namespace {

/*! Restores the process-wide switches when a test ends. */
struct SwitchGuard {
	SwitchGuard() = default;
	// Runs on the early return of a failed ASSERT too. As the guard is declared first it is
	// destroyed last, after the labels of the test.
	~SwitchGuard() {
		QtVela::SmartLabel::setSmartLabelsVisible(false);
		QtVela::SmartLabel::setDarkMode(false);
	}
};

// Compared for exact equality: a label that painted this very colour would pass as not having
// painted.
const QColor FILL(1, 2, 3);

/*! What the label paints itself, over a fill colour that the table never uses. */
QImage paintOf(QtVela::SmartLabel & label) {
	// The image has the label's logical size and a pixel ratio of 1, so pixel coordinates equal
	// widget coordinates even under a scale factor.
	QImage image(label.size(), QImage::Format_ARGB32);
	image.fill(FILL);
	// Leaving out DrawWindowBackground keeps render() from filling the background, which would
	// overwrite the marker colour and make an idle label look painted.
	label.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
	return image;
}

// An image without pixels counts as untouched too, so a label needs a real size before this result
// means anything.
bool untouched(const QImage & image) {
	for (int y = 0; y < image.height(); ++y)
		for (int x = 0; x < image.width(); ++x)
			if (image.pixelColor(x, y) != FILL)
				return false;
	return true;
}

/*! A font of the given pixel size. */
QFont pixelFont(int pixels) {
	// Qt substitutes another family when this one is not installed, so expected heights are taken
	// from the metrics of the resulting font.
	QFont f("DejaVu Sans");
	f.setPixelSize(pixels);
	return f;
}

} // namespace


TEST(QtVelaSmartLabel, InformationCollapsesWhileWarningsShow) {
	SwitchGuard guard;
	ASSERT_FALSE(QtVela::SmartLabel::smartLabelsVisible());
	QWidget window;
	QVBoxLayout * layout = new QVBoxLayout(&window);
	QtVela::SmartLabel * info = new QtVela::SmartLabel("The wall dries out within a year.");
	QtVela::SmartLabel * warning = new QtVela::SmartLabel("The wall dries out within a year.");
	warning->setMode(QtVela::SmartLabel::SM_Warning);
	layout->addWidget(info);
	layout->addWidget(warning);

	EXPECT_TRUE(info->isCollapsed());
	EXPECT_EQ(info->sizeHint(), QSize(0, 0));
	EXPECT_EQ(info->minimumSizeHint(), QSize(0, 0));
	EXPECT_EQ(info->heightForWidth(300), 0);
	// Stays true while collapsed, so a layout goes on asking for the height and gets 0.
	EXPECT_TRUE(info->hasHeightForWidth());

	EXPECT_FALSE(warning->isCollapsed());
	EXPECT_GT(warning->sizeHint().width(), 30);
	EXPECT_GE(warning->sizeHint().height(), 24);
	EXPECT_EQ(warning->minimumSizeHint().height(), 24);

	window.resize(400, 200);
	window.show();
	QApplication::processEvents();
	EXPECT_EQ(info->maximumHeight(), 0);
	EXPECT_EQ(warning->maximumHeight(), QWIDGETSIZE_MAX);

	const QImage shown = paintOf(*warning);
	EXPECT_EQ(shown.pixelColor(23, 2), QColor("#faf3e0"));	// box between icon and text
	EXPECT_NE(shown.pixelColor(12, 12), QColor("#faf3e0"));	// icon

	// painting: nothing while collapsed, the box once the switch is on
	QtVela::SmartLabel loose("Loose information");
	loose.resize(300, 40);
	// If the resize were clamped to height 0, the image would have no pixels and the check for an
	// untouched image would pass without testing anything.
	ASSERT_EQ(loose.size(), QSize(300, 40));
	EXPECT_TRUE(untouched(paintOf(loose)));
	QtVela::SmartLabel::setSmartLabelsVisible(true);
	EXPECT_FALSE(info->isCollapsed());
	EXPECT_GT(info->heightForWidth(300), 0);
	EXPECT_EQ(paintOf(loose).pixelColor(23, 2), QColor("#e8eef4"));
	QtVela::SmartLabel::setDarkMode(true);
	EXPECT_EQ(paintOf(loose).pixelColor(23, 2), QColor("#2a3540"));
	// the clamp of the collapsed label follows at its next show
	info->hide();
	// show() on a widget that is already shown sends no show event; the hide() before it makes
	// sure that there is one.
	info->show();
	EXPECT_EQ(info->maximumHeight(), QWIDGETSIZE_MAX);
}


TEST(QtVelaSmartLabel, EmptyTextTakesNoSpace) {
	SwitchGuard guard;
	// With the switch on, the zero heights below come from the empty text and not from the
	// collapsed state.
	QtVela::SmartLabel::setSmartLabelsVisible(true);
	QtVela::SmartLabel label;
	EXPECT_EQ(label.heightForWidth(300), 0);
	EXPECT_EQ(label.textHeightForWidth(300), 0);
	label.resize(300, 30);
	EXPECT_TRUE(untouched(paintOf(label)));
	label.setText("now");
	EXPECT_FALSE(untouched(paintOf(label)));
	label.clear();
	EXPECT_EQ(label.text(), "");
	// The label's own text and that of the base class can differ, so clear() has to empty both.
	EXPECT_EQ(label.QLabel::text(), "");
	EXPECT_TRUE(untouched(paintOf(label)));
}


TEST(QtVelaSmartLabel, HeightFromTheWrappedText) {
	SwitchGuard guard;
	QtVela::SmartLabel::setSmartLabelsVisible(true);
	QtVela::SmartLabel label("short");
	label.setFont(pixelFont(10));
	const QFontMetricsF small(label.font());
	ASSERT_LT(small.height(), 16);
	EXPECT_EQ(label.textHeightForWidth(400), int(std::ceil(small.height())));
	// The height is the text height plus 8, but at least 24. Text lower than 16 therefore ends at
	// the minimum, while 40 gives 48 further down.
	EXPECT_EQ(label.heightForWidth(400), 24);

	// find lines whose stacked height is 40: a font size and one word per line
	int pixels = 0;
	int lines = 0;
	// Heights are fractional and rounded up only after stacking: a line height of 9.8 gives 39.2
	// for four lines and so 40. The break leaves just the inner loop; the outer one stops because
	// pixels is no longer 0.
	for (int p = 8; p <= 40 && pixels == 0; ++p) {
		const qreal h = QFontMetricsF(pixelFont(p)).height();
		for (int n = 1; n <= 4; ++n) {
			if (std::ceil(n * h) == 40) {
				pixels = p;
				lines = n;
				break;
			}
		}
	}
	ASSERT_GT(pixels, 0);
	label.setFont(pixelFont(pixels));
	QStringList words;
	for (int i = 0; i < lines; ++i)
		words << "mmmm";
	label.setText(words.join(' '));
	// room for one word per line (text area = width - 30)
	const int width = 30 + int(std::ceil(QFontMetricsF(label.font()).horizontalAdvance("mmmm"))) + 2;
	// If a word is 40 wide, width is 72 and leaves 42 for the text: enough for one word, too
	// little for two.
	EXPECT_EQ(label.textHeightForWidth(width), 40);
	EXPECT_EQ(label.heightForWidth(width), 48);
}


TEST(QtVelaSmartLabel, NarrowLabelPaintsBoxAndIconOnly) {
	SwitchGuard guard;
	QtVela::SmartLabel label("critical message");
	label.setMode(QtVela::SmartLabel::SM_Critical);
	// The text area is the width less 30, here 0 and then -18. Both must give height 0, not a
	// negative one.
	EXPECT_EQ(label.textHeightForWidth(30), 0);
	EXPECT_EQ(label.textHeightForWidth(12), 0);
	EXPECT_EQ(label.heightForWidth(30), 24);
	label.resize(30, 24);
	const QImage image = paintOf(label);
	EXPECT_EQ(image.pixelColor(1, 12), QColor("#f8e8e8"));
	EXPECT_EQ(image.pixelColor(26, 12), QColor("#f8e8e8"));
	EXPECT_EQ(image.pixelColor(29, 12), QColor("#f8e8e8"));
	EXPECT_NE(image.pixelColor(12, 12), QColor("#f8e8e8"));
}


/*! Notes every layout request that reaches the watched widget. */
class LayoutRequestFilter : public QObject {
public:
	int count = 0;
	bool eventFilter(QObject *, QEvent * e) override {
		if (e->type() == QEvent::LayoutRequest)
			++count;
		// False passes the event on, so the window still lays itself out and the label gets the
		// height checked below.
		return false;
	}
};


TEST(QtVelaSmartLabel, SameTextAsksForNoNewLayout) {
	SwitchGuard guard;
	QWidget window;
	QVBoxLayout * layout = new QVBoxLayout(&window);
	QtVela::SmartLabel * label = new QtVela::SmartLabel;
	label->setMode(QtVela::SmartLabel::SM_Success);
	layout->addWidget(label);
	window.show();
	QApplication::processEvents();
	LayoutRequestFilter filter;
	// Installed after the events of the first show are processed, so that its layout requests are
	// not counted.
	window.installEventFilter(&filter);

	label->setText("Saved.");
	// Layout requests are posted, not sent, so the count changes only when events are processed.
	QApplication::processEvents();
	EXPECT_EQ(filter.count, 1);
	EXPECT_GE(label->height(), 24);

	label->setText("Saved.");
	QApplication::processEvents();
	EXPECT_EQ(filter.count, 1);

	label->setText("Saved again.");
	QApplication::processEvents();
	EXPECT_EQ(filter.count, 2);
	window.removeEventFilter(&filter);
}


TEST(QtVelaSmartLabel, TextOfTheBaseLabelBeforeTheFirstShowIsPainted) {
	SwitchGuard guard;
	QtVela::SmartLabel label;
	label.setMode(QtVela::SmartLabel::SM_Warning);
	// The qualified call goes past SmartLabel::setText(), so the label's own text stays empty
	// until the show takes the base text over.
	label.QLabel::setText("set by a form");
	EXPECT_EQ(label.text(), "");
	label.resize(300, 30);
	label.show();
	EXPECT_EQ(label.text(), "set by a form");
	EXPECT_FALSE(untouched(paintOf(label)));
}


TEST(QtVelaSmartLabel, ModeOutsideTheKindsKeepsTheKind) {
	QtVela::SmartLabel label("x");
	label.setMode(QtVela::SmartLabel::SM_Critical);
	label.setMode(QtVela::SmartLabel::NUM_SM);
	EXPECT_EQ(label.mode(), QtVela::SmartLabel::SM_Critical);
	label.setMode(static_cast<QtVela::SmartLabel::Mode>(-1));
	EXPECT_EQ(label.mode(), QtVela::SmartLabel::SM_Critical);
	// the property goes the same way
	EXPECT_TRUE(label.setProperty("mode", QVariant::fromValue(QtVela::SmartLabel::SM_Success)));
	// The true result above also proves that the property is declared: for an unknown name
	// setProperty() adds a dynamic property and returns false.
	EXPECT_EQ(label.mode(), QtVela::SmartLabel::SM_Success);
	EXPECT_TRUE(label.property("mode").canConvert<QtVela::SmartLabel::Mode>());
}


TEST(QtVelaSmartLabel, IconsAreRenderedOncePerRatioAndColourMode) {
	SwitchGuard guard;
	QtVela::SmartLabel label("ratio");
	label.setMode(QtVela::SmartLabel::SM_Warning);
	label.resize(200, 30);
	label.show();
	QApplication::processEvents();
	const qreal ratio = label.devicePixelRatioF();
	// the scaled run (QT_SCALE_FACTOR=2) checks the ratio-2 icon; the plain run ratio 1
	const int side = int(std::lround(16 * ratio));

	const int before = QtVela::SmartLabel::cachedIconCount();
	label.grab();
	const int afterFirst = QtVela::SmartLabel::cachedIconCount();
	// Not an exact count, because an earlier test may have cached this icon already.
	EXPECT_LE(afterFirst, before + 1);
	label.grab();
	EXPECT_EQ(QtVela::SmartLabel::cachedIconCount(), afterFirst);
	const QPixmap light = QtVela::SmartLabel::icon(QtVela::SmartLabel::SM_Warning, false, ratio);
	EXPECT_EQ(QtVela::SmartLabel::cachedIconCount(), afterFirst);
	EXPECT_EQ(light.size(), QSize(side, side));
	EXPECT_DOUBLE_EQ(light.devicePixelRatio(), ratio);

	QtVela::SmartLabel::setDarkMode(true);
	label.grab();
	// Exactly one more entry is expected, so the dark warning icon must not have been rendered
	// earlier in the process.
	EXPECT_EQ(QtVela::SmartLabel::cachedIconCount(), afterFirst + 1);
	const QImage dark = QtVela::SmartLabel::icon(QtVela::SmartLabel::SM_Warning, true, ratio).toImage();
	EXPECT_EQ(dark.size(), QSize(side, side));
	// dark icons take the accent colour where the icon is opaque
	const QColor centre = dark.pixelColor(side / 2, side - 2);
	// An antialiased pixel is partly transparent and its colour may deviate, so the accent colour
	// is compared only where the icon is opaque.
	if (centre.alpha() == 255) {
		EXPECT_EQ(centre.rgb(), QColor("#d4a84a").rgb());
	}
	EXPECT_EQ(dark.pixelColor(0, 0).alpha(), 0);
	if (qEnvironmentVariable("QT_SCALE_FACTOR") == "2") {
		EXPECT_EQ(side, 32);
	}
}
