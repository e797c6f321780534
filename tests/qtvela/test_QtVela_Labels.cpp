#include <QApplication>
#include <QEnterEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QtTest>

#include <gtest/gtest.h>

#include <QtVela_ActiveLabel.h>
#include <QtVela_AspectRatioBitmapLabel.h>
#include <QtVela_ClickableLabel.h>
#include <QtVela_IconButton.h>

#include "QtTestPrinters.h"

namespace {

void enter(QWidget * w) {
	QEnterEvent e(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
	QApplication::sendEvent(w, &e);
}

void leave(QWidget * w) {
	QEvent e(QEvent::Leave);
	QApplication::sendEvent(w, &e);
}

/*! A mouse event of the left button at the position ('held': the button is down during a move). */
void mouse(QWidget * w, QEvent::Type type, QPoint pos, Qt::MouseButton button = Qt::LeftButton) {
	const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
	QMouseEvent e(type, QPointF(pos), w->mapToGlobal(QPointF(pos)), type == QEvent::MouseMove ? Qt::NoButton : button,
				  type == QEvent::MouseMove ? held : Qt::MouseButtons(button), Qt::NoModifier);
	QApplication::sendEvent(w, &e);
}

/*! The text colour of the label in every colour group, or an invalid colour when they differ. */
QColor textColor(const QLabel & label) {
	const QColor c = label.palette().color(QPalette::Active, QPalette::WindowText);
	for (QPalette::ColorGroup g : {QPalette::Inactive, QPalette::Disabled})
		if (label.palette().color(g, QPalette::WindowText) != c)
			return QColor();
	return c;
}

/*! A 16 x 16 pixmap in one colour. */
QPixmap pixmap(QColor c) {
	QPixmap p(16, 16);
	p.fill(c);
	return p;
}

} // namespace


TEST(QtVelaActiveLabel, ColoursAndClicks) {
	QtVela::ActiveLabel label("Heat transport");
	EXPECT_EQ(label.text(), "Heat transport");
	EXPECT_EQ(label.normalColor(), QColor(Qt::lightGray));
	EXPECT_EQ(label.hoverColor(), QColor(Qt::white));
	EXPECT_EQ(textColor(label), QColor(Qt::lightGray));

	// hover colour while the mouse is over it; a new hover colour takes effect at the next entry
	enter(&label);
	EXPECT_EQ(textColor(label), QColor(Qt::white));
	label.setHoverColor(Qt::red);
	EXPECT_EQ(textColor(label), QColor(Qt::white));
	leave(&label);
	EXPECT_EQ(textColor(label), QColor(Qt::lightGray));
	enter(&label);
	EXPECT_EQ(textColor(label), QColor(Qt::red));

	// the normal colour applies at once; reset() shows it again
	label.setNormalColor(Qt::darkGreen);
	EXPECT_EQ(textColor(label), QColor(Qt::darkGreen));
	enter(&label);
	label.reset();
	EXPECT_EQ(textColor(label), QColor(Qt::darkGreen));
	label.initColors();
	EXPECT_EQ(label.hoverColor(), QColor(Qt::white));
	EXPECT_EQ(textColor(label), QColor(Qt::lightGray));

	// left click: clicked(true); right and middle clicks: nothing
	QSignalSpy clicked(&label, &QtVela::ActiveLabel::clicked);
	QTest::mouseClick(&label, Qt::RightButton);
	QTest::mouseClick(&label, Qt::MiddleButton);
	EXPECT_EQ(clicked.count(), 0);
	QTest::mouseClick(&label, Qt::LeftButton);
	ASSERT_EQ(clicked.count(), 1);
	EXPECT_EQ(clicked.at(0).at(0).toBool(), true);
	label.click();
	EXPECT_EQ(clicked.count(), 2);

	QWidget parent;
	QtVela::ActiveLabel child(&parent);
	EXPECT_EQ(child.parentWidget(), &parent);
	EXPECT_EQ(textColor(child), QColor(Qt::lightGray));
}


TEST(QtVelaClickableLabel, BoldAndClicks) {
	QWidget parent;
	QtVela::ClickableLabel plain(&parent);
	QtVela::ClickableLabel texted("Climate", &parent);
	QtVela::ClickableLabel label(3, "Materials", &parent);
	EXPECT_EQ(plain.id(), -1);
	EXPECT_EQ(texted.id(), -1);
	EXPECT_EQ(texted.text(), "Climate");
	EXPECT_EQ(label.id(), 3);
	EXPECT_EQ(label.parentWidget(), &parent);
	EXPECT_FALSE(label.isActive());
	EXPECT_EQ(label.font().weight(), QFont::Normal);

	// inactive: bold on entry, normal on leaving
	enter(&label);
	EXPECT_EQ(label.font().weight(), QFont::Bold);
	leave(&label);
	EXPECT_EQ(label.font().weight(), QFont::Normal);

	// active: bold, and it stays bold when the mouse leaves
	label.setActive(true);
	EXPECT_EQ(label.font().weight(), QFont::Bold);
	enter(&label);
	leave(&label);
	EXPECT_EQ(label.font().weight(), QFont::Bold);
	label.setActive(false);
	EXPECT_EQ(label.font().weight(), QFont::Normal);

	// left press: clicked()
	QSignalSpy clicked(&label, &QtVela::ClickableLabel::clicked);
	QTest::mouseClick(&label, Qt::RightButton);
	EXPECT_EQ(clicked.count(), 0);
	QTest::mousePress(&label, Qt::LeftButton);
	EXPECT_EQ(clicked.count(), 1);
	QTest::mouseRelease(&label, Qt::LeftButton);
	EXPECT_EQ(clicked.count(), 1);
}


TEST(QtVelaAspectRatioBitmapLabel, ScaledPicture) {
	QtVela::AspectRatioBitmapLabel label(nullptr);
	EXPECT_FALSE(label.hasScaledContents());
	EXPECT_EQ(label.sizePolicy().horizontalPolicy(), QSizePolicy::Ignored);
	EXPECT_EQ(label.sizePolicy().verticalPolicy(), QSizePolicy::Ignored);
	label.resize(120, 70);
	label.show();

	// no picture: the current height
	EXPECT_EQ(label.heightForWidth(200), 70);
	EXPECT_EQ(label.sizeHint(), QSize(120, 70));

	// 100 x 50: ratio 0.5
	QPixmap picture(100, 50);
	picture.fill(Qt::darkCyan);
	label.setPixmap(picture);
	EXPECT_EQ(label.heightForWidth(200), 100);
	EXPECT_EQ(label.heightForWidth(31), 15);
	EXPECT_EQ(label.sizeHint(), QSize(120, 60));
	// shown scaled into 120 x 70 with the ratio kept: 120 x 60
	EXPECT_EQ(label.pixmap().size(), QSize(120, 60));
	EXPECT_EQ(label.scaledPixmap().size(), QSize(120, 60));

	// scaled again on resize: 60 x 100 takes 60 x 30
	label.resize(60, 100);
	EXPECT_EQ(label.pixmap().size(), QSize(60, 30));

	// a null picture is stored, the label keeps what it shows
	label.setPixmap(QPixmap());
	EXPECT_EQ(label.pixmap().size(), QSize(60, 30));
	EXPECT_EQ(label.heightForWidth(200), 100);
	label.resize(80, 90);
	EXPECT_EQ(label.pixmap().size(), QSize(60, 30));
	EXPECT_EQ(label.heightForWidth(200), 90);
}


TEST(QtVelaIconButton, Construction) {
	QWidget parent;
	QtVela::IconButton button(&parent);
	EXPECT_EQ(button.size(), QSize(16, 16));
	EXPECT_EQ(button.minimumSize(), QSize(16, 16));
	EXPECT_EQ(button.maximumSize(), QSize(16, 16));
	EXPECT_EQ(button.sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
	EXPECT_EQ(button.sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
	EXPECT_EQ(button.focusPolicy(), Qt::StrongFocus);
	EXPECT_TRUE(button.isVisibleTo(&parent));
	EXPECT_FALSE(button.isCheckable());
	EXPECT_FALSE(button.isChecked());
	EXPECT_TRUE(button.currentPixmap().isNull());
}


TEST(QtVelaIconButton, PixmapOfEachState) {
	const QPixmap normal = pixmap(Qt::gray), normalHover = pixmap(Qt::white), normalDisabled = pixmap(Qt::darkGray);
	const QPixmap checked = pixmap(Qt::blue), checkedHover = pixmap(Qt::cyan), checkedDisabled = pixmap(Qt::darkBlue);
	// the table of the states: while held down over the button, the hover look of the state
	// that the release gives
	const struct {
		bool disabled, pressed, hover, checked;
		const QPixmap & expected;
		const char * name;
	} cases[] = {
		{true,  false, false, true,  checkedDisabled, "disabled checked"},
		{true,  true,  true,  true,  checkedDisabled, "disabled pressed hover checked"},
		{true,  false, false, false, normalDisabled,  "disabled"},
		{true,  true,  false, false, normalDisabled,  "disabled pressed"},
		{true,  false, true,  false, normalDisabled,  "disabled hover"},
		{false, true,  true,  true,  normalHover,     "pressed hover checked"},
		{false, true,  true,  false, checkedHover,    "pressed hover"},
		{false, true,  false, true,  checked,         "pressed checked"},
		{false, true,  false, false, normal,          "pressed"},
		{false, false, true,  true,  checkedHover,    "hover checked"},
		{false, false, true,  false, normalHover,     "hover"},
		{false, false, false, true,  checked,         "checked"},
		{false, false, false, false, normal,          "normal"},
	};
	for (const auto & c : cases) {
		QWidget parent;
		QtVela::IconButton button(&parent);
		button.setNormalIcons(normal, normalHover, normalDisabled);
		button.setCheckedIcons(checked, checkedHover, checkedDisabled);
		button.setCheckable(true);
		button.setChecked(c.checked);
		if (c.hover)
			enter(&button);
		if (c.pressed)
			mouse(&button, QEvent::MouseButtonPress, QPoint(8, 8));
		if (c.disabled)
			button.setEnabled(false);
		EXPECT_EQ(button.currentPixmap().cacheKey(), c.expected.cacheKey()) << c.name;
		// and that is what the button paints
		EXPECT_EQ(button.grab().toImage().convertToFormat(QImage::Format_RGB32),
				  c.expected.toImage().convertToFormat(QImage::Format_RGB32)) << c.name;
	}

	// moving while held: leaving the button shows the plain look, coming back the hover look
	QWidget parent;
	QtVela::IconButton button(&parent);
	button.setNormalIcons(normal, normalHover, normalDisabled);
	button.setCheckedIcons(checked, checkedHover, checkedDisabled);
	enter(&button);
	mouse(&button, QEvent::MouseButtonPress, QPoint(8, 8));
	EXPECT_EQ(button.currentPixmap().cacheKey(), checkedHover.cacheKey());
	mouse(&button, QEvent::MouseMove, QPoint(16, 8));
	EXPECT_EQ(button.currentPixmap().cacheKey(), normal.cacheKey());
	mouse(&button, QEvent::MouseMove, QPoint(15, 15));
	EXPECT_EQ(button.currentPixmap().cacheKey(), checkedHover.cacheKey());
	mouse(&button, QEvent::MouseMove, QPoint(0, -1));
	EXPECT_EQ(button.currentPixmap().cacheKey(), normal.cacheKey());
}


TEST(QtVelaIconButton, Clicks) {
	QWidget parent;
	QtVela::IconButton button(&parent);
	QSignalSpy clicked(&button, qOverload<>(&QtVela::IconButton::clicked));
	QSignalSpy toggled(&button, qOverload<bool>(&QtVela::IconButton::clicked));

	// press, release over the button: clicked()
	enter(&button);
	mouse(&button, QEvent::MouseButtonPress, QPoint(8, 8));
	mouse(&button, QEvent::MouseButtonRelease, QPoint(8, 8));
	EXPECT_EQ(clicked.count(), 1);
	EXPECT_EQ(toggled.count(), 0);

	// pressed, dragged out to the left and released there: nothing
	mouse(&button, QEvent::MouseButtonPress, QPoint(8, 8));
	mouse(&button, QEvent::MouseMove, QPoint(-4, 8));
	mouse(&button, QEvent::MouseButtonRelease, QPoint(-4, 8));
	EXPECT_EQ(clicked.count(), 1);

	// other buttons: nothing
	enter(&button);
	mouse(&button, QEvent::MouseButtonPress, QPoint(8, 8), Qt::RightButton);
	mouse(&button, QEvent::MouseButtonRelease, QPoint(8, 8), Qt::RightButton);
	EXPECT_EQ(clicked.count(), 1);

	// checkable: clicked(true), then clicked(false); setChecked() alone emits nothing
	button.setCheckable(true);
	for (int i = 0; i < 2; ++i) {
		mouse(&button, QEvent::MouseButtonPress, QPoint(8, 8));
		mouse(&button, QEvent::MouseButtonRelease, QPoint(8, 8));
	}
	ASSERT_EQ(toggled.count(), 2);
	EXPECT_EQ(toggled.at(0).at(0).toBool(), true);
	EXPECT_EQ(toggled.at(1).at(0).toBool(), false);
	EXPECT_EQ(clicked.count(), 1);
	button.setChecked(true);
	EXPECT_TRUE(button.isChecked());
	EXPECT_EQ(toggled.count(), 2);

	// a checked button made not checkable is unchecked
	button.setCheckable(false);
	EXPECT_FALSE(button.isChecked());
	EXPECT_FALSE(button.isCheckable());

	// a disabled button takes no clicks
	button.setEnabled(false);
	EXPECT_FALSE(button.isEnabled());
	mouse(&button, QEvent::MouseButtonPress, QPoint(8, 8));
	mouse(&button, QEvent::MouseButtonRelease, QPoint(8, 8));
	EXPECT_EQ(clicked.count(), 1);
}


TEST(QtVelaIconButton, Shortcut) {
	// the shortcut works while the focus is in the button's parent, not while it is disabled
	QWidget window;
	QLineEdit edit(&window);
	QtVela::IconButton button(&window);
	button.setShortCut(QKeySequence("Ctrl+K"));
	QSignalSpy clicked(&button, qOverload<>(&QtVela::IconButton::clicked));
	QSignalSpy toggled(&button, qOverload<bool>(&QtVela::IconButton::clicked));
	window.show();
	QApplication::setActiveWindow(&window);
	ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
	edit.setFocus();

	QTest::keyClick(&edit, Qt::Key_K, Qt::ControlModifier);
	EXPECT_EQ(clicked.count(), 1);

	button.setEnabled(false);
	QTest::keyClick(&edit, Qt::Key_K, Qt::ControlModifier);
	EXPECT_EQ(clicked.count(), 1);

	button.setEnabled(true);
	button.setCheckable(true);
	QTest::keyClick(&edit, Qt::Key_K, Qt::ControlModifier);
	EXPECT_EQ(clicked.count(), 1);
	ASSERT_EQ(toggled.count(), 1);
	EXPECT_TRUE(toggled.at(0).at(0).toBool());
	EXPECT_TRUE(button.isChecked());

	// a button made anew takes the key sequence over (the old shortcut went with the old button)
	{
		QtVela::IconButton second(&window);
		second.setShortCut(QKeySequence("Ctrl+L"));
	}
	QtVela::IconButton third(&window);
	third.setShortCut(QKeySequence("Ctrl+L"));
	QSignalSpy thirdClicked(&third, qOverload<>(&QtVela::IconButton::clicked));
	QTest::keyClick(&edit, Qt::Key_L, Qt::ControlModifier);
	EXPECT_EQ(thirdClicked.count(), 1);
}


TEST(QtVelaIconButton, WithoutParent) {
	// the shortcut belongs to the button itself
	QtVela::IconButton button(nullptr);
	QSignalSpy clicked(&button, qOverload<>(&QtVela::IconButton::clicked));
	button.setShortCut(QKeySequence("Ctrl+K"));
	button.shortcutClicked();
	EXPECT_EQ(clicked.count(), 1);
}
