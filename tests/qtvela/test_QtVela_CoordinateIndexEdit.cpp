#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

#include <QtVela_CoordinateIndexEdit.h>
#include <QtVela_ValidatingLineEdit.h>

#include "QtTestPrinters.h"
#include "QtVelaInputTestSupport.h"

namespace {

QSpinBox * spinBox(const QtVela::CoordinateIndexEdit & edit) {
	return edit.findChild<QSpinBox *>("spinBox");
}

QtVela::ValidatingLineEdit * lineEdit(const QtVela::CoordinateIndexEdit & edit) {
	return edit.findChild<QtVela::ValidatingLineEdit *>("lineEdit");
}

} // namespace


TEST(QtVelaCoordinateIndexEdit, Form) {
	QtVela::CoordinateIndexEdit edit;
	EXPECT_EQ(edit.objectName(), "QtVela__CoordinateIndexEdit");
	EXPECT_EQ(edit.size(), QSize(331, 22));
	EXPECT_EQ(edit.sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
	EXPECT_EQ(edit.sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
	EXPECT_EQ(edit.windowTitle(), "Form");
	ASSERT_NE(spinBox(edit), nullptr);
	ASSERT_NE(lineEdit(edit), nullptr);
	EXPECT_EQ(spinBox(edit)->minimumHeight(), 22);
	EXPECT_EQ(spinBox(edit)->maximumHeight(), 22);
	// no list yet
	EXPECT_FALSE(edit.validCoordinates());
	EXPECT_FALSE(edit.isValid());
	EXPECT_EQ(edit.value(), 0);
}


TEST(QtVelaCoordinateIndexEdit, NearestCoordinate) {
	const struct {
		QList<double>	coordinates;
		double			value;
		int				index;		// selected afterwards (start: index 0)
	} cases[] = {
		// rising; a value exactly between two coordinates selects the larger one
		{{0, 1, 2, 4}, 2.9, 2},
		{{0, 1, 2, 4}, 3, 3},
		{{0, 1, 2, 4}, 10, 3},
		{{0, 1, 2, 4}, -1, 0},
		{{0, 1, 2, 4}, 0.5, 1},
		{{0, 1, 2, 4}, 0.49, 0},
		// falling
		{{4, 2, 1, 0}, 3, 0},
		{{4, 2, 1, 0}, 1.4, 2},
		{{4, 2, 1, 0}, 1.6, 1},
		{{4, 2, 1, 0}, -1, 3},
		{{4, 2, 1, 0}, 9, 0},
		// two entries: a tie selects the first
		{{1, 1}, 1, 0},
		{{0, 2}, 1, 0},
		{{0, 2}, 1.1, 1},
		{{2, 0}, 1, 0},
		{{2, 0}, 0.9, 1},
		// one entry: nothing happens
		{{5}, 100, 0},
	};
	for (const auto & c : cases) {
		QtVela::CoordinateIndexEdit edit;
		edit.set(c.coordinates);
		ASSERT_TRUE(edit.validCoordinates());
		edit.setValue(c.value);
		EXPECT_EQ(edit.index(), c.index) << c.value << " in " << c.coordinates.size() << " entries from " << c.coordinates[0];
		EXPECT_EQ(edit.value(), c.coordinates[c.index]);
	}
}


TEST(QtVelaCoordinateIndexEdit, Lists) {
	QtVela::CoordinateIndexEdit edit;
	// one entry: both indices 0, setIndex clamps
	edit.set({5});
	EXPECT_TRUE(edit.validCoordinates());
	edit.setIndex(5);
	EXPECT_EQ(edit.index(), 0);
	EXPECT_EQ(lineEdit(edit)->text(), "5");
	double number;
	EXPECT_TRUE(edit.isValidNumber(number));
	EXPECT_FALSE((lineEdit(edit)->setText("6"), edit.isValidNumber(number)));

	// equal first entries count as falling
	edit.set({1, 1});
	EXPECT_TRUE(edit.validCoordinates());
	EXPECT_THROW(edit.set({1, 1, 2}), KOR::Exception);

	// unsorted: the error, and the list is not usable
	const QList<QList<double>> unsorted = {{0, 2, 1}, {3, 2, 2}, {0, 1, 1}, {0, 1, 2, 3, 2.5}};
	for (const QList<double> & c : unsorted) {
		edit.set({0, 1});
		lineEdit(edit)->setText("0.5");
		ASSERT_TRUE(edit.isValid());
		EXPECT_EQ(test::thrownMessage([&]() { edit.set(c); }),
				  "Coordinate vector not sorted [CoordinateIndexEdit::set]");
		EXPECT_FALSE(edit.validCoordinates());
		EXPECT_FALSE(edit.isValid());
	}
	// a sorted list makes it usable again
	edit.set({0, 1, 2});
	EXPECT_TRUE(edit.validCoordinates());

	// typed numbers outside the list's range
	const struct {
		const char *	text;
		bool			number;
	} typed[] = {{"1.5", true}, {"0", true}, {"2", true}, {"2.01", false}, {"-0.01", false}, {"abc", false}, {"nan", false}};
	for (const auto & t : typed) {
		lineEdit(edit)->setText(t.text);
		EXPECT_EQ(edit.isValidNumber(number), t.number) << t.text;
	}

	// an empty list disables the widget, and the value is 0
	edit.set({});
	EXPECT_FALSE(edit.isEnabled());
	EXPECT_FALSE(edit.validCoordinates());
	EXPECT_EQ(edit.value(), 0);
	edit.setIndex(1);
	edit.setValue(1);
	EXPECT_EQ(edit.value(), 0);
	// a later list does not enable it again
	edit.set({0, 1});
	EXPECT_FALSE(edit.isEnabled());
}


TEST(QtVelaCoordinateIndexEdit, SelectionAndSignals) {
	QtVela::CoordinateIndexEdit edit;
	edit.set({0, 0.25, 0.5, 1});
	QSignalSpy selected(&edit, &QtVela::CoordinateIndexEdit::editingFinishedSuccessfully);

	// a changed index signals twice (spin box and line edit), an unchanged one once
	edit.setIndex(2);
	EXPECT_EQ(edit.index(), 2);
	EXPECT_EQ(edit.value(), 0.5);
	EXPECT_EQ(lineEdit(edit)->text(), "0.5");
	EXPECT_EQ(selected.count(), 2);
	selected.clear();
	edit.setIndex(2);
	EXPECT_EQ(selected.count(), 1);
	selected.clear();

	// stepping the spin box shows the coordinate
	spinBox(edit)->setValue(3);
	EXPECT_EQ(lineEdit(edit)->text(), "1");
	EXPECT_EQ(selected.count(), 1);

	// a typed coordinate snaps to the nearest one, the spin box follows
	lineEdit(edit)->setText("0.3");
	emit lineEdit(edit)->editingFinished();
	EXPECT_EQ(edit.index(), 1);
	EXPECT_EQ(lineEdit(edit)->text(), "0.25");
	// beyond the end: the last one
	QTest::qWait(150);
	lineEdit(edit)->setText("7");
	emit lineEdit(edit)->editingFinished();
	EXPECT_EQ(edit.index(), 3);
	EXPECT_EQ(lineEdit(edit)->text(), "1");
	// not a number: nothing moves
	QTest::qWait(150);
	lineEdit(edit)->setText("x");
	emit lineEdit(edit)->editingFinished();
	EXPECT_EQ(edit.index(), 3);

	// a shorter list clamps the selection
	edit.set({0, 1});
	EXPECT_EQ(edit.index(), 1);
	EXPECT_EQ(lineEdit(edit)->text(), "1");

	// enabling and read-only act on the parts
	edit.setEnabled(false);
	EXPECT_TRUE(edit.isEnabled());
	EXPECT_FALSE(spinBox(edit)->isEnabled());
	EXPECT_FALSE(lineEdit(edit)->isEnabled());
	edit.setEnabled(true);
	edit.setReadOnly(true);
	EXPECT_TRUE(spinBox(edit)->isReadOnly());
	EXPECT_TRUE(lineEdit(edit)->isReadOnly());
}
