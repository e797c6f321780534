/*
 * Takes the delegate for a colour stop table through the calls an item view would make: create an
 * editor, fill it, write it back and place it. The fixture gives each of these tests its own
 * model, delegate and parent widget, so an edit made in one cannot reach the next. The later tests
 * call free input helpers directly. The one for positive input meets a modal message box, which a
 * timer object closes from inside the box's own event loop. Widgets are created in most tests, so
 * a QApplication must exist before they run.
 */
#include <cmath>
#include <limits>
#include <memory>

#include <QApplication>
#include <QColorDialog>
#include <QDoubleValidator>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <Chl_StopPointDelegate.h>

#include "ToolTestSupport.h"


namespace {

/*! A table of one colour stop: colour in column 0 (background), a name in column 1, the value
	in column 3.
*/
class StopPointDelegateTest : public ::testing::Test {
protected:
	void SetUp() override {
		model.setColumnCount(4);
		model.setRowCount(1);
		model.setData(model.index(0, 0), QColor(10, 20, 30), Qt::BackgroundRole);
		model.setData(model.index(0, 1), QString("name"), Qt::EditRole);
		model.setData(model.index(0, 3), 1234567.0, Qt::EditRole);
		option.rect = QRect(5, 6, 70, 20);
	}

	QModelIndex cell(int column) { return model.index(0, column); }

	QStandardItemModel		model;
	CHL::StopPointDelegate	delegate;
	QStyleOptionViewItem	option;
	QWidget					parent;
};

TEST_F(StopPointDelegateTest, ValueColumnEditsTheTextOfTheNumber) {
	// The editor is a child of the fixture's parent widget and is also held by the unique_ptr.
	// That works because the pointer goes first, at the end of the test body: a destroyed QObject
	// leaves its parent's child list, so it is deleted only once.
	std::unique_ptr<QWidget> editor(delegate.createEditor(&parent, option, cell(3)));
	QLineEdit * edit = qobject_cast<QLineEdit *>(editor.get());
	ASSERT_NE(edit, nullptr);
	EXPECT_EQ(edit->parentWidget(), &parent);
	const QDoubleValidator * validator = qobject_cast<const QDoubleValidator *>(edit->validator());
	ASSERT_NE(validator, nullptr);
	EXPECT_EQ(validator->notation(), QDoubleValidator::StandardNotation);
	// With the edit as its parent the validator is deleted together with the editor; nobody else
	// has to free it.
	EXPECT_EQ(validator->parent(), edit);

	// six significant digits, in the exponent form for a large number
	delegate.setEditorData(edit, cell(3));
	EXPECT_EQ(edit->text(), "1.23457e+06");
	model.setData(cell(3), 0.5, Qt::EditRole);
	delegate.setEditorData(edit, cell(3));
	EXPECT_EQ(edit->text(), "0.5");

	// the text goes to the model as it stands
	edit->setText("2.5");
	delegate.setModelData(edit, &model, cell(3));
	const QVariant stored = model.data(cell(3), Qt::EditRole);
	// The stored type matters as much as the text: the cell held a double before and holds a
	// QString afterwards, so readers of column 3 must convert the value.
	EXPECT_EQ(stored.metaType(), QMetaType::fromType<QString>());
	EXPECT_EQ(stored.toString(), "2.5");

	delegate.updateEditorGeometry(edit, option, cell(3));
	EXPECT_EQ(edit->geometry(), option.rect);
}

TEST_F(StopPointDelegateTest, ColorColumnEditsTheBackgroundInADialogOfItsOwn) {
	std::unique_ptr<QWidget> editor(delegate.createEditor(&parent, option, cell(0)));
	QColorDialog * dlg = qobject_cast<QColorDialog *>(editor.get());
	ASSERT_NE(dlg, nullptr);
	// Without a parent the dialog is a window of its own, and whoever asked for the editor has to
	// delete it, here the unique_ptr.
	EXPECT_EQ(dlg->parentWidget(), nullptr);

	delegate.setEditorData(dlg, cell(0));
	EXPECT_EQ(dlg->currentColor(), QColor(10, 20, 30));

	dlg->setCurrentColor(QColor(200, 100, 50));
	delegate.setModelData(dlg, &model, cell(0));
	EXPECT_EQ(model.data(cell(0), Qt::BackgroundRole).value<QColor>(), QColor(200, 100, 50));
	// nothing else of the row is written
	EXPECT_EQ(model.data(cell(3), Qt::EditRole).toDouble(), 1234567.0);
	EXPECT_EQ(model.data(cell(1), Qt::EditRole).toString(), "name");
}

TEST_F(StopPointDelegateTest, OtherColumnsGetTheStandardEditorUnfilledAndUnread) {
	// Qt's own delegate supplies the reference editor for the same cell, so the test need not name
	// the class that Qt chooses for a string.
	QStyledItemDelegate standard;
	std::unique_ptr<QWidget> expected(standard.createEditor(&parent, option, cell(1)));
	std::unique_ptr<QWidget> editor(delegate.createEditor(&parent, option, cell(1)));
	ASSERT_NE(editor, nullptr);
	EXPECT_STREQ(editor->metaObject()->className(), expected->metaObject()->className());
	QLineEdit * edit = qobject_cast<QLineEdit *>(editor.get());
	ASSERT_NE(edit, nullptr);
	EXPECT_EQ(edit->validator(), nullptr);

	// Neither direction does anything for this column: the cell holds "name" but the edit stays
	// empty, and "other" typed into the edit does not reach the model.
	delegate.setEditorData(edit, cell(1));
	EXPECT_EQ(edit->text(), "");
	edit->setText("other");
	delegate.setModelData(edit, &model, cell(1));
	EXPECT_EQ(model.data(cell(1), Qt::EditRole).toString(), "name");

	delegate.updateEditorGeometry(edit, option, cell(1));
	EXPECT_EQ(edit->geometry(), option.rect);
}

TEST(StopPointDelegate, DisplayTextShowsDoublesWithTwoDecimals) {
	struct Case { QVariant value; QLocale locale; const char * text; };
	const QLocale c = QLocale::c();
	const QLocale german(QLocale::German, QLocale::Germany);
	// Only doubles are formatted: 0.126 is rounded to 0.13 and 1234567.0 gets no group separators,
	// while the integer 7 and the string pass unchanged. The German row shows that the locale
	// argument decides the decimal sign.
	const Case cases[] = {
		{0.123456, c, "0.12"},
		{0.126, c, "0.13"},
		{1234567.0, c, "1234567.00"},
		{1.5, german, "1,50"},
		{7, c, "7"},
		{QString("text"), c, "text"},
	};
	CHL::StopPointDelegate delegate;
	for (const Case & k : cases)
		EXPECT_EQ(delegate.displayText(k.value, k.locale), k.text) << k.value.toString().toStdString();
}

TEST(StopPointDelegate, IsCreatedByItsTypeName) {
	// A lookup by name finds only types that are registered with the meta type system, so a valid
	// result shows that the registration has taken place.
	const QMetaType type = QMetaType::fromName("CHL::StopPointDelegate");
	ASSERT_TRUE(type.isValid());
	void * object = type.create();
	ASSERT_NE(object, nullptr);
	EXPECT_STREQ(static_cast<QObject *>(object)->metaObject()->className(), "CHL::StopPointDelegate");
	// The object is known only as void *, which delete cannot handle; the meta type runs the right
	// destructor and frees the memory.
	type.destroy(object);
}

TEST(ChartInputHelpers, SetupToolButton) {
	QToolButton button;
	CHL::setupToolButton(&button, ":/test/tool_icon.xpm", "Add a stop");
	EXPECT_FALSE(button.icon().isNull());
	// An icon made from a file name is not null even if the file cannot be read. Only the request
	// for a pixmap shows that the image was loaded.
	EXPECT_FALSE(button.icon().pixmap(QSize(8, 8)).isNull());
	EXPECT_EQ(button.iconSize(), QSize(32, 32));
	EXPECT_TRUE(button.autoRaise());
	EXPECT_EQ(button.toolTip(), "Add a stop");
}

TEST(ChartInputHelpers, MonthOfDay) {
	// the last days of the months of a year without leap day: 31, 59, 90, ..., 334, 365
	const unsigned int cases[][2] = {
		{0, 0}, {31, 0}, {32, 1}, {59, 1}, {60, 2}, {90, 2}, {91, 3}, {120, 3}, {121, 4}, {151, 4},
		{152, 5}, {181, 5}, {182, 6}, {212, 6}, {213, 7}, {243, 7}, {244, 8}, {273, 8}, {274, 9},
		{304, 9}, {305, 10}, {334, 10}, {335, 11}, {365, 11}, {366, 12}, {1000, 12},
	};
	// Both sides of each month end are covered: day 59 still gives 1, day 60 gives 2. Day 0 counts
	// to month 0, and days after 365 give 12, one past the last month index, which a caller must
	// expect before indexing a table of twelve.
	for (const auto & k : cases)
		EXPECT_EQ(CHL::month(k[0]), k[1]) << "day " << k[0];
}

TEST(ChartInputHelpers, ReadValuePair) {
	struct Case { const char * text; double first; double second; bool ok; };
	const Case cases[] = {
		{"1.5 2.5", 1.5, 2.5, true},
		{"7", 7, 7, true},
		{"1.5  2.5", 1.5, 2.5, true},
		{"x 2", 0, -1, false},		// the second value is not touched
		{" 3", 0, -1, false},		// nothing before the blank
		{"1,5 2", 0, -1, false},	// C number format only
		{"", 0, -1, false},
		{"1.5 x", 1.5, 0, false},
	};
	for (const Case & k : cases) {
		// The start values reveal what the function writes. No row expects 99, so the first value
		// is set even on failure, to 0. The second keeps its -1 if the first number is bad, but
		// becomes 0 for "1.5 x". A single number such as "7" fills both.
		double first = 99;
		double second = -1;
		EXPECT_EQ(CHL::readValuePair(k.text, first, second), k.ok) << k.text;
		EXPECT_EQ(first, k.first) << k.text;
		EXPECT_EQ(second, k.second) << k.text;
	}
}

/*! Answers every message box that opens while it lives: records it and closes it. */
class BoxAnswerer {
public:
	// A modal box blocks its caller but runs an event loop, in which this timer still fires. The
	// object must therefore exist before the call that opens the box.
	BoxAnswerer() {
		m_timer.setInterval(10);
		QObject::connect(&m_timer, &QTimer::timeout, [this]() {
			QMessageBox * box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
			// A rejected box is hidden, so a later tick that still finds it does not count it
			// twice.
			if (box == nullptr || !box->isVisible())
				return;
			++m_boxes;
			m_title = box->windowTitle();
			m_text = box->text();
			m_icon = box->icon();
			m_parent = box->parentWidget();
			// Closing comes last, since it lets the blocked caller go on and the box may then be
			// destroyed.
			box->reject();
		});
		m_timer.start();
	}

	int					m_boxes = 0;
	QString				m_title;
	QString				m_text;
	QMessageBox::Icon	m_icon = QMessageBox::NoIcon;
	QWidget *			m_parent = nullptr;

private:
	QTimer				m_timer;
};

TEST(ChartInputHelpers, CheckPositiveInput) {
	struct Case { QLocale::Language language; const char * text; bool allowZero; bool ok; double value; };
	const double nan = std::numeric_limits<double>::quiet_NaN();
	const Case cases[] = {
		{QLocale::English, "2.5", false, true, 2.5},
		{QLocale::English, "1e3", false, true, 1000},
		{QLocale::English, "0", true, true, 0},
		{QLocale::English, "0", false, false, nan},
		{QLocale::English, "-1", false, false, nan},
		{QLocale::English, "-1", true, false, nan},
		{QLocale::English, "", false, false, nan},
		{QLocale::English, "", true, false, nan},
		{QLocale::English, "inf", false, false, nan},
		{QLocale::English, "nan", true, false, nan},
		{QLocale::English, "2.5 m", false, false, nan},
		{QLocale::German, "2,5", false, true, 2.5},
	};
	QWidget window;
	QLineEdit * edit = new QLineEdit(&window);
	QLineEdit * other = new QLineEdit(&window);
	QVBoxLayout * layout = new QVBoxLayout(&window);
	layout->addWidget(edit);
	layout->addWidget(other);
	window.show();
	window.activateWindow();
	// Keyboard focus belongs to the active window, so the focus checks need the window to be
	// active first.
	ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

	for (const Case & k : cases) {
		SCOPED_TRACE(k.text);
		// the suite's number locale follows the default locale
		const test::DefaultLocale locale{QLocale(k.language)};
		// Focus and selection are put elsewhere before each call, so that finding them on the edit
		// afterwards proves that the helper moved them.
		other->setFocus();
		ASSERT_EQ(window.focusWidget(), other);
		edit->setText(k.text);
		edit->deselect();
		BoxAnswerer answerer;
		double value = -99;
		EXPECT_EQ(CHL::checkPositiveInput(edit, value, k.allowZero), k.ok);
		// A valid input must pass without any box. The value is compared only here; the NaN in the
		// failing rows just fills the column.
		if (k.ok) {
			EXPECT_EQ(value, k.value);
			EXPECT_EQ(answerer.m_boxes, 0);
			continue;
		}
		EXPECT_EQ(answerer.m_boxes, 1);
		EXPECT_EQ(answerer.m_title, "Invalid input");
		EXPECT_EQ(answerer.m_text, "This is not a valid input.");
		EXPECT_EQ(answerer.m_icon, QMessageBox::Critical);
		EXPECT_EQ(answerer.m_parent, edit);
		// the edit is the window's focus widget (it has the focus once the window is active again)
		EXPECT_EQ(window.focusWidget(), edit);
		EXPECT_EQ(edit->selectedText(), k.text);
	}
}

} // namespace
